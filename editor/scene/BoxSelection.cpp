// Sections:
//   ---- Properties and picking
//   ---- Lifecycle
//   ---- Dragging
//   ---- Hit test

#include "editor/scene/BoxSelection.h"

#include "editor/core/IInput.h"
#include "editor/core/IKuv.h"
#include "editor/core/Pointer.h"
#include "editor/core/RuntimeWindow.h"
#include "editor/model/IRuntimeSelection.h"
#include "editor/model/RuntimeTools.h"
#include "editor/scene/BoxSelectionInput.h"
#include "editor/scene/ScreenBoxTests.h"
#include "platform/core/Destroy.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/math/GeometryUtility.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraFrustum.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace fig::editor {

// The registered names are separate from the member names, so renaming a member leaves the name it
// is registered under unchanged. m_methodOverride is not registered.
FIG_DEFINE_TYPE(BoxSelection, t) {
    t.Field("Graphics", &BoxSelection::m_graphics)
        .Field("m_canvas", &BoxSelection::m_canvas)
        .Field("ScreenSpaceMargin", &BoxSelection::m_screenSpaceMargin)
        .Field("UseCameraSpace", &BoxSelection::m_useCameraSpace)
        .Field("m_method", &BoxSelection::m_method);
}

namespace {

// Resource loaded by CreateRectangle when no sprite has been set.
constexpr const char* kSpriteName = "Ulm_BoxSelection";
// Compared with the diagonal of the rectangle's SizeDelta, so it is in canvas units rather than
// screen pixels.
constexpr float kThreshold = 25.0f;
constexpr int kCanvasSortingOrder = 2;
// In front of the near plane, so that the camera-space rectangle is not clipped.
constexpr float kPlaneOffset = 0.05f;

// Zero counts as positive, so a drag that is flat along one axis keeps a scale of 1 there instead
// of collapsing to 0.
float SignOf(float value) {
    return value < 0.0f ? -1.0f : 1.0f;
}

} // namespace

// ---- Properties and picking ------------------------------------------------------------------------

bool BoxSelection::IsThresholdPassed() const {
    // Judges the rectangle as Update last sized it, so it must be asked before the size is reset.
    // The limit itself does not pass: 15 by 20 has a diagonal of exactly 25 and fails, 20 by 20
    // has about 28.3 and passes. Without a rectangle the answer is false.
    const RectTransform* rect = m_rectTransform.Get();
    if (!rect) return false;
    const Vector2 size = rect->SizeDelta();
    return std::sqrt(size.x * size.x + size.y * size.y) > kThreshold;
}

BoxSelectionMethod BoxSelection::MethodOverride() const {
    // Vertex in m_methodOverride means "no override". With m_method at LooseFitting, an override
    // of BoundsCenter gives BoundsCenter, while an override of Vertex still gives LooseFitting.
    return m_methodOverride != BoxSelectionMethod::Vertex ? m_methodOverride : m_method;
}

fig::Sprite* BoxSelection::Graphics() const {
    return m_graphics.Get();
}

void BoxSelection::SetGraphics(fig::Sprite* sprite) {
    m_graphics = sprite;
    // Before CreateRectangle has run there is no image; the sprite is then only stored, and
    // CreateRectangle applies it.
    if (fig::Image* image = m_image.Get()) image->SetSprite(sprite);
}

std::vector<Ref<Renderer>> BoxSelection::Pick(const std::vector<Ref<Renderer>>& renderers,
                                              bool filterObjects) {
    // The renderer exists from the end of AwakeOverride until OnDestroyOverride. Outside that span
    // this and the other picking calls return empty results instead of failing.
    return m_selectionRenderer ? m_selectionRenderer->Pick(renderers, filterObjects)
                               : std::vector<Ref<Renderer>>();
}

std::vector<Ref<Renderer>> BoxSelection::Pick(const std::vector<Ref<Renderer>>& renderers,
                                              const Bounds& bounds, bool filterObjects) {
    return m_selectionRenderer ? m_selectionRenderer->Pick(renderers, bounds, filterObjects)
                               : std::vector<Ref<Renderer>>();
}

