/*
 * Builds the small editor that the selection tests run in and the helpers that drive it. SetUp
 * starts the engine first, then creates and registers the editor root, and only then the camera
 * and window, because the root has to hold the window. Pointer helpers write to the root's fake
 * input, while the selection helpers read and write its real selection directly, without going
 * through the component under test.
 */
#include "tests/editor/scene/SelectionFixture.h"

#include "editor/handles/PositionHandle.h"
#include "editor/handles/RotationHandle.h"
#include "editor/handles/ScaleHandle.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "tests/support/editor/SceneCameraWindow.h"

namespace fig::editor::test {

FIG_DEFINE_TYPE(SelectionKuv, t) {}

// Ignores both flags. Objects destroyed since they were listed are skipped, so a caller never gets
// a null entry.
std::vector<ExposeToEditor*> ListedObjects::Get(bool, bool) {
    std::vector<ExposeToEditor*> alive;
    for (const Ref<ExposeToEditor>& o : objects)
        if (o) alive.push_back(o.Get());
    return alive;
}

// The list is empty before the window is made and after it is destroyed.
std::vector<RuntimeWindow*> SelectionKuv::Windows() const {
    if (RuntimeWindow* w = window.Get()) return {w};
    return {};
}

void SelectionTest::SetUp() {
    EngineTest::SetUp();
    MakeEditorAndWindow<SelectionKuv>();
}

void SelectionTest::MakeWindow() {
    camera = SceneObject::Create("SceneCamera")->AddComponent<Camera>();
    camera->GetTransform()->SetPosition(Vector3(0, 0, -10));
    window = MakeSceneCameraWindow(*camera, Vector2(540, 960));
    kuv->window = window;
    window->SetIsPointerOver(true);
}

void SelectionTest::TearDown() {
    // Cleared before the engine goes down, so the registration does not outlive the editor root it
    // points to.
    IOC::Clear();
    EngineTest::TearDown();
}

SceneObject* SelectionTest::NewComponentObject() {
    // Inactive until MakeComponent has set the window and run its configure step; the handles wait
    // with it.
    SceneObject* object = SceneObject::Create("Scene View", false);
    const auto addHandle = [object](const char* name, const TypeInfo& type) {
        SceneObject* child = SceneObject::Create(name, false);
        child->GetTransform()->SetParent(object->GetTransform(), false);
        child->AddComponent(type);
    };
    addHandle("Move", PositionHandle::StaticType());
    addHandle("Rotate", RotationHandle::StaticType());
    addHandle("Scale", ScaleHandle::StaticType());
    return object;
}

SceneObject* SelectionTest::MakeBox(const std::string& name, const Vector3& position, Transform* parent,
                                    bool exposed) {
    SceneObject* object = SceneObject::Create(name);
    if (parent) object->GetTransform()->SetParent(parent, false);
    // Set after parenting, so the position is in world space whatever the parent's own transform.
    object->GetTransform()->SetPosition(position);
    object->AddComponent<BoxCollider>()->SetSize(Vector3::One);
    if (exposed) object->AddComponent<ExposeToEditor>();
    return object;
}

ExposeToEditor* SelectionTest::MakeListed(const std::string& name) {
    auto* exposed = SceneObject::Create(name)->AddComponent<ExposeToEditor>();
    kuv->registry.objects.emplace_back(exposed);
    return exposed;
}

void SelectionTest::PointAt(const Vector3& world) {
    const Vector3 screen = camera->WorldToScreenPoint(world);
    kuv->input.pointer = Vector3(screen.x, screen.y, 0);
}

std::vector<std::string> SelectionTest::Selected() const {
    std::vector<std::string> names;
    // A destroyed entry keeps its place as "<dead>" instead of shortening the list.
    for (const Ref<Object>& o : kuv->selection)
        names.push_back(o ? o->Name() : "<dead>");
    return names;
}

std::string SelectionTest::ActiveName() const {
    const Ref<Object> active = kuv->selection.activeObject();
    return active ? active->Name() : "";
}

void SelectionTest::Select(const std::vector<SceneObject*>& objects) {
    std::vector<Ref<Object>> refs(objects.begin(), objects.end());
    // The first object becomes the active one; an empty list clears the selection with a null
    // active object.
    kuv->selection.Select(refs.empty() ? Ref<Object>() : refs.front(), refs);
}

} // namespace fig::editor::test
