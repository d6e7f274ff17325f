/*
 * Builds a parsed scene file into live objects inside a private Scene and keeps maps from file id
 * to object and back. FromText does the work; Load wraps it and turns its error text into an
 * exception. A finished template is entered in a shared table keyed by its store, which Owning
 * searches with an object's scene, and the destructor removes the entry.
 */
#include "platform/core/ObjectTemplate.h"

#include <stdexcept>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace fig {

FIG_DEFINE_TYPE(ObjectTemplate, t) {}

namespace {

// Each template's store, so that an object can tell which template it belongs to.
std::unordered_map<const Scene*, const ObjectTemplate*>& Stores() {
    static std::unordered_map<const Scene*, const ObjectTemplate*> stores;
    return stores;
}

// A component answers with its scene object and a scene object with itself; another kind of Object
// gives null, which Owning reports as belonging to no template.
const SceneObject* SceneObjectOf(const Object& object) {
    if (const auto* component = dynamic_cast<const Component*>(&object)) return component->GetSceneObject();
    return dynamic_cast<const SceneObject*>(&object);
}

} // namespace

ObjectTemplate::ObjectTemplate() = default;

ObjectTemplate::~ObjectTemplate() {
    // Runs before the members are destroyed, so the entry is gone before the store's address can
    // be reused by another Scene.
    if (m_store) Stores().erase(m_store.get());
}

std::unique_ptr<ObjectTemplate> ObjectTemplate::FromText(std::string_view text, std::string_view fileName,
                                                         std::string& error) {
    std::unique_ptr<SceneFile> file = SceneFile::Parse(text, fileName, error);
    if (!file) return nullptr;
    if (file->RootCount() != 1) {
        error = std::string(fileName) + ": a template needs exactly one root object, this file has " +
                std::to_string(file->RootCount());
        return nullptr;
    }
    auto made = std::make_unique<ObjectTemplate>();
    made->SetName(file->FirstRootName());
    made->m_store = std::make_unique<Scene>(std::string(fileName), false);
    try {
        // Build also fills m_byId, from which the reverse map is made below. If either call
        // throws, the exception ends as error text, and the unfinished template is freed with its
        // store.
        const std::vector<SceneObject*> roots = file->Build(nullptr, made->m_store.get(), &made->m_byId);
        file->Activate(roots);
        made->m_root = roots.front();
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
    for (const auto& [id, object] : made->m_byId) made->m_idOf.emplace(object, id);
    made->m_file = std::move(file);
    Stores().emplace(made->m_store.get(), made.get());
    return made;
}

std::unique_ptr<Object> ObjectTemplate::Load(std::span<const uint8_t> bytes, std::string_view asset) {
    std::string error;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::unique_ptr<ObjectTemplate> made = FromText(text, asset, error);
    if (!made) throw std::runtime_error(error);
    return made;
}

SceneObject* ObjectTemplate::Root() const { return m_root.Get(); }

Object* ObjectTemplate::Find(int64_t fileId) const {
    const auto it = m_byId.find(fileId);
    return it == m_byId.end() ? nullptr : it->second.Get();
}

std::optional<int64_t> ObjectTemplate::FileIdOf(const Object& object) const {
    // The cast only serves to make a Ref as the lookup key; the object is not changed.
    const auto it = m_idOf.find(Ref<Object>(const_cast<Object*>(&object)));
    if (it == m_idOf.end()) return std::nullopt;
    return it->second;
}

const ObjectTemplate* ObjectTemplate::Owning(const Object& object) {
    const SceneObject* sceneObject = SceneObjectOf(object);
    if (!sceneObject) return nullptr;
    const auto it = Stores().find(sceneObject->GetScene());
    return it == Stores().end() ? nullptr : it->second;
}

} // namespace fig