// First half of a pick in two steps: the caller keeps the returned image and hands it to one of
// the EndPick overloads.
SelectionPicker::IdImage BoxSelection::BeginPick(const std::vector<Ref<Renderer>>& renderers) {
    return m_selectionRenderer ? m_selectionRenderer->BeginPick(renderers) : SelectionPicker::IdImage();
}

std::vector<Ref<Renderer>> BoxSelection::EndPick(const SelectionPicker::IdImage& image,
                                                 const std::vector<Ref<Renderer>>& renderers) {
    return m_selectionRenderer ? m_selectionRenderer->EndPick(image, renderers)
                               : std::vector<Ref<Renderer>>();
}

std::vector<Ref<Renderer>> BoxSelection::EndPick(const SelectionPicker::IdImage& image,
                                                 const std::vector<Ref<Renderer>>& renderers,
                                                 const Bounds& bounds) {
    return m_selectionRenderer ? m_selectionRenderer->EndPick(image, renderers, bounds)
                               : std::vector<Ref<Renderer>>();
}

// ---- Lifecycle -------------------------------------------------------------------------------------

void BoxSelection::AwakeOverride() {
    if (RuntimeWindow* window = Window()) window->Container().RegisterFallback<IBoxSelection>(this);
    // The canvas has to exist before CreateRectangle, which reads its pivot for the anchors. A
    // canvas that is already assigned is used as it is, and this object is then not moved below
    // it.
    if (!m_canvas) CreateCanvas();
    SceneObject* canvasObject = m_canvas->GetSceneObject();
    if (!canvasObject->GetComponent<CanvasScaler>()) canvasObject->AddComponent<CanvasScaler>();
    canvasObject->GetComponent<CanvasScaler>()->SetReferencePixelsPerUnit(1.0f);
    if (!GetSceneObject()->GetComponent<BoxSelectionInput>())
        GetSceneObject()->AddComponent<BoxSelectionInput>();
    CreateRectangle();
    // The callback captures this component and forwards the renderer's filtering requests to the
    // component's own event, so the renderer must not outlive it; OnDestroyOverride drops it.
    m_selectionRenderer = std::make_unique<BoxSelectionRenderer>(
        Window(), [this](FilteringArgs& args) { RaiseFilteringFromPicker(args); });
}

void BoxSelection::CreateCanvas() {
    SceneObject* object = SceneObject::Create("BoxSelection", false);
    object->SetLayer(GetSceneObject()->Layer());
    // Takes over this object's present parent. This has to come before the object is moved below
    // the canvas further down, or the canvas would be given itself as parent.
    object->GetTransform()->SetParent(GetTransform()->Parent(), false);
    auto* canvas = object->AddComponent<fig::Canvas>();
    canvas->SetSortingOrder(kCanvasSortingOrder);
    Camera* camera = Window() ? Window()->Camera() : nullptr;
    // Camera space also needs a window camera; without one the canvas falls back to an overlay
    // even though m_useCameraSpace stays set.
    if (m_useCameraSpace && camera) {
        canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
        canvas->SetPlaneDistance(camera->NearClipPlane() + kPlaneOffset);
    } else {
        canvas->SetRenderMode(RenderMode::ScreenSpaceOverlay);
    }
    // Activated only after render mode, camera and sorting order are in place.
    object->SetActive(true);
    m_canvas = canvas;
    // Remembered apart from m_canvas so that OnDestroyOverride destroys only a canvas made here,
    // not one that was assigned from outside.
    m_createdCanvas = object;
    Transform* self = GetTransform();
    // The rectangle is drawn by this object's own image, so the object itself has to sit below the
    // canvas, with no rotation or offset left over from its former place.
    self->SetParent(object->GetTransform(), false);
    self->SetLocalRotation(Quaternion::Identity);
    self->SetLocalPosition(Vector3::Zero);
}

