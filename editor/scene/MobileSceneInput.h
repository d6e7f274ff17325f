#pragma once
// MobileSceneInput: touches on a phone turned into selection and camera navigation in the scene
// window, through the navigating scene component. One finger orbits about the pivot (Orbit mode),
// looks around (View mode, a held double tap also flies forward) or pans (Pan mode, or always with
// an orthographic camera); two fingers pinch-zoom, dollying towards the pivot in Orbit mode and
// towards the point under the pointer otherwise. A tap selects the object under it and a tap on empty
// space clears, unless the gesture moved the camera; a tap on one of the mode buttons belongs to the
// button. While a tool is active (a handle being dragged) no gesture runs; a box selection holding
// the pointer still lets a tap through. The BoxSelection mode turns the window's box selection on,
// every other mode turns it off.
//
// Lifecycle:
//   Start      the base step; remembers the camera position (logged) and the pivot for the reset
//              button, listens to the active window, takes the mode buttons (or instantiates the
//              "Ulm_MobileSceneControls" template under the window's view root) and their events.
//   LateUpdate the gestures, once the per-frame steps have begun or ended any handle drag.
//   OnDestroy  drops the subscriptions.
#include "editor/core/ServiceLink.h"
#include "editor/scene/MobileSceneControls.h"
#include "editor/scene/RuntimeSelectionInputBase.h"
#include "platform/core/Event.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace fig {
struct Touch;
} // namespace fig

namespace fig::editor {

class IScenePivot;
class ITouchInput;

class MobileSceneInput : public RuntimeSelectionInputBase {
    FIG_OBJECT(MobileSceneInput, RuntimeSelectionInputBase)
public:
    using Mode = MobileSceneControls::Mode;

    MobileSceneInput() = default;

    float RotateSensitivity = 0.25f; // degrees per pixel for orbit and look
    float ZoomSensitivity = 0.005f;  // zoom units per pixel of change in finger distance
    float MoveSensitivity = 0.1f;    // forward step per frame of the double-tap fly

    MobileSceneControls* SceneControls() const { return m_sceneControls.Get(); }
    void SetSceneControls(MobileSceneControls* controls) { m_sceneControls = controls; }
    Mode CurrentMode() const { return m_mode; }

    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;

    void BeginSelectAction() override;
    void SelectGO() override;
    void OnBoxSelection(Object* sender, const BoxSelectionArgs& e) override;

    virtual bool BeginDrag();
    virtual bool EndDrag();
    virtual bool MoveAction();
    virtual bool PanAction();
    virtual bool RotateAction();
    virtual bool OrbitAction();
    virtual bool ZoomAction();
    virtual Vector2 RotateAxes();
    virtual float ZoomAxis();

private:
    struct Gesture {
        bool now = false;
        bool began = false;
    };

    void TakeSceneControls();
    void OnActiveWindowChanged(RuntimeWindow* deactivated);
    void OnFocus();
    void OnModeChanged(Mode mode);
    void OnResetPosition();

    // The pointer is over the window and not on one of the mode buttons.
    bool IsPointerOverScene() const;
    int TouchCount() const;
    Touch GetTouch(int index) const;
    bool OneFingerGesture() const;
    bool IsOrthographic() const;
    bool IsBoxSelectionEnabled() const { return m_mode == Mode::BoxSelection; }
    IScenePivot* PivotFrame() const;
    Vector2 PointerScreenPoint() const;
    static Gesture Step(bool& previous, bool now);
    void DetectCameraChange();
    void ApplyGesture(const Gesture& zoom, const Gesture& pan, const Gesture& rotate, const Gesture& orbit,
                      bool move);
    void ApplyZoom(IRuntimeSceneComponent& scene, bool began);

    Ref<MobileSceneControls> m_sceneControls;
    bool m_isActive = false;
    Mode m_mode = Mode::Orbit;
    bool m_zoom = false, m_pan = false, m_rotate = false, m_orbit = false;
    bool m_cameraTransformChanged = false;
    bool m_isDragging = false;
    Vector3 m_defaultCameraPosition, m_defaultPivot;
    Vector3 m_betweenTouches;
    Vector3 m_prevCameraPosition, m_prevPivot;
    Vector2 m_prevScreenPoint;

    ServiceLink<IKuv> m_subscribedEditor;
    EventToken m_activeWindowToken;
    EventToken m_focusToken, m_modeToken, m_resetToken;
};

} // namespace fig::editor
