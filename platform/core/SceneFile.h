#pragma once
// SceneFile: the checked, in-memory form of a scene or object-template file (format in
// docs/scene-format.md). Parse reads and validates the whole text before anything is created; Build
// then makes the objects quickly, as often as asked. Write is the other direction.
//
//   std::string error;
//   auto file = SceneFile::Parse(text, "assets/scenes/Menu.json", error);
//   if (!file) Log::Error(error);                    // names the file, the object and the field
//   std::vector<SceneObject*> roots = file->Build(); // everything created inactive, fields set
//   file->Activate(roots);                           // the roots take their saved active flags
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Value.h"

namespace fig {

struct FieldInfo;
class Scene;
class SceneObject;
class Transform;
class TypeInfo;

class SceneFile {
public:
    static constexpr const char* FormatName = "figurine-scene";
    static constexpr int FormatVersion = 1;

    // Larger scene and template files are refused unread.
    static constexpr uintmax_t MaxFileSize = 64u << 20;
    // The text of a scene or template file. Throws std::runtime_error naming the file when it is a
    // folder, not a regular file (a device, a pipe), larger than MaxFileSize or unreadable.
    static std::string ReadFile(const std::filesystem::path& path);

    // Null on failure, with `error` naming the file, the object (name and id) and the field.
    static std::unique_ptr<SceneFile> Parse(std::string_view text, std::string_view fileName, std::string& error);

    // The in-memory form of live objects and their subtrees: links into them become links inside
    // the file, links elsewhere stay as they are. With skipUnsaved, objects flagged DontSaveInEditor
    // (so also DontSave) are left out with their subtrees, and so are such components. `label`
    // stands for the file name in errors.
    static std::unique_ptr<SceneFile> FromObjects(const std::vector<const SceneObject*>& roots, bool skipUnsaved,
                                                  std::string label);

    // Creates every object with its components and every field set, children in file order. The
    // roots go under `parent` when given, else to the root list of `scene` (default: the parent's
    // scene, else the active one). They stay inactive, so nothing wakes yet. A setter that refuses
    // a value throws std::runtime_error naming the file, object and field; nothing built stays then.
    // When `byId` is given it receives every object and component made, keyed by its file id.
    using MadeById = std::unordered_map<int64_t, Ref<Object>>;
    std::vector<SceneObject*> Build(Transform* parent = nullptr, Scene* scene = nullptr,
                                    MadeById* byId = nullptr) const;
    // Gives the roots returned by Build their saved active flags, waking what becomes active.
    void Activate(const std::vector<SceneObject*>& roots) const;

    // The text of this file. Links to objects outside it are written as resource names when they
    // are loaded resources, as {"template": name, "ref": id} when they are objects of a loaded
    // template, else as null with a warning.
    std::string ToText() const;
    // FromObjects(roots, skipUnsaved = true, label) as text.
    static std::string Write(const std::vector<SceneObject*>& roots, std::string label = "scene");

    size_t ObjectCount() const { return m_objects.size(); }
    size_t RootCount() const { return m_rootCount; }
    // The name of the first root object (a template's root).
    const std::string& FirstRootName() const;

    // Persistent calls (UI bindings) are kept in list fields whose type declares them here. A call's
    // Value is the list {target object, method name, argument (None for a method without one)}; in
    // the file it is
    //   {"target": {"ref": id}, "method": "Name", "argument": value}
    // where the target is an object or component of the file, the method one its type registered,
    // and "argument" is there exactly when the method takes one, written as a field of the method's
    // parameter type would be (an object argument links to that type or one derived from it, or is
    // null). The reader refuses calls that do not fit; the writer leaves out, with a warning, calls
    // whose target is not written, as they could do nothing, and calls the reader would refuse.
    static void DeclareCallList(const TypeInfo& type, std::string_view field);
    static bool IsCallList(const FieldInfo& field);

    // Deeper hierarchies are refused: the engine's walks over a subtree recurse.
    static constexpr int MaxHierarchyDepth = 1000;

    // Where a link in the file points: an object, or one of its components.
    struct Target {
        uint32_t object = 0;
        int32_t component = -1; // -1: the scene object itself
    };
    // A field value as read: ready to set, or with links into the file resolved at Build.
    struct Stored {
        enum class Form : uint8_t { Plain, Link, List };
        Form form = Form::Plain;
        Value plain;                // Plain
        Target target;              // Link
        std::vector<Stored> items;  // List holding links
    };
    struct FieldRecord {
        const FieldInfo* field = nullptr;
        Stored value;
    };
    struct ComponentRecord {
        int64_t fileId = 0;
        const TypeInfo* type = nullptr;
        bool enabled = true; // behaviours only
        HideFlags hideFlags = HideFlags::None;
        std::vector<FieldRecord> fields;
    };
    struct ObjectRecord {
        int64_t fileId = 0;
        std::string name;
        int32_t parent = -1; // index in the record list (parents come first)
        bool active = true;
        std::string tag = "Untagged";
        int layer = 0;
        bool isStatic = false;
        HideFlags hideFlags = HideFlags::None;
        std::vector<ComponentRecord> components; // the transform first
    };

private:
    friend class SceneFileReader;
    friend class SceneFileWriter;

    void BuildObjects(Transform* parent, Scene& scene, std::vector<SceneObject*>& made,
                      std::vector<std::vector<Object*>>& components) const;
    void SetFields(const std::vector<SceneObject*>& made, const std::vector<std::vector<Object*>>& components) const;
    void IndexById(const std::vector<SceneObject*>& made, const std::vector<std::vector<Object*>>& components,
                   MadeById& byId) const;
    std::string Where(size_t object, size_t component, const FieldInfo* field) const;

    std::string m_fileName;
    std::vector<ObjectRecord> m_objects; // parents before children, siblings in file order
    size_t m_rootCount = 0;
};

} // namespace fig
