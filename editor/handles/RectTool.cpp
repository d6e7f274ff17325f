/*
 * Moves or resizes the targets through a rectangle drawn on one face plane of their bounds, with
 * four corners, four edges and a centre point to grab. A rebuild measures the bounds, places two
 * child renderers, picks the plane that faces the camera most and fills the meshes; hovering then
 * selects a point or an edge. A drag records reference values at its start and computes each frame
 * from those, so rounding and snapping do not pile up. Meanwhile the other enabled tools, found
 * through the shared list s_connectedTools, copy the bounds, and the drop makes them measure the
 * targets again.
 */
#include "editor/handles/RectTool.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "editor/core/CameraLayerSettings.h"
#include "editor/core/IKuv.h"
#include "editor/core/Pointer.h"
#include "editor/core/RuntimeWindow.h"
#include "editor/graphics/GraphicsUtility.h"
#include "editor/core/IKuvCamera.h"
#include "editor/graphics/IRenderersCache.h"
#include "editor/graphics/RuntimeHandlesComponent.h"
#include "editor/graphics/WideLines.h"
#include "editor/model/ExposeToEditor.h"
#include "editor/model/RuntimeTools.h"
#include "editor/utils/UnitsConverter.h"
#include "platform/core/Destroy.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/SystemInfo.h"
#include "platform/ui/RectTransform.h"

