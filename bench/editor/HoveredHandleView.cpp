/*
 * Builds a portrait scene view from an empty engine, works out pointer positions along a handle's
 * X axis, and clears the global state afterwards. The engine and the service registry are
 * process-wide, so one view is in use at a time, from Make to End. The input is registered by
 * address and must live until End clears the registry.
 */
#include "bench/editor/HoveredHandleView.h"

#include "editor/core/IOC.h"
#include "editor/core/KuvBase.h"
#include "editor/core/RuntimeCameraWindow.h"
#include "editor/graphics/RuntimeHandlesComponent.h"
#include "editor/handles/BaseHandle.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace fig::editor {

namespace {

constexpr float kWidth = 1080, kHeight = 1920;

RuntimeCameraWindow* MakeWindow(Camera* camera) {
    auto* canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    // Inactive until the end, so that the window wakes with its rect, type and camera set.
    SceneObject* object = SceneObject::Create("Scene", false);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetParent(canvas->GetTransform(), false);
    // With both anchors at one point, the size delta is the full size, 1080 x 1920.
    rect->SetAnchorMin(Vector2::Zero);
    rect->SetAnchorMax(Vector2::Zero);
    rect->SetPivot(Vector2::Zero);
    rect->SetSizeDelta(Vector2(kWidth, kHeight));
    auto* window = object->AddComponent<RuntimeCameraWindow>();
    window->SetWindowType(RuntimeWindowType::Scene);
    window->SetCamera(camera);
    object->SetActive(true);
    return window;
}

} // namespace

HoveredHandleView HoveredHandleView::Make(HoveredHandleInput& input) {
    Engine::Reset();
    IOC::Clear();
    Log::SetEcho(false);
    Screen::SetSize(int(kWidth), int(kHeight));
    // Must follow the clear, which would drop it.
    IOC::Register<IInput>(&input);
    KuvBase::InitializeOnLoad();
    auto* kuv = SceneObject::Create("Editor")->AddComponent<KuvBase>();
    HoveredHandleView view;
    view.camera = SceneObject::Create("SceneCamera")->AddComponent<Camera>();
    view.camera->SetFieldOfView(60);
    view.camera->SetNearClipPlane(0.1f);
    view.camera->SetFarClipPlane(1000);
    view.camera->GetTransform()->SetPosition(Vector3(0, 1.5f, -5));
    view.camera->GetTransform()->LookAt(Vector3::Zero);
    view.window = MakeWindow(view.camera);
    Engine::RunFrame();
    kuv->SetIsOpened(true); // the input in force is the benchmark's only while the editor is open
    kuv->ActivateWindow(view.window);
    view.window->SetIsPointerOver(true);
    view.camera->SetPixelRect(Rect(0, 0, kWidth, kHeight));
    view.target = SceneObject::Create("Target")->GetTransform();
    // The pitch turns about X and leaves that axis in place, so only the yaw moves the handle's X
    // arrow.
    view.target->SetRotation(Quaternion::AngleAxis(30, Vector3::Up) * Quaternion::AngleAxis(15, Vector3::Right));
    return view;
}

// Projects the points 60% and 100% along the axis and drops their depth, so that the unit
// direction between them is one pixel long; i = 8 gives the start itself. The handle must already
// have its target's rotation.
std::array<Vector3, HoveredHandleView::kSteps> HoveredHandleView::PointerStepsAlongX(const BaseHandle& handle) const {
    const Vector3 axis =
        handle.Rotation() * Vector3::Right * RuntimeHandlesComponent::GetScreenScale(Vector3::Zero, *camera);
    const Vector3 a = camera->WorldToScreenPoint(axis * 0.6f), b = camera->WorldToScreenPoint(axis);
    const Vector3 along = Vector3(b.x - a.x, b.y - a.y, 0).Normalized();
    std::array<Vector3, kSteps> steps;
    for (int i = 0; i < kSteps; ++i) steps[size_t(i)] = Vector3(a.x, a.y, 0) + along * float(i - kSteps / 2);
    return steps;
}

void HoveredHandleView::End() {
    Engine::Reset();
    IOC::Clear();
    Log::SetEcho(true);
}

} // namespace fig::editor