void BoxSelection::CreateRectangle() {
    SceneObject* self = GetSceneObject();
    auto* rect = self->GetComponent<RectTransform>();
    if (!rect) rect = self->AddComponent<RectTransform>();
    // Anchored at the canvas's pivot, the point canvas-local coordinates start from.
    const RectTransform* canvasRect = m_canvas->GetRectTransform();
    const Vector2 anchor = canvasRect ? canvasRect->Pivot() : Vector2(0.5f, 0.5f);
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    // With the pivot in the lower left corner the rectangle grows away from its anchored position,
    // which is the start point of the drag. SetRectangle's mirroring through negative scales
    // depends on this.
    rect->SetPivot(Vector2::Zero);
    rect->SetSizeDelta(Vector2::Zero);
    rect->SetAnchoredPosition(Vector2::Zero);
    m_rectTransform = rect;
    auto* image = self->GetComponent<fig::Image>();
    if (!image) image = self->AddComponent<fig::Image>();
    if (!m_graphics) m_graphics = Resources::Load<fig::Sprite>(kSpriteName);
    image->SetSprite(m_graphics.Get());
    image->SetType(ImageType::Sliced);
    // The rectangle lies under the pointer during a drag and must not catch UI raycasts meant for
    // what is behind it.
    image->SetRaycastTarget(false);
    m_image = image;
}

void BoxSelection::Start() {
    KuvComponent::Start();
    RuntimeWindow* window = Window();
    // Until this is set BeginSelect refuses to start, so no box can begin before Start has run or
    // in a window without a view root.
    m_windowRectTransform = window ? window->ViewRoot() : nullptr;
    const fig::Canvas* windowCanvas =
        m_windowRectTransform
            ? m_windowRectTransform->GetSceneObject()->GetComponentInParent<fig::Canvas>(true)
            : nullptr;
    // Stays null for an overlay canvas, whose world corners ClampedPointer then converts to screen
    // points without a camera.
    m_windowCanvasCamera = windowCanvas && !windowCanvas->IsOverlay() ? windowCanvas->WorldCamera() : nullptr;
}

void BoxSelection::OnWindowActivated() {
    if (fig::Canvas* canvas = m_canvas.Get()) canvas->SetEnabled(true);
}

void BoxSelection::OnWindowDeactivated() {
    if (fig::Canvas* canvas = m_canvas.Get()) canvas->SetEnabled(false);
    ReleaseActiveTool();
}

void BoxSelection::OnDestroyOverride() {
    if (RuntimeWindow* window = Window()) window->Container().UnregisterFallback<IBoxSelection>(this);
    ReleaseActiveTool();
    m_selectionRenderer.reset();
    // This object lives below the canvas it made, so the canvas goes at the end of the frame.
    if (SceneObject* canvas = m_createdCanvas.Get()) Destroy(canvas);
}

RuntimeTools* BoxSelection::Tools() const {
    IKuv* editor = Editor();
    return editor ? editor->Tools() : nullptr;
}

bool BoxSelection::IsActiveTool() const {
    const RuntimeTools* tools = Tools();
    // The const_cast only serves to build a Ref for the comparison; nothing is changed through it.
    return tools && tools->ActiveTool() == Ref<Object>(const_cast<BoxSelection*>(this));
}

void BoxSelection::ReleaseActiveTool() {
    // Clears the active tool only when it is this one, so callers may release at any time without
    // taking the slot from another tool.
    if (IsActiveTool()) Tools()->SetActiveTool(Ref<Object>());
}

// ---- Dragging --------------------------------------------------------------------------------------

Vector3 BoxSelection::PointerScreenPosition() const {
    IKuv* editor = Editor();
    IInput* input = editor ? editor->Input() : nullptr;
    return input ? input->GetPointerXY(0) : Vector3::Zero;
}