namespace fig::editor {

FIG_DEFINE_TYPE(RectTool, t) {
    t.Field("GridSize", &RectTool::GridSize);
    t.Field("m_txtSize1", &RectTool::TxtSize1);
    t.Field("m_txtSize2", &RectTool::TxtSize2);
    t.Field("m_metric", &RectTool::m_metric);
}

namespace Geo = RectToolGeometry;

namespace {

// Ratio of the points' material scale to that of the lines: with a handle scale of 2 the lines get
// 2 and the points 9.
constexpr float k_PointsScale = 4.5f;
// Screen distance before the selection margin is applied. SelectPointOrEdge squares the product,
// so a margin of 1 passes 400 to the pickers.
constexpr float k_PickRadius = 20.0f;
// A locked plane still weighs a little, so that some plane is always chosen.
constexpr float k_LockedPlaneWeight = 0.1f;
// Corners are 0 to 3 and the centre is 4. The drag code relies on this order to tell a resize from
// a move.
constexpr std::array<int, 5> k_PointIndexes{0, 1, 2, 3, 4};

// Exact comparison without tolerance: a flat box such as (1, 0, 1) is not zero and can still be
// edited.
bool IsZero(const Vector3& v) { return v.x == 0 && v.y == 0 && v.z == 0; }

// The world box round the rectangle's four corners.
Bounds RectBounds(const RectTransform& rect) {
    std::array<Vector3, 4> corners;
    rect.GetWorldCorners(corners);
    // Starts as an empty box on the first corner, so the world origin is not drawn into the
    // result.
    Bounds bounds(corners[0], Vector3::Zero);
    for (const Vector3& corner : corners) bounds.Encapsulate(corner);
    return bounds;
}

} // namespace

// ---- Lifecycle ---------------------------------------------------------------------------------

// The children come first: the base step writes the targets, which rebuilds the meshes.
void RectTool::AwakeOverride() {
    // Must run before the base step, because the mesh build that step triggers reads the colour
    // arrays filled here.
    ResetColors();
    m_linesRenderer = MakeChild("Lines", m_linesMesh, m_linesMaterial, "Corvix/Mirrane/LineBillboard", 1);
    m_pointsRenderer = MakeChild("Points", m_pointsMesh, m_pointsMaterial, "Hidden/Tolvek/PointBillboard", k_PointsScale);
    BaseHandle::AwakeOverride();
}

// The tool owns the mesh and the material through the two unique_ptr parameters, while the child's
// components only refer to them. The layer is the runtime graphics layer plus the window's index,
// so window 2 uses the base layer plus 2. The child is activated last, once its components are
// complete.
Ref<MeshRenderer> RectTool::MakeChild(const char* name, std::unique_ptr<Mesh>& mesh,
                                      std::unique_ptr<Material>& material, const char* shader, float scale) {
    SceneObject* child = SceneObject::Create(name, false);
    child->GetTransform()->SetParent(GetTransform(), false);
    const IKuv* editor = Editor();
    const RuntimeWindow* window = Window();
    if (editor) child->SetLayer(editor->GetCameraLayerSettings().RuntimeGraphicsLayer + (window ? window->Index() : 0));
    mesh = std::make_unique<Mesh>();
    mesh->SetName(std::string(name));
    material = std::make_unique<Material>(Shader::Find(shader));
    material->SetFloat("_Scale", scale);
    material->SetColor("_Color", Color::White);
    material->SetFloat("_HandleZTest", 8);
    child->AddComponent<MeshFilter>()->SetSharedMesh(Ref<Mesh>(mesh.get()));
    auto* renderer = child->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(material.get());
    child->SetActive(true);
    return Ref<MeshRenderer>(renderer);
}

// Only the child objects are destroyed explicitly; their meshes and materials are released with
// the tool's own members.
void RectTool::OnDestroyOverride() {
    for (const Ref<MeshRenderer>& renderer : {m_linesRenderer, m_pointsRenderer})
        if (renderer) Destroy(renderer->GetSceneObject());
    BaseHandle::OnDestroyOverride();
}

void RectTool::OnEnableOverride() {
    BaseHandle::OnEnableOverride();
    RecalculateBoundsAndRebuild();
    s_connectedTools.emplace_back(this);
    AddRenderersToCache();
}

void RectTool::OnDisableOverride() {
    BaseHandle::OnDisableOverride();
    // Entries whose tool is already gone are dropped together with this one, so the shared list
    // does not gather dead references.
    std::erase_if(s_connectedTools, [this](const Ref<RectTool>& t) { return !t || t.Get() == this; });
    RemoveRenderersFromCache();
}

void RectTool::OnStartOverride() {
    BaseHandle::OnStartOverride();
    AddRenderersToCache();
}

std::vector<Renderer*> RectTool::ChildRenderers() const {
    std::vector<Renderer*> renderers;
    for (const Ref<MeshRenderer>& renderer : {m_linesRenderer, m_pointsRenderer})
        if (renderer) renderers.push_back(renderer.Get());
    return renderers;
}

void RectTool::AddRenderersToCache() {
    IKuvCamera* camera = KuvCamera();
    IRenderersCache* cache = camera ? camera->RenderersCache() : nullptr;
    if (cache) {
        const std::vector<Renderer*> renderers = ChildRenderers();
        cache->Add(renderers, false, true);
        cache->Refresh();
    }
    // The scale is applied even when there is no camera cache. The labels are scaled only if both
    // are assigned.
    const float scale = Appearance ? Appearance->HandleScale() : 1.0f;
    if (TxtSize1 && TxtSize2)
        for (const Ref<TextLabel>& label : {TxtSize1, TxtSize2}) label->GetTransform()->SetLocalScale(Vector3(scale, scale, scale));
    m_linesMaterial->SetFloat("_Scale", scale);
    m_pointsMaterial->SetFloat("_Scale", scale * k_PointsScale);
}

void RectTool::RemoveRenderersFromCache() {
    IKuvCamera* camera = KuvCamera();
    IRenderersCache* cache = camera ? camera->RenderersCache() : nullptr;
    if (!cache) return;
    const std::vector<Renderer*> renderers = ChildRenderers();
    cache->Remove(renderers);
    cache->Refresh();
}

// ---- Targets and bounds ------------------------------------------------------------------------

Vector3 RectTool::GetCommonCenterPosition() const {
    // m_bounds is kept in the space of the points child, so its centre has to pass through that
    // transform to become a world position.
    const Transform* points = PointsTransform();
    return points ? points->TransformPoint(m_bounds.center) : m_bounds.center;
}

void RectTool::Refresh() {
    BaseHandle::Refresh();
    RecalculateBoundsAndRebuild();
}

void RectTool::OnTargetsInternalChanged() {
    RecalculateBoundsAndRebuild();
    m_isInRectTransformMode = IsInRectTransformMode();
}

// The emptiness test matters because all_of is true for an empty list. When the mode is on,
// GetAxis stays on the XY plane whatever the camera does.
bool RectTool::IsInRectTransformMode() const {
    const TransformList& targets = ActiveRealTargets();
    return !targets.empty() && std::all_of(targets.begin(), targets.end(), [](const Ref<Transform>& t) {
        return t && dynamic_cast<const RectTransform*>(t.Get());
    });
}

Transform* RectTool::LinesTransform() const { return m_linesRenderer ? m_linesRenderer->GetTransform() : nullptr; }
Transform* RectTool::PointsTransform() const { return m_pointsRenderer ? m_pointsRenderer->GetTransform() : nullptr; }

// Works in one of two spaces. A single exposed target gives its own local bounds, and the children
// take over its pose and scale. For several targets, or one without ExposeToEditor, the bounds are
// gathered in world space and the pose stays at the identity set here. The fields and label texts
// are reset first, so an early return leaves no values of an earlier selection in them.
void RectTool::RecalculateBoundsAndRebuild() {
    m_rotation = Quaternion::Identity;
    m_position = Vector3::Zero;
    m_localScale = Vector3::One;
    m_bounds = Bounds();
    for (const Ref<TextLabel>& label : {TxtSize1, TxtSize2})
        if (label) label->SetText("");
    if (RealTargets().empty()) return;
    const TransformList& active = ActiveRealTargets();
    const ExposeToEditor* exposed =
        active.size() == 1 && active.front() ? active.front()->GetComponent<ExposeToEditor>() : nullptr;
    if (exposed) {
        const Transform& target = *active.front();
        m_bounds = exposed->Bounds();
        m_position = target.Position();
        m_rotation = target.Rotation();
        m_localScale = target.LossyScale();
        // Only a box without size in all three directions stops here; a flat one goes on.
        if (IsZero(m_bounds.extents)) return ClearMeshes();
    } else if (!GatherWorldBounds(m_bounds)) {
        return ClearMeshes();
    }
    if (!m_linesRenderer && !m_pointsRenderer) return;
    // The order matters: GetAxis reads the position and directions of the lines child placed here,
    // and BuildMeshes draws the plane that GetAxis chose.
    PlaceMeshes();
    m_currentAxis = GetAxis(m_currentDot);
    BuildMeshes();
    const IKuv* editor = Editor();
    const RuntimeWindow* window = Window();
    const int layer = (editor ? editor->GetCameraLayerSettings().RuntimeGraphicsLayer : 0) + (window ? window->Index() : 0);
    for (const Ref<TextLabel>& label : {TxtSize1, TxtSize2})
        if (label) label->SetLayer(layer);
    UpdateText();
    UpdateFontSize();
}

// The first box replaces the output and later ones extend it, so the default box at the origin
// never counts. A rect transform adds its corners as well, which gives it bounds even without a
// renderer. False means that nothing was found and the output is unchanged.
bool RectTool::GatherWorldBounds(Bounds& bounds) const {
    bool any = false;
    const auto add = [&](const Bounds& b) {
        if (!any) bounds = b;
        else bounds.Encapsulate(b);
        any = true;
    };
    for (const Ref<Transform>& target : ActiveRealTargets()) {
        if (!target) continue;
        for (const Renderer* renderer : target->GetSceneObject()->GetComponentsInChildren<Renderer>(false))
            add(renderer->WorldBounds());
        if (const auto* rect = dynamic_cast<const RectTransform*>(target.Get())) add(RectBounds(*rect));
    }
    return any;
}

void RectTool::PlaceMeshes() {
    for (Transform* t : {LinesTransform(), PointsTransform()}) {
        if (!t) continue;
        t->SetPositionAndRotation(m_position, m_rotation);
        t->SetLocalScale(m_localScale);
    }
}

void RectTool::ClearMeshes() {
    m_linesMesh->Clear();
    m_pointsMesh->Clear();
}

// Redraws from the given box without measuring the targets, so a resize in progress keeps its
// computed bounds. The pose and the plane are left as they are.
void RectTool::SetBounds(const Bounds& bounds) {
    m_bounds = bounds;
    BuildMeshes();
    UpdateText();
}

// ---- Labels ------------------------------------------------------------------------------------

void RectTool::SetMetric(bool value) {
    if (m_metric == value) return;
    m_metric = value;
    UpdateText();
}

// Metric text has two decimals, so 1.5 becomes "1.50". Text too long for the buffer is cut by
// snprintf rather than written past its end.
std::string RectTool::LabelText(float value) const {
    if (!m_metric) return UnitsConverter::MetersToFeetInches(value);
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", double(value));
    return text;
}

void RectTool::UpdateText() {
    const Transform* points = PointsTransform();
    if (!points || (!TxtSize1 && !TxtSize2)) return;
    const bool hidden = IsLocked(m_currentAxis);
    for (const Ref<TextLabel>& label : {TxtSize1, TxtSize2})
        if (label) label->GetSceneObject()->SetActive(!hidden);
    if (hidden) return;
    const Geo::Points p = Geo::GetVertices(m_currentAxis, m_bounds);
    // The bounds are unscaled, so the scale is multiplied in for display: a width of 2 at scale 3
    // is shown as 6.
    const Vector3 size = Vector3::Scale(m_bounds.Size(), m_localScale);
    // A positive dot means the view runs along the plane's normal, a negative one against it. Each
    // label has one rotation for either side.
    const bool positive = m_currentDot > 0;
    struct Placement {
        float value;
        Vector3 at;
        Quaternion rotation;
    };
    Placement width{}, height{};
    switch (m_currentAxis) {
    case RuntimeHandleAxis::XZ:
        width = {size.x, (p[0] + p[1]) / 2.0f, positive ? Quaternion::Euler(270, 0, 180) : Quaternion::Euler(90, 0, 0)};
        height = {size.z, (p[1] + p[2]) / 2.0f, Quaternion::Euler(positive ? 270.0f : 90.0f, 0, 90)};
        break;
    // This plane takes its second label from edge 0-3, where the other two use edge 1-2. The sizes
    // paired with the edges depend on the corner order of GetVertices, so a change there must be
    // matched here.
    case RuntimeHandleAxis::YZ:
        width = {size.y, (p[0] + p[1]) / 2.0f, Quaternion::Euler(positive ? 180.0f : 0.0f, -90, -90)};
        height = {size.z, (p[0] + p[3]) / 2.0f, Quaternion::Euler(0, positive ? -270.0f : -90.0f, 0)};
        break;
    default:
        width = {size.x, (p[0] + p[1]) / 2.0f, positive ? Quaternion::Identity : Quaternion::Euler(0, 180, 0)};
        height = {size.y, (p[1] + p[2]) / 2.0f, Quaternion::Euler(positive ? 0.0f : 180.0f, 0, 90)};
        break;
    }
    const auto place = [&](TextLabel* label, const Placement& placement) {
        if (!label) return;
        label->GetTransform()->SetPosition(points->TransformPoint(placement.at));
        label->GetTransform()->SetLocalRotation(m_rotation * placement.rotation);
        label->SetText(LabelText(placement.value));
    };
    place(TxtSize1.Get(), width);
    place(TxtSize2.Get(), height);
}

void RectTool::LateUpdate() {
    BaseHandle::LateUpdate();
    // The size depends on the label's place relative to the camera, and the camera can move
    // without any rebuild, hence the update every frame.
    UpdateFontSize();
}

void RectTool::UpdateFontSize() {
    const RuntimeWindow* window = Window();
    const Camera* camera = window ? window->Camera() : nullptr;
    if (!camera) return;
    for (const Ref<TextLabel>& label : {TxtSize1, TxtSize2})
        if (label) label->SetFontSize(GraphicsUtility::GetScreenScale(label->GetTransform()->Position(), *camera) * 1.7f);
}

// ---- Plane and meshes --------------------------------------------------------------------------

bool RectTool::IsLocked(RuntimeHandleAxis plane) const {
    // Without a lock object nothing is locked, and a value other than the three planes counts as
    // unlocked.
    const LockObject* lock = SharedLockObject().get();
    if (!lock) return false;
    switch (plane) {
    case RuntimeHandleAxis::XY: return lock->RectXY();
    case RuntimeHandleAxis::XZ: return lock->RectXZ();
    case RuntimeHandleAxis::YZ: return lock->RectYZ();
    default: return false;
    }
}

// Chooses the plane whose normal is most nearly parallel to the view. With dots of 0.6 forward,
// 0.8 up and 0 right, XZ wins and dot becomes 0.8; if XZ is locked it weighs only 0.1 and XY wins
// with 0.6. Without a camera or lines child the result is XY with a dot of 1.
RuntimeHandleAxis RectTool::GetAxis(float& dot) const {
    dot = 1;
    const RuntimeWindow* window = Window();
    const Camera* camera = window ? window->Camera() : nullptr;
    const Transform* lines = LinesTransform();
    if (m_isInRectTransformMode || !camera || !lines) return RuntimeHandleAxis::XY;
    const Transform& cam = *camera->GetTransform();
    // Orthographic view rays are parallel, so the camera's direction serves everywhere; in
    // perspective the direction depends on where the tool stands.
    const Vector3 view = camera->Orthographic() ? cam.Forward() : (lines->Position() - cam.Position()).Normalized();
    const float dF = Vector3::Dot(view, lines->Forward());
    const float dU = Vector3::Dot(view, lines->Up());
    const float dR = Vector3::Dot(view, lines->Right());
    const auto weight = [this](RuntimeHandleAxis plane, float d) {
        return IsLocked(plane) ? k_LockedPlaneWeight : std::fabs(d);
    };
    const float xy = weight(RuntimeHandleAxis::XY, dF), xz = weight(RuntimeHandleAxis::XZ, dU),
                yz = weight(RuntimeHandleAxis::YZ, dR);
    // The comma operator first stores the signed dot, then yields the plane. Ties go to XY, then
    // XZ, so with all three locked the answer is XY.
    if (xy >= xz && xy >= yz) return dot = dF, RuntimeHandleAxis::XY;
    if (xz >= yz && xz >= xy) return dot = dU, RuntimeHandleAxis::XZ;
    return dot = dR, RuntimeHandleAxis::YZ;
}

// A plane takes the colour of the axis perpendicular to it, so XZ is drawn in the Y colour.
Color RectTool::PlaneColor() const {
    const UlmColors colors = Appearance ? Appearance->Colors() : UlmColors();
    switch (m_currentAxis) {
    case RuntimeHandleAxis::XZ: return colors.YColor;
    case RuntimeHandleAxis::YZ: return colors.XColor;
    default: return colors.ZColor;
    }
}

void RectTool::ResetColors() {
    const Color color = PlaneColor();
    m_pointColors.fill(color);
    m_edgeColors.fill(color);
}

void RectTool::BuildMeshes() {
    // Clearing also switches off picking, since SelectPointOrEdge gives up when the points mesh
    // has no vertices.
    if (IsLocked(m_currentAxis)) return ClearMeshes();
    const Geo::Points points = Geo::GetVertices(m_currentAxis, m_bounds);
    // Without geometry shaders each point is expanded into a billboard square here.
    static_assert(!SystemInfo::SupportsGeometryShaders());
    GraphicsUtility::CreatePointBillboardMesh(points, k_PointIndexes, m_pointColors, *m_pointsMesh);
    WideLines lines;
    // The modulo closes the outline: k = 3 joins corner 3 to corner 0. The centre, index 4,
    // belongs to no edge.
    for (int k = 0; k < 4; ++k) lines.Add(points[size_t(k)], points[size_t((k + 1) % 4)]);
    lines.Build(*m_linesMesh);
    std::array<Color, 4 * WideLines::kVerticesPerSegment> colors;
    // Integer division maps a vertex to its segment, so all vertices of edge k share
    // m_edgeColors[k]. This relies on the segments staying in the order they were added.
    for (size_t i = 0; i < colors.size(); ++i) colors[i] = m_edgeColors[i / WideLines::kVerticesPerSegment];
    m_linesMesh->SetColors(colors);
}

// ---- Hovering ----------------------------------------------------------------------------------

void RectTool::UpdateOverride() {
    const RuntimeTools* tools = Tools();
    const RuntimeWindow* window = Window();
    // Selection is frozen during a drag, because the recorded references belong to the point or
    // edge that was grabbed.
    if (!IsDragging() && !(tools && tools->IsViewing()) && window && window->IsPointerOver()) SelectPointOrEdge();
}

bool RectTool::ScreenPoints(std::array<Vector2, 5>& out) const {
    const RuntimeWindow* window = Window();
    const Camera* camera = window ? window->Camera() : nullptr;
    const Transform* points = PointsTransform();
    if (!camera || !points) return false;
    const Geo::Points local = Geo::GetVertices(m_currentAxis, m_bounds);
    for (size_t i = 0; i < out.size(); ++i) {
        // Depth is dropped, as picking compares distances on the screen only.
        const Vector3 screen = camera->WorldToScreenPoint(points->TransformPoint(local[i]));
        out[i] = Vector2(screen.x, screen.y);
    }
    return true;
}

void RectTool::SelectPointOrEdge() {
    float dot = 0;
    const RuntimeHandleAxis axis = GetAxis(dot);
    // The indices refer to the rectangle of the old plane, so they are cleared before the new one
    // is built.
    if (axis != m_currentAxis) {
        m_currentAxis = axis;
        m_currentDot = dot;
        m_selectedPointIndex = m_selectedEdgeIndex = -1;
        ResetColors();
        RecalculateBoundsAndRebuild();
    }
    RuntimeWindow* window = Window();
    const Pointer* pointer = window ? window->GetPointer() : nullptr;
    std::array<Vector2, 5> screen;
    if (m_pointsMesh->VertexCount() == 0 || !pointer || !ScreenPoints(screen)) return;
    const float margin = Appearance ? Appearance->SelectionMargin() : 1.0f;
    const float radius = k_PickRadius * margin;
    const PickResult point = Geo::PickPoint(screen, pointer->ScreenPoint(), radius * radius);
    const PickResult edge = Geo::PickEdge(screen, pointer->ScreenPoint(), radius * radius);
    // Points are favoured over the edges that meet in them. A point at distance 50 weighs 5 and
    // beats an edge at 10, but loses to an edge at 4. On equal weights the previous selection
    // stays.
    const float pointWeight = point.Distance * 0.1f;
    if (pointWeight == edge.Distance) return;
    const bool pointWins = pointWeight < edge.Distance;
    // At most one index is set; the other becomes -1, which the drag code uses to tell the two
    // cases apart.
    const int newPoint = pointWins ? point.Index : -1, newEdge = pointWins ? -1 : edge.Index;
    if (newPoint == m_selectedPointIndex && newEdge == m_selectedEdgeIndex) return;
    m_selectedPointIndex = newPoint;
    m_selectedEdgeIndex = newEdge;
    ResetColors();
    const Color selection = Appearance ? Appearance->Colors().SelectionColor : UlmColors().SelectionColor;
    if (newPoint >= 0) m_pointColors[size_t(newPoint)] = selection;
    if (newEdge >= 0) m_edgeColors[size_t(newEdge)] = selection;
    BuildMeshes();
}

// ---- Drag --------------------------------------------------------------------------------------

bool RectTool::OnBeginDrag() {
    if (!BaseHandle::OnBeginDrag() || IsZero(m_bounds.extents) || IsLocked(m_currentAxis)) return false;
    // Picks again at the press position, which may also change the plane, so this has to precede
    // the choice of the normal below.
    SelectPointOrEdge();
    Transform* lines = LinesTransform();
    Transform* points = PointsTransform();
    RuntimeWindow* window = Window();
    const Pointer* pointer = window ? window->GetPointer() : nullptr;
    if (!lines || !points || !pointer) return false;
    const Vector3 normal = m_currentAxis == RuntimeHandleAxis::XZ   ? lines->Up()
                           : m_currentAxis == RuntimeHandleAxis::YZ ? lines->Right()
                                                                    : lines->Forward();
    m_dragPlane = Plane(normal, points->TransformPoint(m_bounds.center));
    m_referenceBounds = Bounds();
    m_referenceBounds.center = m_bounds.center;
    // The reference is what later sizes are compared with, so zero extents are replaced to give
    // the ratio a usable base.
    m_referenceBounds.extents = Geo::ReplaceZeros(m_bounds.extents);
    if (!GetPointOnDragPlane(pointer->Ray(), m_beginDragPoint)) return false;
    const Geo::Points rect = Geo::GetVertices(m_currentAxis, m_bounds);
    if (m_selectedEdgeIndex >= 0) {
        RecordReferences();
        const Geo::LineVertices ends = Geo::GetLineVertices(rect);
        m_referencePoints.assign(ends.begin(), ends.end());
        // Edge and corner drags keep the start point in the child's local space, like the bounds.
        // A centre drag leaves it in world space, where DragCentre subtracts it from the hit.
        m_beginDragPoint = lines->InverseTransformPoint(m_beginDragPoint);
        Vector3 p0, p1;
        // Passing the start point as both pointer and origin gives the offset for no movement, the
        // base against which later offsets are measured.
        m_beginDragOffset =
            Geo::ReplaceZeros(Geo::EdgeOffset(ends, m_selectedEdgeIndex, m_beginDragPoint, m_beginDragPoint, p0, p1));
    } else if (m_selectedPointIndex >= 0) {
        RecordReferences();
        m_referencePoints.assign(rect.begin(), rect.end());
        if (m_selectedPointIndex < 4) {
            m_beginDragPoint = points->InverseTransformPoint(m_beginDragPoint);
            Vector3 refPoint;
            m_beginDragOffset = Geo::ReplaceZeros(
                Geo::CornerOffset(rect, m_selectedPointIndex, m_beginDragPoint, m_beginDragPoint, refPoint));
        } else {
            RecalculateBoundsAndRebuild();
            UpdateConnectedTools();
        }
    } else {
        return false;
    }
    const Color selection = Appearance ? Appearance->Colors().SelectionColor : UlmColors().SelectionColor;
    m_pointColors.fill(selection);
    m_edgeColors.fill(selection);
    BuildMeshes();
    return true;
}

// Fills lists that run parallel to ActiveTargets. A dead target, or one that is no rect, still
// gets a filler entry, so index i means the same target in each list.
void RectTool::RecordReferences() {
    m_referenceRectSizes.clear();
    m_referencePositions.clear();
    m_referenceScale.clear();
    for (const Ref<Transform>& target : ActiveTargets()) {
        const auto* rect = dynamic_cast<const RectTransform*>(target.Get());
        m_referenceRectSizes.push_back(rect ? Vector2(rect->GetRect().width, rect->GetRect().height) : Vector2());
        m_referencePositions.push_back(target ? target->Position() : Vector3::Zero);
        m_referenceScale.push_back(target ? target->LocalScale() : Vector3::One);
    }
}

void RectTool::OnDrag() {
    RuntimeWindow* window = Window();
    const Pointer* pointer = window ? window->GetPointer() : nullptr;
    Vector3 hit;
    if (!pointer || !GetPointOnDragPlane(pointer->Ray(), hit)) return;
    const float g = EffectiveGridUnitSize();
    // A unit of 0.001 or less becomes a step of 0, which stands for no snapping.
    const float step = g > 0.001f ? g : 0.0f;
    // The kind of drag follows from the references: five points for a corner or the centre, eight
    // line ends for an edge. The last of the five, index 4, is the centre.
    if (m_selectedEdgeIndex < 0 && m_selectedPointIndex == int(m_referencePoints.size()) - 1) {
        DragCentre(hit);
    } else if (m_selectedEdgeIndex < 0 && m_referencePoints.size() == 5) {
        Geo::Points reference;
        std::copy(m_referencePoints.begin(), m_referencePoints.end(), reference.begin());
        Vector3 refPoint;
        // The hit is converted because the references are local. A resize changes the bounds but
        // does not move this tool's children, so the local coordinates stay comparable through the
        // drag.
        const Vector3 local = PointsTransform()->InverseTransformPoint(hit);
        // A corner is snapped with half the step and an edge with the whole one: for a unit of 1
        // that is 0.5 and 1.
        const Vector3 offset = Geo::SnapOffset(
            Geo::CornerOffset(reference, m_selectedPointIndex, local, m_beginDragPoint, refPoint), step * 0.5f,
            m_localScale);
        ApplyResize(Geo::ResizeFromCorner(m_currentAxis, offset, refPoint, m_beginDragOffset, m_bounds.extents));
    } else if (m_selectedEdgeIndex >= 0 && m_referencePoints.size() == 8) {
        Geo::LineVertices reference;
        std::copy(m_referencePoints.begin(), m_referencePoints.end(), reference.begin());
        Vector3 p0, p1;
        const Vector3 local = LinesTransform()->InverseTransformPoint(hit);
        const Vector3 offset = Geo::SnapOffset(
            Geo::EdgeOffset(reference, m_selectedEdgeIndex, local, m_beginDragPoint, p0, p1), step, m_localScale);
        ApplyResize(Geo::ResizeFromEdge(m_currentAxis, offset, p0, p1, m_beginDragOffset, m_bounds.extents));
    }
    UpdateConnectedTools();
}

void RectTool::DragCentre(const Vector3& hit) {
    Vector3 d = hit - m_beginDragPoint;
    // m_position is not updated here, so d is the whole movement since the press, not that of one
    // frame.
    Vector3 position = m_position + d;
    if (EffectiveGridUnitSize() > 0.001f) {
        const Vector3 offset = GetGridOffset(EffectiveGridUnitSize(), position);
        position += offset;
        // The correction goes into the movement too, so targets keep their distances to the tool.
        // From x = 0.2 with d = 0.9 and a correction of -0.1, the tool lands on 1 and a target
        // that began at 5 goes to 5.8.
        d += offset;
    }
    for (Transform* t : {LinesTransform(), PointsTransform()})
        if (t) t->SetPosition(position);
    UpdateText();
    const TransformList& targets = ActiveTargets();
    for (size_t i = 0; i < targets.size() && i < m_referencePositions.size(); ++i)
        if (Transform* t = targets[i].Get()) t->SetPosition(m_referencePositions[i] + d);
}

void RectTool::ApplyResize(const Geo::Resize& resize) {
    SetBounds(resize.bounds);
    // The ratio compares with the bounds at the press and multiplies the recorded scale. A target
    // of scale 2 at ratio 1.5 gets 3, however many frames the drag has lasted.
    const Vector3 ratio = Geo::ScaleRatio(resize, m_referenceBounds);
    const Vector3 centre = PointsTransform()->TransformPoint(m_bounds.center);
    const TransformList& targets = ActiveTargets();
    for (size_t i = 0; i < targets.size() && i < m_referenceScale.size(); ++i) {
        Transform* target = targets[i].Get();
        if (!target) continue;
        const Vector3& refScale = m_referenceScale[i];
        if (auto* rect = dynamic_cast<RectTransform*>(target)) {
            const Vector2& size = m_referenceRectSizes[i];
            // A rect changes its size and keeps its scale: a width of 100 at ratio 1.5 becomes
            // 150. On an axis whose recorded scale is about zero the recorded size is kept.
            rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                            Mathf::Approximately(refScale.x, 0) ? size.x : size.x * ratio.x);
            rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                            Mathf::Approximately(refScale.y, 0) ? size.y : size.y * ratio.y);
        } else {
            target->SetLocalScale(Vector3::Scale(refScale, ratio));
        }
        const auto* exposed = target->GetComponent<ExposeToEditor>();
        const Vector3 boundsCentre = exposed ? exposed->Bounds().center : Vector3::Zero;
        // Puts the target's bounds centre, not its pivot, on the new centre. It must follow the
        // scale change, since TransformVector applies the current scale: unrotated, with a local
        // centre of (0, 1, 0) and a Y scale of 2, the pivot goes 2 below. Without ExposeToEditor
        // the pivot itself lands on the centre.
        target->SetPosition(centre + target->TransformVector(-boundsCentre));
    }
}

