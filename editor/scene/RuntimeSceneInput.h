#pragma once
// RuntimeSceneInput: the desktop scene-view input. It turns mouse and keyboard into camera gestures
// of the window's RuntimeSceneComponent (Alt + primary button orbits, the middle button pans, the
// secondary button flies with the movement axes, E and Q; the wheel dollies towards the pivot, or
// towards the pointer while Alt is held), and, while no gesture runs and the pointer is over the
// window, into clicks, focusing (F, with left Shift everything), snapping to the grid (Shift+G) and
// select-all. SwapLRMB swaps the primary and secondary buttons.
//
// A gesture starts only with the pointer over the window and then runs, wherever the pointer goes,
// until its button or key is released or the active window changes. RuntimeTools::IsViewing is set
// while one runs.
//
// Lifecycle:
//   Start      the base step, then subscribes to the editor's ActiveWindowChanged (token kept).
//   OnDestroy  drops that subscription.
#include "editor/scene/RuntimeSelectionInput.h"
#include "platform/core/Event.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace fig::editor {

class RuntimeSceneComponent;

class RuntimeSceneInput : public RuntimeSelectionInput {
    FIG_OBJECT(RuntimeSceneInput, RuntimeSelectionInput)
public:
    RuntimeSceneInput() = default;

    KeyCode FocusKey = KeyCode::F;
    KeyCode FocusActiveKey = KeyCode::LeftShift;
    KeyCode SnapToGridKey = KeyCode::G;
    KeyCode SnapToGridKey2 = KeyCode::LeftShift;
    KeyCode RotateKey = KeyCode::LeftAlt;
    KeyCode RotateKey2 = KeyCode::RightAlt;
    KeyCode RotateKey3 = KeyCode::AltGr;
    KeyCode MoveDownKey = KeyCode::Q;
    KeyCode MoveUpKey = KeyCode::E;
    int PanButton = 2;
    float RotateXSensitivity = 5;
    float RotateYSensitivity = 5;
    float MoveZSensitivity = 1;
    float FreeMoveSensitivity = 1;
    float FreeZoomSensitivity = 1;
    float FreeRotateSensitivity = 5;
    bool SwapLRMB = false;

    bool BeginRotateImmediately() const { return m_beginRotateImmediately; }
    void SetBeginRotateImmediately(bool value) { m_beginRotateImmediately = value; }
    bool BeginFreeMoveImmediately() const { return m_beginFreeMoveImmediately; }
    void SetBeginFreeMoveImmediately(bool value) { m_beginFreeMoveImmediately = value; }

    // The orbit button is held.
    virtual bool AllowRotateAction();
    // A rotate key is held.
    virtual bool RotateAction();
    virtual bool PanAction();
    virtual bool FreeMoveAction();
    virtual bool FocusAction();
    virtual bool FocusActiveAction();
    virtual bool SnapToGridAction();
    // (pointer X, pointer Y).
    virtual Vector2 RotateAxes();
    virtual float ZoomAxis();
    // (Horizontal, Vertical, 0.5 up / -0.5 down / 0).
    virtual Vector3 MoveAxes();
    virtual void UpdateCursorState(bool isPointerOverEditorArea, bool pan, bool rotate, bool freeMove);

    // The component as the navigating scene component, or null.
    RuntimeSceneComponent* SceneComponent() const;

    bool IsRotating() const { return m_rotate; }
    bool IsPanning() const { return m_pan; }
    bool IsFreeMoving() const { return m_freeMove; }

    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    struct Gestures {
        bool rotate = false, pan = false, freeMove = false;
    };

    // The orbit button: the secondary one with SwapLRMB, else the primary one.
    int RotateButton() const { return SwapLRMB ? 1 : 0; }
    Gestures WantedGestures(const RuntimeSceneComponent& scene);
    void UpdateGestures(const Gestures& wanted, bool isPointerOver);
    void UpdateCursorOnChange(const Gestures& before, bool isPointerOver);
    void Act(RuntimeSceneComponent& scene, bool panStarted, bool isPointerOver);
    void Fly(RuntimeSceneComponent& scene, bool isPointerOver);
    void OrbitOrZoom(RuntimeSceneComponent& scene, bool isPointerOver);
    void IdleStep(RuntimeSceneComponent& scene);
    // The rotation that turns the camera's forward onto the pointer ray, in camera space.
    Quaternion TowardsPointer(const RuntimeSceneComponent& scene) const;
    void StopGestures();
    void OnActiveWindowChanged(RuntimeWindow* deactivated);

    bool m_beginRotateImmediately = true;
    bool m_beginFreeMoveImmediately = true;
    bool m_rotate = false, m_pan = false, m_freeMove = false;
    bool m_rotateActive = false, m_freeMoveActive = false;
    bool m_isActive = false;
    ServiceLink<IKuv> m_subscribedEditor;
    EventToken m_activeWindowChangedToken;
};

} // namespace fig::editor