Vector2 BoxSelection::ClampedPointer() const {
    const Vector3 pointer = PointerScreenPosition();
    Vector2 point(pointer.x, pointer.y);
    const RectTransform* view = m_windowRectTransform.Get();
    if (!view) return point;
    std::array<Vector3, 4> corners;
    view->GetWorldCorners(corners);
    const Camera* camera = m_windowCanvasCamera.Get();
    const Vector2 low = RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
    // Corners 0 and 2 are opposite ones, lower left and upper right, which is enough to bound the
    // view on screen.
    const Vector2 high = RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
    const Vector2 margin = m_screenSpaceMargin;
    // The max keeps the upper limit from falling below the lower one, which std::clamp does not
    // allow. For a view from 0 to 30 with a margin of 20 the limits would be 20 and 10; they
    // become 20 and 20, so the point lands on 20.
    point.x = std::clamp(point.x, low.x + margin.x, std::max(low.x + margin.x, high.x - margin.x));
    point.y = std::clamp(point.y, low.y + margin.y, std::max(low.y + margin.y, high.y - margin.y));
    return point;
}

bool BoxSelection::GetPoint(Vector2& localPoint) const {
    const fig::Canvas* canvas = m_canvas.Get();
    const RectTransform* canvasRect = canvas ? canvas->GetRectTransform() : nullptr;
    if (!canvasRect) return false;
    Vector2 screen;
    // In camera space the point comes from the window's own pointer and is not clamped to the
    // view; otherwise it is the input's pointer held inside the margins.
    if (m_useCameraSpace) {
        Pointer* pointer = Window() ? Window()->GetPointer() : nullptr;
        if (!pointer) return false;
        screen = pointer->ScreenPoint();
    } else {
        screen = ClampedPointer();
    }
    // An overlay canvas is converted without a camera, the others with the camera they are drawn
    // by.
    const Camera* camera = canvas->IsOverlay() ? nullptr : canvas->WorldCamera();
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(*canvasRect, screen, camera, localPoint);
}

void BoxSelection::SetRectangle(Vector2 position, Vector2 size, Vector2 scale) {
    RectTransform* rect = m_rectTransform.Get();
    if (!rect) return;
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    rect->SetLocalScale(Vector3(scale.x, scale.y, 1.0f));
}

void BoxSelection::BeginSelect() {
    const RuntimeTools* tools = Tools();
    // Any active tool blocks a new box, including this one while its previous drag still holds the
    // slot.
    if ((tools && tools->ActiveTool()) || !m_windowRectTransform) return;
    if (!m_begin.Empty()) {
        BeginBoxSelectionArgs args;
        // Raised before any drag state is written, so a cancelled start leaves the previous start
        // point and rectangle as they were.
        m_begin(this, args);
        if (args.Cancel) return;
    }
    m_startMousePosition = PointerScreenPosition();
    IKuv* editor = Editor();
    // GetPoint comes first in the chain, so m_startPt can be updated even when a later condition,
    // such as the pointer being outside the window, rejects the drag.
    m_isDragging =
        GetPoint(m_startPt) && editor && editor->IsOpened() && Window() && Window()->IsPointerOver();
    SetRectangle(m_startPt, Vector2::Zero);
}

void BoxSelection::Update() {
    IKuv* editor = Editor();
    RuntimeTools* tools = Tools();
    if (!editor || !tools) return;
    const IRuntimeSelection* selection = editor->Selection();
    // Leaves the rectangle and the drag flag alone while selection is disabled or another tool is
    // active.
    if ((selection && !selection->Enabled()) || (tools->ActiveTool() && !IsActiveTool())) return;
    // Switching to view navigation or turning box selection off abandons the drag: with the flag
    // cleared, a later EndSelect does nothing and the selection is kept.
    if (tools->IsViewing() || !tools->IsBoxSelectionEnabled()) {
        ReleaseActiveTool();
        m_isDragging = false;
        SetRectangle(m_startPt, Vector2::Zero);
        return;
    }
    if (!m_isDragging) return;
    GetPoint(m_endPt);
    const Vector2 d(m_endPt.x - m_startPt.x, m_endPt.y - m_startPt.y);
    // The tool slot is claimed on the first update of a drag, not in BeginSelect.
    if (!IsActiveTool()) tools->SetActiveTool(Ref<Object>(this));
    // The size stays positive and the direction goes into the scale. From (100,100) to (40,130) d
    // is (-60,30), giving size (60,30) and scale (-1,1): the rectangle is mirrored to the left of
    // its start point.
    SetRectangle(m_startPt, Vector2(std::abs(d.x), std::abs(d.y)), Vector2(SignOf(d.x), SignOf(d.y)));
}