void RectTool::UpdateConnectedTools() {
    const Transform* lines = LinesTransform();
    const Transform* points = PointsTransform();
    for (const Ref<RectTool>& tool : s_connectedTools) {
        RectTool* other = tool.Get();
        if (!other || other == this) continue;
        // The plane is set before the bounds, because SetBounds builds the mesh and labels for the
        // current plane.
        other->m_currentAxis = m_currentAxis;
        other->SetBounds(m_bounds);
        if (Transform* t = other->LinesTransform(); t && lines) t->SetPosition(lines->Position());
        if (Transform* t = other->PointsTransform(); t && points) t->SetPosition(points->Position());
    }
}

void RectTool::OnDrop() {
    BaseHandle::OnDrop();
    // Setting the same targets again lets the base take up their new poses. The list is copied, so
    // the argument does not depend on the one being replaced.
    SetTargets(TransformList(RealTargets()));
    // The other tools held bounds copied during the drag; here they return to values measured from
    // the targets.
    for (const Ref<RectTool>& tool : s_connectedTools)
        if (RectTool* other = tool.Get(); other && other != this) other->RecalculateBoundsAndRebuild();
    m_referencePoints.clear();
    m_referenceScale.clear();
    m_referencePositions.clear();
    m_referenceRectSizes.clear();
}

} // namespace fig::editor
