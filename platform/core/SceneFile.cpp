/*
 * Turns the checked records of a scene file into live objects, and holds helpers for quoting
 * names, loading file text and declaring call lists. Build works in stages: BuildObjects creates
 * all objects and components, then SetFields sets values, so a link can point at an object later
 * in the list. Two tables, made and components, carry the live pointers between the stages and are
 * indexed exactly like m_objects and each record's component list. Activate comes last and needs
 * the roots in the order Build returned them, because it pairs them with records by position.
 */
#include "platform/core/SceneFile.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <unordered_set>

#include "platform/core/Behaviour.h"
#include "platform/core/Destroy.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneFileNames.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

// Reading is in SceneFileReader.cpp, capturing live objects in ObjectCapture.cpp and writing in
// SceneFileWriter.cpp.
namespace fig {

using scenefile::Quoted;

// For a text over 64 bytes the cut starts at byte 64 and steps back while the byte there continues
// a character. A three-byte character at bytes 63 to 65 moves the cut to 63, so it is dropped
// whole. The length shown counts bytes of the full text.
std::string scenefile::Quoted(std::string_view text) {
    if (text.size() <= MaxQuoted) return "\"" + std::string(text) + "\"";
    size_t cut = MaxQuoted;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut; // not inside a UTF-8 sequence
    return "\"" + std::string(text.substr(0, cut)) + "\u2026\" (" + std::to_string(text.size()) + " bytes)";
}

// ---------------------------------------------------------------------------------------------------
// Persistent calls

namespace {

// Built on first use, so the set exists even when a declaration runs during static initialisation.
// It holds addresses, so a declared FieldInfo must stay where it is.
std::unordered_set<const FieldInfo*>& CallLists() {
    static std::unordered_set<const FieldInfo*> fields;
    return fields;
}

} // namespace

// A wrong field name here is a programming mistake, hence logic_error and not the runtime_error
// used for bad files. Declaring a field twice changes nothing.
void SceneFile::DeclareCallList(const TypeInfo& type, std::string_view field) {
    const FieldInfo* info = type.FindField(field);
    if (!info || info->kind != ValueKind::List)
        throw std::logic_error(type.Name() + " has no list field \"" + std::string(field) +
                               "\" to hold calls");
    CallLists().insert(info);
}

bool SceneFile::IsCallList(const FieldInfo& field) {
    return CallLists().count(&field) != 0;
}

std::string SceneFile::ReadFile(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Follows symbolic links, so a link to a regular file is accepted. Kind and size are tested
    // before the file is opened, as opening a pipe could block.
    const fs::file_status status = fs::status(path, ec);
    if (ec || !fs::exists(status)) throw std::runtime_error("cannot open " + path.string());
    if (fs::is_directory(status)) throw std::runtime_error(path.string() + " is a folder");
    if (!fs::is_regular_file(status)) throw std::runtime_error(path.string() + " is not a regular file");
    const uintmax_t size = fs::file_size(path, ec);
    if (ec) throw std::runtime_error("cannot read " + path.string() + ": " + ec.message());
    if (size > MaxFileSize)
        throw std::runtime_error(path.string() + " is " + std::to_string(size) + " bytes, larger than the " +
                                 std::to_string(MaxFileSize) + " a scene file may have");
    // Binary mode keeps the bytes read equal to file_size; newline translation would make the
    // count below come up short.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path.string());
    std::string text(size_t(size), '\0');
    in.read(text.data(), std::streamsize(size));
    // A file that shrank after its size was taken is refused here instead of leaving zero bytes at
    // the end of the text.
    if (in.gcount() != std::streamsize(size)) throw std::runtime_error("cannot read " + path.string());
    return text;
}

// Parents come before children, so the first record is a root. The static empty string gives a
// file without objects something to refer to.
const std::string& SceneFile::FirstRootName() const {
    static const std::string none;
    return m_objects.empty() ? none : m_objects.front().name;
}

// ---------------------------------------------------------------------------------------------------
// Building

namespace {

// Needs every object and component to exist already. Lists recurse, so the target of a persistent
// call, a link in a list within a list, is resolved too.
Value Resolve(const SceneFile::Stored& stored, const std::vector<SceneObject*>& made,
              const std::vector<std::vector<Object*>>& components) {
    switch (stored.form) {
    case SceneFile::Stored::Form::Plain: return stored.plain;
    case SceneFile::Stored::Form::Link: {
        const SceneFile::Target& t = stored.target;
        // Component -1 stands for the object itself; object 3 with component 0 is the transform of
        // record 3.
        Object* target = t.component < 0 ? static_cast<Object*>(made[t.object]) : components[t.object][size_t(t.component)];
        return Value(Ref<Object>(target));
    }
    case SceneFile::Stored::Form::List: {
        Value::List list;
        list.reserve(stored.items.size());
        for (const SceneFile::Stored& item : stored.items) list.push_back(Resolve(item, made, components));
        return Value(std::move(list));
    }
    }
    return {};
}

// A component the object already has (added as a requirement of an earlier one) that no record has
// claimed yet, so requirements listed in the file are not added twice.
Component* Unclaimed(const SceneObject& object, const TypeInfo& type, const std::vector<Object*>& claimed) {
    for (size_t i = 0, n = object.ComponentCount(); i < n; ++i) {
        Component* c = object.ComponentAt(i);
        // The type must match exactly: a component of a derived type does not stand in for the
        // recorded one.
        if (&c->Type() == &type && std::find(claimed.begin(), claimed.end(), c) == claimed.end()) return c;
    }
    return nullptr;
}

} // namespace

// Works from the records alone, so it can also name a component that could not be made.
std::string SceneFile::Where(size_t object, size_t component, const FieldInfo* field) const {
    const ObjectRecord& o = m_objects[object];
    std::string where = m_fileName + ": object " + Quoted(o.name) + " (id " + std::to_string(o.fileId) + ")";
    if (component < o.components.size()) {
        const ComponentRecord& c = o.components[component];
        where += ", component " + c.type->Name() + " (id " + std::to_string(c.fileId) + ")";
    }
    if (field) where += ", field " + Quoted(field->name);
    return where;
}

void SceneFile::BuildObjects(Transform* parent, Scene& scene, std::vector<SceneObject*>& made,
                             std::vector<std::vector<Object*>>& components) const {
    for (size_t i = 0; i < m_objects.size(); ++i) {
        const ObjectRecord& record = m_objects[i];
        SceneObject* object = SceneObject::Create(scene, record.name, false);
        made.push_back(object);
        object->SetTag(record.tag);
        object->SetLayer(record.layer);
        object->SetStatic(record.isStatic);
        object->SetHideFlags(record.hideFlags);
        // Works because parents precede children in m_objects: the parent's entry in made is
        // already filled.
        Transform* under = record.parent >= 0 ? made[size_t(record.parent)]->GetTransform() : parent;
        if (under) object->GetTransform()->SetParent(under, false);

        std::vector<Object*>& list = components.emplace_back();
        list.reserve(record.components.size());
        for (size_t c = 0; c < record.components.size(); ++c) {
            const TypeInfo& type = *record.components[c].type;
            Component* component = nullptr;
            if (c == 0) {
                // The object has a transform from the start, so one is added only when the record
                // names another type. The pointer is read back afterwards because the object's
                // transform may then be a different one.
                if (&type != &object->GetTransform()->Type()) object->AddComponent(type);
                component = object->GetTransform();
            } else {
                // With two records of one type, the first takes a component that is already there;
                // the second finds it in list and adds its own.
                component = Unclaimed(*object, type, list);
                if (!component) component = object->AddComponent(type);
            }
            if (!component) throw std::runtime_error(Where(i, c, nullptr) + ": the component could not be added");
            component->SetHideFlags(record.components[c].hideFlags);
            // The cast is unchecked: a record with enabled false must be of a Behaviour type. The
            // reader ensures this by refusing "enabled" on other types.
            if (!record.components[c].enabled) static_cast<Behaviour*>(component)->SetEnabled(false);
            list.push_back(component);
        }
    }
}

void SceneFile::SetFields(const std::vector<SceneObject*>& made, const std::vector<std::vector<Object*>>& components) const {
    for (size_t i = 0; i < m_objects.size(); ++i) {
        const ObjectRecord& record = m_objects[i];
        for (size_t c = 0; c < record.components.size(); ++c) {
            Object& component = *components[i][c];
            for (const FieldRecord& f : record.components[c].fields) {
                try {
                    // Plain values go straight to the setter, which saves the copy Resolve would
                    // make.
                    if (f.value.form == Stored::Form::Plain) f.field->set(component, f.value.plain);
                    else f.field->set(component, Resolve(f.value, made, components));
                } catch (const std::exception& e) {
                    throw std::runtime_error(Where(i, c, f.field) + ": " + e.what());
                }
            }
        }
    }
}

// Objects and components share one id space. Entries are assigned, so an id already in the
// caller's map is overwritten.
void SceneFile::IndexById(const std::vector<SceneObject*>& made, const std::vector<std::vector<Object*>>& components,
                          MadeById& byId) const {
    for (size_t i = 0; i < m_objects.size(); ++i) {
        const ObjectRecord& record = m_objects[i];
        byId[record.fileId] = Ref<Object>(made[i]);
        for (size_t c = 0; c < record.components.size(); ++c)
            byId[record.components[c].fileId] = Ref<Object>(components[i][c]);
    }
}

std::vector<SceneObject*> SceneFile::Build(Transform* parent, Scene* scene, MadeById* byId) const {
    // An explicit scene wins over the parent's scene, and the active scene is used when neither is
    // given.
    if (!scene) scene = parent ? parent->GetSceneObject()->GetScene() : &Scene::Active();
    std::vector<SceneObject*> made;
    std::vector<std::vector<Object*>> components;
    made.reserve(m_objects.size());
    components.reserve(m_objects.size());
    try {
        BuildObjects(parent, *scene, made, components);
        SetFields(made, components);
    } catch (...) {
        // Creation may have stopped halfway, so the loop is bounded by made, not m_objects.
        // Children go with their root and are not destroyed one by one.
        for (size_t i = 0; i < made.size(); ++i)
            if (m_objects[i].parent < 0) DestroyImmediate(made[i]);
        throw;
    }
    std::vector<SceneObject*> roots;
    roots.reserve(m_rootCount);
    for (size_t i = 0; i < m_objects.size(); ++i)
        if (m_objects[i].parent < 0) roots.push_back(made[i]);
    // Children take their own flags now; under inactive roots that wakes nothing.
    for (size_t i = 0; i < m_objects.size(); ++i)
        if (m_objects[i].parent >= 0 && m_objects[i].active) made[i]->SetActive(true);
    // Filled last, so a build that throws before this point leaves the caller's map as it was.
    if (byId) IndexById(made, components, *byId);
    return roots;
}

// r counts root records while i counts all of them. With records root, child, root, roots[1] pairs
// with record 2. A null or inactive root still advances r, or the later ones would take the wrong
// flags.
void SceneFile::Activate(const std::vector<SceneObject*>& roots) const {
    size_t r = 0;
    for (size_t i = 0; i < m_objects.size() && r < roots.size(); ++i) {
        if (m_objects[i].parent >= 0) continue;
        if (roots[r] && m_objects[i].active) roots[r]->SetActive(true);
        ++r;
    }
}

} // namespace fig
