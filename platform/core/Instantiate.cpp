/*
 * Copies live scene objects by capturing them into a SceneFile and building new objects from it.
 * Activation is a separate last step, so name and placement are set before it, and the inactive
 * variants simply leave it out. Copying a component copies its whole scene object and then finds
 * the counterpart in the copy. Templates go through the same path, starting from their root
 * object.
 */
#include "platform/core/Instantiate.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/ObjectTemplate.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneFile.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace fig {

namespace {

// Each public function reaches this check before it dereferences the original, so null gives an
// exception instead of undefined behaviour.
void RequireOriginal(const void* original) {
    if (!original) throw std::invalid_argument("The Object you want to instantiate is null.");
}

// Needed when the copy is first built without a parent: it must still start in the scene of its
// later parent, or in the active scene if there is none.
Scene& SceneFor(const Transform* parent) { return parent ? *parent->GetSceneObject()->GetScene() : Scene::Active(); }

std::unique_ptr<SceneFile> Capture(const SceneObject& original) {
    return SceneFile::FromObjects({&original}, false, "copy of \"" + original.Name() + "\"");
}

// Expects at least one root, as front() on an empty list is undefined. Capturing a single object
// gives the one root used here.
SceneObject* NameCopy(const std::vector<SceneObject*>& roots, const std::string& name) {
    SceneObject* root = roots.front();
    root->SetName(name + "(Clone)");
    return root;
}

SceneObject* Finish(const SceneFile& file, const std::vector<SceneObject*>& roots, const std::string& name) {
    SceneObject* root = NameCopy(roots, name);
    // Comes last, so code that runs on activation already sees the final name, place and parent.
    file.Activate(roots);
    return root;
}

// The component of the copy standing where `original` stands among the components of its type.
Component* Matching(const Component& original, const SceneObject& copy) {
    const SceneObject& source = *original.GetSceneObject();
    const TypeInfo& type = original.Type();
    size_t rank = 0;
    // Counts the components of exactly the same type before the original. The loop has no bound of
    // its own and relies on the original being attached to its scene object.
    for (size_t i = 0; source.ComponentAt(i) != &original; ++i)
        if (&source.ComponentAt(i)->Type() == &type) ++rank;
    for (size_t i = 0; i < copy.ComponentCount(); ++i)
        if (&copy.ComponentAt(i)->Type() == &type && rank-- == 0) return copy.ComponentAt(i);
    return nullptr;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Live objects

SceneObject* Instantiate(const SceneObject* original, Transform* parent, bool worldPositionStays) {
    RequireOriginal(original);
    const std::unique_ptr<SceneFile> file = Capture(*original);
    // No placement follows on this path, so the copy stays where Build puts it under the parent.
    // Without a parent, the flag makes no difference and the code below runs.
    if (parent && !worldPositionStays) return Finish(*file, file->Build(parent), original->Name());

    // World placement: the copy starts as a root placed where the original is in the world.
    const std::vector<SceneObject*> roots = file->Build(nullptr, &SceneFor(parent));
    const Transform& from = *original->GetTransform();
    Transform& to = *roots.front()->GetTransform();
    to.SetLocalPositionAndRotation(from.Position(), from.Rotation());
    // A root has nothing above it to scale it, so the original's world scale can be used as the
    // local one.
    to.SetLocalScale(from.LossyScale());
    // Attached only after placement; the true asks SetParent to keep the world placement just set.
    if (parent) to.SetParent(parent, true);
    return Finish(*file, roots, original->Name());
}

SceneObject* Instantiate(const SceneObject* original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent) {
    RequireOriginal(original);
    const std::unique_ptr<SceneFile> file = Capture(*original);
    const std::vector<SceneObject*> roots = file->Build(parent);
    // Sets position and rotation after the parent is in place, and leaves the scale as Build made
    // it.
    roots.front()->GetTransform()->SetPositionAndRotation(position, rotation);
    return Finish(*file, roots, original->Name());
}

Component* Instantiate(const Component* original, Transform* parent, bool worldPositionStays) {
    RequireOriginal(original);
    // The scene object version does the copying, naming and activation; only the matching
    // component is returned, though the whole object now exists in the scene.
    return Matching(*original, *Instantiate(original->GetSceneObject(), parent, worldPositionStays));
}

Component* Instantiate(const Component* original, const Vector3& position, const Quaternion& rotation,
                       Transform* parent) {
    RequireOriginal(original);
    return Matching(*original, *Instantiate(original->GetSceneObject(), position, rotation, parent));
}

// ---------------------------------------------------------------------------------------------------
// Inactive copies

SceneObject* InstantiateInactive(const SceneObject* original, Transform* parent) {
    RequireOriginal(original);
    const std::unique_ptr<SceneFile> file = Capture(*original);
    // Without the Activate call made by Finish, the caller can still change the copy before it
    // becomes active.
    return NameCopy(file->Build(parent), original->Name());
}

Component* InstantiateInactive(const Component* original, Transform* parent) {
    RequireOriginal(original);
    return Matching(*original, *InstantiateInactive(original->GetSceneObject(), parent));
}

// ---------------------------------------------------------------------------------------------------
// Templates: copies of their live objects, so what was set on them since loading is copied too

namespace {

// Tells a null template from one without a root object, so that the message for the second can
// name the template.
const SceneObject* TemplateRoot(const ObjectTemplate* original) {
    RequireOriginal(original);
    if (!original->Root()) throw std::invalid_argument("object template \"" + original->Name() + "\" is empty");
    return original->Root();
}

} // namespace

SceneObject* Instantiate(const ObjectTemplate* original, Transform* parent, bool worldPositionStays) {
    return Instantiate(TemplateRoot(original), parent, worldPositionStays);
}

SceneObject* Instantiate(const ObjectTemplate* original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent) {
    return Instantiate(TemplateRoot(original), position, rotation, parent);
}

SceneObject* InstantiateInactive(const ObjectTemplate* original, Transform* parent) {
    return InstantiateInactive(TemplateRoot(original), parent);
}

} // namespace fig
