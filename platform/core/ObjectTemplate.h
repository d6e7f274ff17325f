#pragma once
// ObjectTemplate: an object hierarchy with exactly one root, loaded by name from resources/ of the
// assets (Resources::Load<ObjectTemplate>) and copied into a scene with Instantiate (Instantiate.h).
//
// Loading builds the template's objects once, as live objects of a store of its own that does not
// run: they are never active in the hierarchy, so nothing of them wakes, updates, renders or
// receives messages of the frame, and no scene search finds them. Scene fields may link to them
// ({"template": name, "ref": id}, docs/scene-format.md); such links read as null once the template
// is freed with the resource cache.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/Object.h"
#include "platform/core/SceneFile.h"
#include "platform/core/TypeRegistry.h"

namespace fig {

class Scene;
class SceneObject;

class ObjectTemplate : public Object {
    FIG_OBJECT(ObjectTemplate, Object)
public:
    ObjectTemplate();
    ~ObjectTemplate() override;

    // Null on failure, with `error` naming the file, the object and the field.
    static std::unique_ptr<ObjectTemplate> FromText(std::string_view text, std::string_view fileName, std::string& error);
    // The resource loader: the template in the bytes of `asset`; throws std::runtime_error with the
    // reason.
    static std::unique_ptr<Object> Load(std::span<const uint8_t> bytes, std::string_view asset);

    // Null for a template made with the default constructor.
    const SceneFile* File() const { return m_file.get(); }

    // The live root (active or not by its own flag, never active in the hierarchy); null for a
    // template made with the default constructor.
    SceneObject* Root() const;
    // The live object or component that has this id in the file, or null (no such id, or destroyed).
    Object* Find(int64_t fileId) const;
    // The file id of one of this template's live objects or components, or nothing (an object
    // added after loading, or one of another template).
    std::optional<int64_t> FileIdOf(const Object& object) const;

    // The template whose live objects include this object or component, or null: such objects
    // are assets, not parts of a scene.
    static const ObjectTemplate* Owning(const Object& object);

private:
    std::unique_ptr<SceneFile> m_file;
    std::unique_ptr<Scene> m_store; // does not run
    Ref<SceneObject> m_root;
    SceneFile::MadeById m_byId;
    std::unordered_map<Ref<Object>, int64_t> m_idOf;
};

} // namespace fig