void BoxSelection::EndSelect() {
    if (!m_isDragging) return;
    m_isDragging = false;
    // Has to run before the rectangle is reset, because both the threshold and the bounds read its
    // size. The tool is released last, so listeners called from the hit test still find it held.
    HitTest();
    SetRectangle(m_startPt, Vector2::Zero);
    ReleaseActiveTool();
}

// ---- Hit test --------------------------------------------------------------------------------------

void BoxSelection::HitTest() {
    // A press that hardly moved ends here, leaving the selection untouched and raising no event.
    if (!IsThresholdPassed()) return;
    const Vector3 pointer = PointerScreenPosition();
    const Vector3 center = (m_startMousePosition + pointer) * 0.5f;
    const Vector2 size = m_rectTransform->SizeDelta();
    m_selectionBounds = Bounds(Vector3(center.x, center.y, 0.0f), Vector3(size.x, size.y, 0.0f));
    std::vector<Ref<SceneObject>> selected = ObjectsInside(m_selectionBounds);
    // Listeners replace the default: once there is one, the editor's selection is not set here and
    // applying the result is up to the listener. An empty result is passed on too, so a box over
    // nothing empties the selection in the default case.
    if (!m_selection.Empty()) {
        m_selection(this, BoxSelectionArgs{std::move(selected)});
        return;
    }
    IKuv* editor = Editor();
    if (IRuntimeSelection* selection = editor ? editor->Selection() : nullptr)
        selection->SetObjects(std::vector<Ref<Object>>(selected.begin(), selected.end()));
}

std::vector<Ref<SceneObject>> BoxSelection::ObjectsInside(const Bounds& screenBounds) {
    // Holds the objects accepted during this one test. AddFiltered uses it to avoid duplicates and
    // PassesObjectTest to skip vertex work, so entries left from an earlier box would hide objects
    // from this one.
    m_inResult.clear();
    std::vector<Ref<SceneObject>> selected;
    const Camera* camera = Window() ? Window()->Camera() : nullptr;
    if (!camera) return selected;
    // This method judges all candidates together in the renderer, while the others test one
    // renderer at a time in TestRenderers.
    if (MethodOverride() == BoxSelectionMethod::PixelPerfectDepthTest) {
        if (!m_selectionRenderer) return selected;
        std::vector<Ref<Renderer>> candidates;
        for (Renderer* r : Renderer::AllEnabled())
            candidates.emplace_back(r);
        for (const Ref<Renderer>& r : m_selectionRenderer->PixelPerfectDepthTest(candidates, screenBounds))
            if (r) AddFiltered(r->GetSceneObject(), selected);
        return selected;
    }
    TestRenderers(*camera, screenBounds, selected);
    return selected;
}

void BoxSelection::TestRenderers(const Camera& camera, const Bounds& screenBounds,
                                 std::vector<Ref<SceneObject>>& out) {
    FrustumPlanes planes;
    if (!CalculateFrustumPlanes(camera, planes)) return;
    const ScreenProjector projector = ScreenProjector::Of(camera);
    const Vector3 lo = screenBounds.Min(), hi = screenBounds.Max();
    const ScreenBox box{Vector2(lo.x, lo.y), Vector2(hi.x, hi.y)};
    const BoxSelectionMethod method = MethodOverride();
    // A filter listener may enable or disable renderers: walk a copy.
    const std::vector<Renderer*> renderers = Renderer::AllEnabled();
    // Refs instead of raw pointers, so that a renderer destroyed by a listener during the walk
    // reads as null and is skipped.
    std::vector<Ref<Renderer>> links(renderers.begin(), renderers.end());
    for (const Ref<Renderer>& link : links) {
        Renderer* renderer = link.Get();
        // Bounds outside the camera's frustum are rejected before any projection or vertex work.
        if (!renderer || !GeometryUtility::TestPlanesAABB(planes, renderer->WorldBounds())) continue;
        if (PassesObjectTest(method, *renderer, projector, box)) AddFiltered(renderer->GetSceneObject(), out);
    }
}

