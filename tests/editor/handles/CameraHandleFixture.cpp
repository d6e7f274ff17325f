/*
 * Extends the handle fixture with a scene window that shows a real camera, so tests can aim the
 * pointer at world points. SetUp() runs the base set-up first and then puts the camera window in
 * place of the plain one, both in the editor root and in the fixture, so handles made afterwards
 * belong to it.
 */
#include "tests/editor/handles/CameraHandleFixture.h"

#include "editor/graphics/RuntimeHandlesComponent.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace fig::editor::test {

void CameraHandleTest::SetUp() {
    HandleTest::SetUp();
    camera = SceneObject::Create("SceneCamera")->AddComponent<Camera>();
    camera->GetTransform()->SetPosition(Vector3(0, 0, -10));
    auto* canvas = SceneObject::Create("CameraCanvas")->AddComponent<fig::Canvas>();
    // Created inactive, so the window type and the camera are set before the window wakes.
    SceneObject* object = SceneObject::Create("CameraScene", false);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetParent(canvas->GetTransform(), false);
    rect->SetAnchorMin(Vector2::Zero);
    rect->SetAnchorMax(Vector2::Zero);
    rect->SetPivot(Vector2::Zero);
    rect->SetSizeDelta(Vector2(540, 960));
    auto* cameraWindow = object->AddComponent<RuntimeCameraWindow>();
    cameraWindow->SetWindowType(RuntimeWindowType::Scene);
    cameraWindow->SetCamera(camera);
    kuv->window = cameraWindow;
    object->SetActive(true);
    cameraWindow->SetIsPointerOver(true);
    window = cameraWindow;
    // Same 540 by 960 size as the window's rect.
    camera->SetPixelRect(Rect(0, 0, 540, 960));
}

void CameraHandleTest::SetModelField(BaseHandle& handle, const std::string& templateName) {
    const Ref<ObjectTemplate> source = Resources::Load<ObjectTemplate>(templateName);
    // A failed assertion leaves only this function; the caller carries on without a model.
    ASSERT_TRUE(source) << templateName;
    handle.Type().FindField("Model")->set(handle, Ref<Object>(source->Root()->GetComponent<BaseHandleModel>()));
}

void CameraHandleTest::PointAt(const Vector3& world) {
    const Vector3 screen = camera->WorldToScreenPoint(world);
    // WorldToScreenPoint returns the depth in z, which a pointer position does not have.
    kuv->input.pointer = Vector3(screen.x, screen.y, 0);
}

float CameraHandleTest::HandleLength(const Vector3& position) const {
    return RuntimeHandlesComponent::GetScreenScale(position, *camera);
}

} // namespace fig::editor::test
