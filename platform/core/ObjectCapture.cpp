// ObjectCapture: the in-memory form of live objects and their subtrees (SceneFile::FromObjects).
// Links into the captured objects become links inside the file; everything else is kept as it is.
#include <unordered_map>

#include "platform/core/Behaviour.h"
#include "platform/core/SceneFile.h"
#include "platform/core/SceneFileNames.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

namespace fig {

using scenefile::KnownHideFlags;

namespace {

// Works in two passes: Number makes the records and ids for all roots, then CaptureFields reads
// the field values. The split is needed because a field may link to an object numbered later, so
// m_targets must be complete before the first value is captured.
class ObjectCapture {
public:
    ObjectCapture(std::vector<SceneFile::ObjectRecord>& records, bool skipUnsaved)
        : m_records(records), m_skipUnsaved(skipUnsaved) {}

    size_t Capture(const std::vector<const SceneObject*>& roots) {
        size_t rootCount = 0;
        for (const SceneObject* root : roots)
            if (root && !Skipped(*root) && !m_targets.count(root)) {
                // A root already reached below an earlier one, or listed twice, is neither
                // numbered nor counted again.
                Number(*root);
                ++rootCount;
            }
        for (size_t i = 0; i < m_records.size(); ++i) CaptureFields(i);
        return rootCount;
    }

private:
    using Stored = SceneFile::Stored;

    bool Skipped(const Object& o) const { return m_skipUnsaved && HasFlag(o.GetHideFlags(), HideFlags::DontSaveInEditor); }

    // Records in file order: each object (parents before children, subtrees contiguous), its
    // components after it in the id sequence.
    void Number(const SceneObject& root) {
        std::vector<std::pair<const SceneObject*, int32_t>> stack{{&root, -1}};
        while (!stack.empty()) {
            const auto [object, parent] = stack.back();
            stack.pop_back();
            // With roots {child, parent} the child already has a record with parent -1. It stays a
            // root, and the walk from its parent passes over it and its subtree.
            if (m_targets.count(object)) continue; // also listed as a root
            const uint32_t index = uint32_t(m_records.size());
            // m_records and m_sources grow together and share one index, so the records must be
            // empty at the start. The reference stays valid because nothing else is added to
            // m_records during this turn of the loop.
            SceneFile::ObjectRecord& record = m_records.emplace_back();
            m_sources.push_back(object);
            m_targets.emplace(object, SceneFile::Target{index, -1});
            // Objects and components draw from one counter: a first object with two components
            // takes 1, 2 and 3, and the next object takes 4.
            record.fileId = ++m_nextId;
            record.name = object->Name();
            record.parent = parent;
            record.active = object->ActiveSelf();
            record.tag = object->Tag();
            record.layer = object->Layer();
            record.isStatic = object->IsStatic();
            record.hideFlags = object->GetHideFlags() & HideFlags(KnownHideFlags);
            for (size_t c = 0, n = object->ComponentCount(); c < n; ++c) {
                const Component& component = *object->ComponentAt(c);
                // The first component is kept whatever its flags. CaptureFields repeats this exact
                // test, and the two must change together.
                if (c > 0 && Skipped(component)) continue;
                SceneFile::ComponentRecord& cr = record.components.emplace_back();
                cr.fileId = ++m_nextId;
                cr.type = &component.Type();
                cr.hideFlags = component.GetHideFlags() & HideFlags(KnownHideFlags);
                if (const auto* behaviour = dynamic_cast<const Behaviour*>(&component)) cr.enabled = behaviour->Enabled();
                m_targets.emplace(&component, SceneFile::Target{index, int32_t(record.components.size() - 1)});
            }
            const auto& children = object->GetTransform()->Children();
            // Pushed in reverse so that the first child is popped first. For A with children B and
            // C, where B has a child D, the records come out as A, B, D, C.
            for (auto it = children.rbegin(); it != children.rend(); ++it)
                if (!Skipped(*(*it)->GetSceneObject())) stack.push_back({(*it)->GetSceneObject(), int32_t(index)});
        }
    }

    void CaptureFields(size_t index) {
        SceneFile::ObjectRecord& record = m_records[index];
        const SceneObject& object = *m_sources[index];
        size_t c = 0;
        for (size_t k = 0, n = object.ComponentCount(); k < n; ++k) {
            const Component& component = *object.ComponentAt(k);
            if (k > 0 && Skipped(component)) continue;
            // c counts only kept components: if the second of three was skipped, the third (k = 2)
            // fills record 1.
            SceneFile::ComponentRecord& cr = record.components[c++];
            const auto& fields = component.Type().Fields();
            cr.fields.reserve(fields.size());
            for (const FieldInfo* field : fields) cr.fields.push_back({field, Capture(field->get(component))});
        }
    }

    // Links into the captured objects become file links; everything else is kept as it is.
    Stored Capture(Value v) const {
        // A null link or one to an object outside the capture is not in m_targets and falls
        // through to the plain form.
        if (v.Kind() == ValueKind::Object) {
            const auto it = m_targets.find(v.As<Ref<Object>>().Get());
            if (it != m_targets.end()) return {Stored::Form::Link, {}, it->second, {}};
        } else if (v.Kind() == ValueKind::List) {
            const Value::List& list = std::get<Value::List>(v.GetStorage());
            Stored out{Stored::Form::List, {}, {}, {}};
            out.items.reserve(list.size());
            // Set when an item, or a list nested in it, holds a file link. Without one the item
            // copies are dropped and the original list is stored whole as a plain value.
            bool links = false;
            for (const Value& item : list) {
                out.items.push_back(Capture(item));
                links |= out.items.back().form != Stored::Form::Plain;
            }
            if (links) return out;
        }
        return {Stored::Form::Plain, std::move(v), {}, {}};
    }

    std::vector<SceneFile::ObjectRecord>& m_records;
    // The live object behind each record, by the same index.
    std::vector<const SceneObject*> m_sources;
    // Where each captured object or component landed: record index, then component index, or -1
    // for the object itself.
    std::unordered_map<const Object*, SceneFile::Target> m_targets;
    bool m_skipUnsaved;
    int64_t m_nextId = 0;
};

} // namespace

std::unique_ptr<SceneFile> SceneFile::FromObjects(const std::vector<const SceneObject*>& roots, bool skipUnsaved,
                                                  std::string label) {
    auto file = std::make_unique<SceneFile>();
    file->m_fileName = std::move(label);
    file->m_rootCount = ObjectCapture(file->m_objects, skipUnsaved).Capture(roots);
    return file;
}

} // namespace fig