bool BoxSelection::PassesObjectTest(BoxSelectionMethod method, Renderer& renderer,
                                    const ScreenProjector& projector, const ScreenBox& box) {
    switch (method) {
    case BoxSelectionMethod::LooseFitting:
        return LooselyFits(projector, renderer.WorldBounds(), box);
    case BoxSelectionMethod::BoundsCenter:
        return PointInside(projector, renderer.WorldBounds().center, box);
    case BoxSelectionMethod::TansformCenter:
        return PointInside(projector, renderer.GetTransform()->Position(), box);
    case BoxSelectionMethod::Vertex:
        break;
    // ObjectsInside handles this method before it gets here; the case only completes the switch.
    case BoxSelectionMethod::PixelPerfectDepthTest:
        return false;
    }
    // From here on the method is Vertex. The bounds test comes first because walking, and for
    // skinned meshes baking, the vertices costs far more.
    if (!LooselyFits(projector, renderer.WorldBounds(), box)) return false;
    SceneObject* object = renderer.GetSceneObject();
    // Another renderer of the same object has already been accepted. AddFiltered will ignore the
    // repeat, so its vertices need no test.
    if (m_inResult.contains(object)) return true;
    const Transform& transform = *renderer.GetTransform();
    if (const auto* filter = object->GetComponent<MeshFilter>(); filter && filter->SharedMesh())
        return AnyPointInside(projector, transform.LocalToWorldMatrix(), filter->SharedMesh()->Vertices(),
                              box);
    if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
        skinned && skinned->SharedMesh()) {
        // One mesh is kept and baked over for each skinned renderer, so its contents are valid
        // only until the next bake.
        if (!m_bakedMesh) m_bakedMesh = std::make_unique<Mesh>();
        skinned->BakeMesh(*m_bakedMesh);
        // Built from local position and rotation with a scale of one, so the renderer's own scale
        // is left out while those of its parents still apply through the parent matrix.
        Matrix4x4 matrix = Matrix4x4::TRS(transform.LocalPosition(), transform.LocalRotation(), Vector3::One);
        if (const Transform* parent = transform.Parent()) matrix = parent->LocalToWorldMatrix() * matrix;
        return AnyPointInside(projector, matrix, m_bakedMesh->Vertices(), box);
    }
    // Without a shared mesh from a filter or a skinned renderer there are no vertices to test, so
    // the renderer does not pass.
    return false;
}

void BoxSelection::AddFiltered(SceneObject* object, std::vector<Ref<SceneObject>>& out) {
    // An object with several renderers is offered once it passes for any of them, but listed once.
    // Only accepted objects are remembered, so one that a listener cancelled is offered again for
    // its next renderer.
    if (!object || m_inResult.contains(object)) return;
    if (!m_filtering.Empty()) {
        m_filteringArgs.SetObject(object);
        m_filtering(this, m_filteringArgs);
        // Read before Reset, which readies the shared args for the next object.
        const bool cancelled = m_filteringArgs.Cancel();
        m_filteringArgs.Reset();
        if (cancelled) return;
    }
    m_inResult.insert(object);
    out.emplace_back(object);
}

void BoxSelection::RaiseFilteringFromPicker(FilteringArgs& args) {
    // Passes on the caller's args rather than m_filteringArgs, so a listener's answer reaches the
    // renderer that asked.
    m_filtering(this, args);
}

} // namespace fig::editor
