/*
 * Turns the active scene into the SoakScreen that the random user aims at. ReadScreen takes the
 * size, then the button rectangles, then the handle points; CanvasCamera picks the camera for a
 * button's rectangle, and AddPoint projects world positions. Nothing is kept between calls, so
 * each result describes the scene as it stands.
 */
#include "tests/soak/SoakScene.h"

#include "editor/core/RuntimeWindow.h"
#include "editor/handles/BaseHandle.h"
#include "editor/model/ExposeToEditor.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace fig::soak {

namespace {

// The camera a canvas is laid out against: none for an overlay.
const Camera* CanvasCamera(const Component& component) {
    const Canvas* canvas = component.GetComponentInParent<Canvas>();
    if (!canvas) return nullptr;
    // The root canvas decides the mode and the camera, even when the button's nearest canvas is
    // nested in it.
    const Canvas* root = canvas->RootCanvas();
    return root->GetRenderMode() == RenderMode::ScreenSpaceOverlay ? nullptr : root->EventCamera();
}

void AddPoint(SoakScreen& screen, const Camera* camera, const Vector3& world) {
    if (!camera) return;
    const Vector3 point = camera->WorldToScreenPoint(world);
    // A point behind the camera still projects to some x and y, so depth must be tested. Points
    // beyond the screen's edges are kept.
    if (point.z > 0) screen.handles.emplace_back(point.x, point.y);
}

} // namespace

SoakScreen ReadScreen() {
    SoakScreen screen;
    screen.width = Screen::Width();
    screen.height = Screen::Height();
    const Scene& scene = Scene::Active();
    for (const Button* button : scene.FindObjectsOfType<Button>()) {
        if (!button->IsInteractable()) continue;
        const auto* rect = dynamic_cast<const RectTransform*>(button->GetTransform());
        if (rect) screen.buttons.push_back(RectTransformUtility::PixelAdjustRect(*rect, CanvasCamera(*button)));
    }
    for (const editor::BaseHandle* handle : scene.FindObjectsOfType<editor::BaseHandle>()) {
        const editor::RuntimeWindow* window = handle->Window();
        // A handle is projected with its own window's camera, and with the main one if it has no
        // window or the window has no camera.
        AddPoint(screen, window && window->Camera() ? window->Camera() : Camera::Main(), handle->Position());
    }
    for (const editor::ExposeToEditor* exposed : scene.FindObjectsOfType<editor::ExposeToEditor>())
        AddPoint(screen, Camera::Main(), exposed->GetTransform()->Position());
    return screen;
}

} // namespace fig::soak
