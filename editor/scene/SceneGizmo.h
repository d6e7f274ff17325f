#pragma once
// SceneGizmo: the orientation widget in a corner of the scene window: three colour-coded axis pairs
// about a centre box, turned with the scene camera. Clicking an axis swings the scene camera about
// Pivot to look along it (0.4 s, ease-out cubic, keeping its distance); clicking the centre box, or
// the projection button, switches the scene camera between perspective and orthographic. Axis pairs
// seen nearly end-on fade out and cannot be clicked. The widget is drawn by this object's own camera
// into a render texture of Size x SceneGizmoScale pixels, which a quad in front of the scene camera
// shows at Anchor (top right by default).
//
// Lifecycle:
//   Awake      makes sure the drawing component exists, defaults Pivot to this transform, makes the
//              hit boxes (object "Colliders", disabled), a KuvCamera on this object's camera and the
//              output quad "SceneGizmoOutput" under the scene camera, lays out, snaps the alphas,
//              makes a value-animation runner "Run" when none exists, follows the projection button
//              and adds a SceneGizmoInput when missing.
//   Start      matches the scene camera's projection, enables the drawing (Init), redraws twice more.
//   OnEnable   (once started) Init: an IKuvCamera at AfterImageEffects on the window's drawing camera
//              whose renderers cache holds the output quad; shows the projection button.
//   Update     keeps layout and rotation in step with the scene camera, fades the axis pairs, and
//              while the pointer is over the widget hit-tests it and holds the active tool.
//   OnDisable  destroys that IKuvCamera and hides the projection button.
//   OnDestroy  releases the active tool and destroys what it made.
// The widget is re-recorded only when the camera turned, the layout or an alpha changed, a
// projection switch happened or the pointer is over it; the render texture is replaced only by a
// layout change. Main thread only.
#include <array>
#include <memory>

#include "editor/core/KuvComponent.h"
#include "editor/core/ServiceLink.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderTexture.h"

namespace fig {
class BoxCollider;
class Button;
class Camera;
class SceneObject;
class Transform;
} // namespace fig

namespace fig::editor {

class IKuvCamera;
class IRenderPipelineCameraUtility;
class KuvCamera;
class RuntimeHandlesComponent;
class ValueAnimator;

class SceneGizmo : public KuvComponent {
    FIG_OBJECT(SceneGizmo, KuvComponent)
public:
    static constexpr float kSwingDuration = 0.4f;
    // The widget sits this far in front of the gizmo camera.
    static constexpr float kGizmoDistance = 5.0f;
    // |view direction . axis| above which an axis pair fades out.
    static constexpr float kEndOnDot = 0.9f;
    // Hit boxes, in the order of m_colliders.
    enum class HitBox { Centre, Up, Down, Right, Left, Forward, Backward };
    static constexpr size_t kHitBoxCount = 7;

    SceneGizmo();
    ~SceneGizmo() override;

    // ---- Settings ----------------------------------------------------------------------------------

    Button* BtnProjection() const;
    void SetBtnProjection(Button* button);
    Transform* Pivot() const;
    void SetPivot(Transform* pivot);
    Vector2 Size() const { return m_size; }
    void SetSize(Vector2 size) { m_size = size; }
    Vector2 PivotPoint() const { return m_pivotPoint; }
    void SetPivotPoint(Vector2 point) { m_pivotPoint = point; }
    Vector2 Anchor() const { return m_anchor; }
    void SetAnchor(Vector2 anchor) { m_anchor = anchor; }
    Vector3 Up() const { return m_up; }
    void SetUp(Vector3 up) { m_up = up; }
    RuntimeHandlesComponent* Appearance() const;
    void SetAppearance(RuntimeHandlesComponent* appearance);

    // ---- Events and state --------------------------------------------------------------------------

    // Raised at the start and at the end of a swing, and after a projection switch.
    Event<>& OrientationChanging() { return m_orientationChanging; }
    Event<>& OrientationChanged() { return m_orientationChanged; }
    Event<>& ProjectionChanged() { return m_projectionChangedEvent; }

    // The gizmo camera's projection. Writing switches both cameras, sets the button's caption
    // ("Ortho" / "Persp") and raises ProjectionChanged.
    bool IsOrthographic() const;
    void SetIsOrthographic(bool value);
    const Color& TextColor() const { return m_textColor; }
    // Stores the colour of the axis letters and of the button's caption.
    void SetTextColor(const Color& color) { m_textColor = color; }
    // Applies the stored colour to the button's caption and redraws.
    void SetTextColor();

