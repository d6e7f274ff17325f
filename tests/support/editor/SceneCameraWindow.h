#pragma once
// A Scene window on a canvas of its own whose view root spans `size` pixels from the lower left
// corner and shows `camera`, for tests and benchmarks whose pointer rays must be real.
#include "editor/core/RuntimeCameraWindow.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace fig::editor::test {

inline RuntimeCameraWindow* MakeSceneCameraWindow(Camera& camera, Vector2 size) {
    auto* canvas = SceneObject::Create("Canvas")->AddComponent<fig::Canvas>();
    SceneObject* object = SceneObject::Create("Scene", false);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetParent(canvas->GetTransform(), false);
    rect->SetAnchorMin(Vector2::Zero);
    rect->SetAnchorMax(Vector2::Zero);
    rect->SetPivot(Vector2::Zero);
    rect->SetSizeDelta(size);
    auto* window = object->AddComponent<RuntimeCameraWindow>();
    window->SetWindowType(RuntimeWindowType::Scene);
    window->SetCamera(&camera);
    object->SetActive(true);
    camera.SetPixelRect(Rect(0, 0, size.x, size.y));
    return window;
}

} // namespace fig::editor::test