    // The part under the pointer: zero (none), (1, 1, 1) (centre box) or a unit axis.
    Vector3 SelectedAxis() const { return m_selectedAxis; }
    float XAlpha() const { return m_xAlpha; }
    float YAlpha() const { return m_yAlpha; }
    float ZAlpha() const { return m_zAlpha; }
    bool IsSwinging() const { return m_isSwinging; }
    fig::Camera* GizmoCamera() const;
    RenderTexture* Texture() const { return m_renderTexture.get(); }
    SceneObject* Output() const;
    BoxCollider* Collider(HitBox box) const;
    Vector3 GizmoPosition() const { return m_gizmoPosition; }

    // ---- Operations --------------------------------------------------------------------------------

    // The widget's pixel rectangle in the scene window (SceneGizmoScale applied).
    Rect ViewRect() const;
    // A screen point as a point of the widget (the gizmo camera's pixels).
    Vector2 ScreenPointToViewPoint(Vector2 screenPoint) const;
    // Acts on the selected part: the centre box switches the projection, an axis starts a swing to
    // look along its opposite. Nothing without a selection.
    void Click();
    // Swings the scene camera about Pivot to look along `axis`, aborting a running swing.
    void ChangeOrientation(const Vector3& axis);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    void AwakeOverride() override;
    void OnDestroyOverride() override;
    void OnWindowDeactivated() override;

private:
    fig::Camera* SceneCamera() const;
    float GizmoScale() const;
    void CreateColliders();
    void CreateOutput();
    void SetupGizmoCamera();
    void FindRunner();
    void Init();
    void Cleanup();
    void UpdateLayout();
    void InitColliders();
    void EnableColliders();
    void DisableColliders();
    bool Sync();
    bool UpdateAlphas(float delta);
    static bool UpdateAlpha(float& alpha, const Vector3& forward, const Vector3& axis, float delta);
    void SnapAlphas();
    void Redraw();
    void HitTest();
    void Select(const Vector3& axis);
    void ReleaseActiveTool();
    void OnCommandBufferRefresh(IKuvCamera* camera);
    void OnProjectionButtonClick();
    void OnPostProcessingEnabled(fig::Camera* camera, bool enabled);
    void SetCaption(bool orthographic);
    void OnSwingStep(float t, Quaternion from, Quaternion to, Vector3 pivot, float distance);
    void OnSwingDone();

    // Settings.
    Ref<Button> m_btnProjection;
    Ref<Transform> m_pivot;
    Vector2 m_size{96, 96};
    Vector2 m_pivotPoint{1, 0};
    Vector2 m_anchor{1, 0};
    Vector3 m_up{0, 1, 0};
    Ref<RuntimeHandlesComponent> m_appearance;
    Event<> m_orientationChanging, m_orientationChanged, m_projectionChangedEvent;

    // The last layout.
    float m_scale = 0;
    Rect m_cameraPixelRect;
    float m_aspect = 0;
    float m_screenHeight = 0, m_screenWidth = 0;

    Ref<fig::Camera> m_camera;
    std::array<MaterialPropertyBlock, 6> m_propertyBlocks;
    float m_xAlpha = 1, m_yAlpha = 1, m_zAlpha = 1;
    float m_animationDuration = 0.2f;
    bool m_mouseOver = false;
    Vector3 m_selectedAxis;
    Ref<SceneObject> m_collidersGO;
    std::array<Ref<BoxCollider>, kHitBoxCount> m_colliders;
    Vector3 m_gizmoPosition;

    // The swing: aborting one bumps the id, so that the steps of the old one do nothing.
    Ref<ValueAnimator> m_runner;
    unsigned m_swingId = 0;
    bool m_isSwinging = false;

    bool m_projectionChanged = false;
    int m_pendingRedraws = 0;
    Color m_textColor = Color::White;
    std::unique_ptr<Material> m_material;
    std::unique_ptr<Mesh> m_outputMesh;
    Ref<SceneObject> m_output;
    std::unique_ptr<RenderTexture> m_renderTexture;
    ServiceLink<IKuvCamera> m_kuvCamera;
    Ref<KuvCamera> m_kuvGizmoCamera;
    EventToken m_gizmoRefreshToken, m_buttonToken, m_postProcessingToken;
    ServiceLink<IRenderPipelineCameraUtility> m_cameraUtility;
};

} // namespace fig::editor
