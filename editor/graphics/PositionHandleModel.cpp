/*
 * Builds, lays out, colours and hit-tests a move handle made of three shafts with cone tips, three
 * squares between the axes and one extra square for vertex snapping. The squares sit in the octant
 * facing the camera: ChooseVariant stores that octant in m_prevIndex, and both Layout and
 * ResizeColliders read it, so colliders must be resized after the variant changes. Update polls
 * the camera, the pose and the size fields and redoes only what changed. State changes go through
 * ApplyVertexSnapping or ApplyColors, which repaint the parts and switch the colliders of locked
 * axes off.
 */
#include "editor/graphics/PositionHandleModel.h"

#include <algorithm>
#include <cmath>

#include "editor/graphics/GraphicsUtility.h"
#include "editor/graphics/HandleModelParts.h"
#include "editor/graphics/RuntimeHandlesComponent.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace fig::editor {

FIG_DEFINE_TYPE(PositionHandleModel, t) {
    t.Priority(5)
        .Field("m_quadTransparency", &PositionHandleModel::m_quadTransparency)
        .Field("m_radius", &PositionHandleModel::m_radius)
        .Field("m_length", &PositionHandleModel::m_length)
        .Field("m_arrowRadius", &PositionHandleModel::m_arrowRadius)
        .Field("m_arrowLength", &PositionHandleModel::m_arrowLength)
        .Field("m_quadLength", &PositionHandleModel::m_quadLength)
        .Field("m_useColliders", &PositionHandleModel::m_useColliders);
}

namespace parts = HandleModelParts;

namespace {

// The cone of GraphicsUtility::CreateCone at scale 1: base at y = -0.2, apex at 0.01, radius 0.2 / 2.6.
constexpr float kConeBase = -0.2f, kConeHeight = 0.21f, kConeRadius = 0.2f / 2.6f;
constexpr float kFrameBorder = 0.08f;
constexpr float kPlaneHitWeight = 0.1f;

// Index 0, 1, 2 stands for x, y, z in these tables and in the loops below; for a square it names
// the axis the square is normal to, so square 1 is XZ.
const Vector3 kAxes[3] = {Vector3::Right, Vector3::Up, Vector3::Forward};
// Turns the cone (built along +y) onto each axis.
const Quaternion kArrowTurns[3] = {Quaternion::AngleAxis(-90, Vector3::Forward), Quaternion::Identity,
                                   Quaternion::AngleAxis(90, Vector3::Right)};
// Turns the quad (in the XY plane) into the plane normal to each axis: YZ, XZ, XY.
const Quaternion kPlaneTurns[3] = {Quaternion::AngleAxis(90, Vector3::Up), Quaternion::AngleAxis(90, Vector3::Right),
                                   Quaternion::Identity};

Color32 WithAlpha(Color32 color, float alpha) {
    // The result never exceeds the colour's own alpha: 0.5 gives 128 for an opaque colour, while a
    // colour with alpha 100 keeps 100.
    color.a = uint8_t(std::lround(std::min(alpha * 255.0f, float(color.a))));
    return color;
}

void Place(Renderer& renderer, const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    Transform* transform = renderer.GetTransform();
    transform->SetLocalPositionAndRotation(position, rotation);
    transform->SetLocalScale(scale);
}

void SetBox(BoxCollider* box, const Vector3& center, const Vector3& size) {
    if (!box) return;
    box->SetCenter(center);
    box->SetSize(size);
}

} // namespace

PositionHandleModel::PositionHandleModel() = default;
PositionHandleModel::~PositionHandleModel() = default;

float PositionHandleModel::EffectiveQuadLength() const {
    // Arrow-only mode shrinks the squares to nothing instead of hiding them. As CurrentSizes
    // includes this value, Update notices when the mode is switched and rebuilds the model.
    const RuntimeHandlesComponent* appearance = Appearance();
    return appearance && appearance->PositionHandleArrowOnly() ? 0.0f : m_quadLength;
}

Vector3 PositionHandleModel::VariantSigns(int variant) {
    static const Vector3 signs[9] = {{1, 1, 1},  {-1, 1, 1},  {-1, -1, 1}, {1, -1, 1}, {1, 1, -1},
                                     {-1, 1, -1}, {-1, -1, -1}, {1, -1, -1}, {1, 1, 1}};
    // Rows 0 to 7 are the eight octants, row n + 4 being row n with z flipped; row 8 repeats the
    // signs of row 0. Numbers outside the table are clamped to its ends.
    return signs[std::clamp(variant, 0, 8)];
}

// Finds the row of VariantSigns whose signs match d, counting zero as positive. For d = (-1, 2,
// -3) that is row 5, (-1, 1, -1). With a mirrored z, 4 is added modulo 8, giving row 1 and so the
// opposite z sign. A locked position keeps the squares on the positive sides whatever the view.
int PositionHandleModel::VariantFor(const Vector3& d, bool mirroredZ, bool positionLocked) {
    if (positionLocked) return 0;
    int index;
    if (d.x >= 0)
        index = d.y >= 0 ? (d.z >= 0 ? 0 : 4) : (d.z >= 0 ? 3 : 7);
    else
        index = d.y >= 0 ? (d.z >= 0 ? 1 : 5) : (d.z >= 0 ? 2 : 6);
    return mirroredZ ? (index + 4) % 8 : index;
}

BoxCollider* PositionHandleModel::AxisCollider(RuntimeHandleAxis axis) const {
    switch (axis) {
    case RuntimeHandleAxis::X: return m_xCollider.Get();
    case RuntimeHandleAxis::Y: return m_yCollider.Get();
    case RuntimeHandleAxis::Z: return m_zCollider.Get();
    case RuntimeHandleAxis::XY: return m_xyCollider.Get();
    case RuntimeHandleAxis::XZ: return m_xzCollider.Get();
    case RuntimeHandleAxis::YZ: return m_yzCollider.Get();
    default: return nullptr;
    }
}

SphereCollider* PositionHandleModel::SnappingCollider() const {
    return m_snappingCollider.Get();
}

void PositionHandleModel::SetIsVertexSnapping(bool value) {
    m_isVertexSnapping = value;
    ApplyVertexSnapping();
}

// ---- Shape -----------------------------------------------------------------------------------------

PositionHandleModel::Sizes PositionHandleModel::CurrentSizes() const {
    return {m_radius, m_length, m_arrowRadius, m_arrowLength, EffectiveQuadLength()};
}

void PositionHandleModel::UpdateModel() {
    // Clamped before the sizes are stored, because Update compares CurrentSizes with m_prevSizes:
    // storing the raw radius would make them differ on the next frame and rebuild the model once
    // more.
    m_radius = std::max(0.01f, m_radius);
    m_prevSizes = CurrentSizes();
    ChooseVariant(false);
    Layout();
    ResizeColliders();
    PushToGraphicsLayer();
}

void PositionHandleModel::Layout() {
    if (!m_shafts[0]) return;
    const float m = ModelScale();
    const float d = m * m_length, a = d - m * m_arrowLength, Q = std::abs(EffectiveQuadLength()) * m;
    const float thickness = 2 * m_radius * m;
    const Vector3 sign = VariantSigns(m_prevIndex);
    // The cone is scaled so that its base meets the shaft's end and its apex lands at d. With d =
    // 1 and a = 0.8 the length scale is 0.2 / 0.21 = 0.952; the cone's origin goes to 0.8 + 0.2 *
    // 0.952 = 0.990, its base to 0.8 and its apex to 0.990 + 0.01 * 0.952 = 1.0.
    const float arrowWidth = m * m_arrowRadius / kConeRadius, arrowLength = (d - a) / kConeHeight;
    for (int i = 0; i < 3; ++i) {
        const Vector3 axis = kAxes[i];
        Vector3 shaftScale = Vector3::One * thickness;
        shaftScale[i] = a;
        Place(*m_shafts[size_t(i)], axis * (a * 0.5f), Quaternion::Identity, shaftScale);
        Place(*m_arrows[size_t(i)], axis * (a - kConeBase * arrowLength), kArrowTurns[i],
              Vector3(arrowWidth, arrowLength, arrowWidth));
        // The square normal to axis i spans the other two axes, each towards its sign.
        Vector3 centre = Vector3::Scale(sign, Vector3::One * (Q * 0.5f));
        // Clearing the normal component puts the square in its plane. With signs (-1, 1, 1) and Q
        // = 0.4 the centre starts as (-0.2, 0.2, 0.2), so the XY square (i = 2) ends at (-0.2,
        // 0.2, 0).
        centre[i] = 0;
        Place(*m_outlines[size_t(i)], centre, kPlaneTurns[i], Vector3(Q, Q, 1));
        Place(*m_fills[size_t(i)], centre, kPlaneTurns[i], Vector3(Q, Q, 1));
    }
    Place(*m_ssQuadRenderer, Vector3::Zero, Quaternion::Identity, Vector3(Q, Q, 1));
}

void PositionHandleModel::ResizeColliders() {
    if (!m_collidersRoot) return;
    const float m = ModelScale(), margin = SelectionMargin();
    const float d = m * m_length, Q = std::abs(EffectiveQuadLength()) * m;
    const float t = 2 * m_arrowRadius * margin;
    const Vector3 corner = Vector3::Scale(VariantSigns(m_prevIndex), Vector3::One * Q);
    BoxCollider* shafts[3] = {m_xCollider.Get(), m_yCollider.Get(), m_zCollider.Get()};
    for (int i = 0; i < 3; ++i) {
        // A shaft's box starts where the squares end, so the two do not compete along that
        // stretch. With d = 2 and a corner at 0.6 it runs from 0.6 to 2, centred at 1.3; a
        // negative corner lies on the other side, and the box starts at 0.
        const float from = std::max(0.0f, corner[i]);
        Vector3 size = Vector3::One * t;
        size[i] = d - from;
        SetBox(shafts[i], kAxes[i] * ((from + d) * 0.5f), size);
    }
    // Square corners in handle units; a zero ModelScale collapses the squares instead of dividing by
    // zero. Their depth scales with the margin like their sides, so that at a small HandleScale one
    // square's box does not cover half of the square beside it.
    const Vector3 c = m > 0 ? corner / m : Vector3::Zero;
    const float depth = m > 0 ? 2 * m_radius * margin : 0.0f;
    const Vector3 s(std::abs(c.x * margin), std::abs(c.y * margin), std::abs(c.z * margin));
    // With m = 2, quad length 0.3, margin 1.5 and a negative x sign, the corner is -0.6, c.x is
    // -0.3, s.x is 0.45 and h.x is -0.225, so the box covers x from -0.45 to 0.
    const Vector3 h = c * (margin * 0.5f); // each box spans from the centre to its corner
    SetBox(m_xyCollider.Get(), Vector3(h.x, h.y, 0), Vector3(s.x, s.y, depth));
    SetBox(m_xzCollider.Get(), Vector3(h.x, 0, h.z), Vector3(s.x, depth, s.z));
    SetBox(m_yzCollider.Get(), Vector3(0, h.y, h.z), Vector3(depth, s.y, s.z));
    if (SphereCollider* sphere = m_snappingCollider.Get()) sphere->SetRadius(s.x);
}

// Returns true only after storing a variant and laying the parts out again; the colliders are left
// to the caller. While snapping it does nothing, so that a camera move cannot replace the snapping
// variant. With forced set, the layout is redone even if the index is unchanged.
bool PositionHandleModel::ChooseVariant(bool forced) {
    Camera* camera = WindowCamera();
    if (m_isVertexSnapping || !camera) return false;
    Transform* self = GetTransform();
    const Vector3 direction = self->InverseTransformDirection(camera->GetTransform()->Position() - self->Position());
    const int index = VariantFor(direction, self->LocalScale().z < 0, LockedX() || LockedY() || LockedZ());
    if (index == m_prevIndex && !forced) return false;
    m_prevIndex = index;
    Layout();
    PushToGraphicsLayer();
    return true;
}

void PositionHandleModel::StorePose() {
    if (Camera* camera = WindowCamera()) m_prevCameraPosition = camera->GetTransform()->Position();
    m_prevPosition = GetTransform()->Position();
    m_prevRotation = GetTransform()->Rotation();
}

// ---- State -----------------------------------------------------------------------------------------

void PositionHandleModel::ApplyVertexSnapping() {
    if (!m_shafts[0]) return;
    const bool allLocked = LockedX() && LockedY() && LockedZ();
    // With all three axes locked there is nothing to drag, so snapping then hides the arrows and
    // the snap square as well as the plane squares. With at least one axis free, shafts, arrows
    // and snap square show.
    const bool snappingArrows = m_isVertexSnapping && !allLocked;
    for (int i = 0; i < 3; ++i) {
        parts::Show(*m_shafts[size_t(i)], !m_isVertexSnapping || snappingArrows);
        parts::Show(*m_arrows[size_t(i)], !m_isVertexSnapping || snappingArrows);
        parts::Show(*m_outlines[size_t(i)], !m_isVertexSnapping);
        parts::Show(*m_fills[size_t(i)], !m_isVertexSnapping);
    }
    parts::Show(*m_ssQuadRenderer, snappingArrows);
    if (snappingArrows) {
        m_prevIndex = kSnappingVariant;
        Layout();
    } else {
        // After snapping, m_prevIndex still holds the snapping variant, so the choice is forced.
        // It returns false without a camera, or when snapping with all axes locked, and then
        // Layout has to be called directly. The colliders come last because they read the chosen
        // variant.
        if (m_useColliders && !ChooseVariant(true)) Layout();
        ResizeColliders();
    }
    ApplyColors();
    PushToGraphicsLayer();
}

void PositionHandleModel::ApplyColors() {
    if (!m_materials[0]) return;
    // The defaults repaint every material and so wipe the previous highlight; the selection colour
    // must therefore go on second.
    SetDefaultColors();
    SetSelectedColors();
    EnableColliders();
}

void PositionHandleModel::SetDefaultColors() {
    const UlmColors& colors = Colors();
    const Color32 axisColors[3] = {colors.XColor, colors.YColor, colors.ZColor};
    const bool locked[3] = {LockedX(), LockedY(), LockedZ()};
    for (int i = 0; i < 3; ++i) {
        // Each group of materials in m_materials is laid out as x, y, z in a row, so adding i to
        // the group's x index reaches the material for axis i.
        parts::PaintAxis(*m_materials[size_t(m_xMatIndex + i)], axisColors[i], locked[i], colors);
        parts::PaintAxis(*m_materials[size_t(m_xArrowMatIndex + i)], axisColors[i], locked[i], colors);
        // The plane normal to axis i is locked when either of its own axes is.
        const bool planeLocked = locked[(i + 1) % 3] || locked[(i + 2) % 3];
        parts::PaintAxis(*m_materials[size_t(m_xQMatIndex + i)], axisColors[i], planeLocked, colors);
        Material& fill = *m_materials[size_t(m_xQuadMatIndex + i)];
        parts::PaintAxis(fill, axisColors[i], planeLocked, colors);
        // Read back after PaintAxis, so that the alpha limit applies to whichever colour it left,
        // locked or not.
        fill.SetColor(Color(WithAlpha(Color32(fill.GetColor()), m_quadTransparency)));
    }
    parts::Paint(*m_ssQuadMaterial, colors.AltColor);
}

void PositionHandleModel::SetSelectedColors() {
    const RuntimeHandleAxis axis = SelectedAxis();
    const Color32 selection = Colors().SelectionColor;
    if (axis == RuntimeHandleAxis::Snap) return parts::Paint(*m_ssQuadMaterial, selection);
    const bool locked[3] = {LockedX(), LockedY(), LockedZ()};
    int axes = 0;
    for (int i = 0; i < 3; ++i) {
        if (!HasAxis(axis, RuntimeHandleAxis(1u << i))) continue;
        // One locked axis in the selection cancels the whole highlight, before anything has been
        // painted.
        if (locked[i]) return;
        ++axes;
    }
    // Only single axes and planes are highlighted. For XZ, axes is 2: the X and Z shafts and
    // arrows are painted, and Y, the axis left out, gives the square to paint. For X alone no
    // square is.
    if (axes == 0 || axes == 3) return;
    for (int i = 0; i < 3; ++i) {
        if (HasAxis(axis, RuntimeHandleAxis(1u << i))) {
            parts::Paint(*m_materials[size_t(m_xMatIndex + i)], selection);
            parts::Paint(*m_materials[size_t(m_xArrowMatIndex + i)], selection);
        } else if (axes == 2) {
            // The plane normal to the axis left out.
            parts::Paint(*m_materials[size_t(m_xQMatIndex + i)], selection);
            parts::Paint(*m_materials[size_t(m_xQuadMatIndex + i)], selection);
        }
    }
}

void PositionHandleModel::EnableColliders() {
    if (!m_collidersRoot) return;
    const bool x = !LockedX(), y = !LockedY(), z = !LockedZ();
    m_xCollider->SetEnabled(x);
    m_yCollider->SetEnabled(y);
    m_zCollider->SetEnabled(z);
    m_xyCollider->SetEnabled(x && y);
    m_xzCollider->SetEnabled(x && z);
    m_yzCollider->SetEnabled(y && z);
}

// ---- Hit test --------------------------------------------------------------------------------------

RuntimeHandleAxis PositionHandleModel::HitTest(const Ray& ray, float& distance) {
    // A miss returns None and leaves the distance infinite, so a caller can compare it with other
    // hits without a special case.
    distance = INFINITY;
    if (!m_collidersRoot) return RuntimeHandleAxis::None;
    const Camera* camera = WindowCamera();
    const float far = camera ? camera->FarClipPlane() : INFINITY;
    RaycastHit hit;
    if (m_isVertexSnapping) {
        if (!m_snappingCollider->Raycast(ray, hit, far)) return RuntimeHandleAxis::None;
        distance = hit.distance;
        return RuntimeHandleAxis::Snap;
    }
    struct Part {
        BoxCollider* box;
        RuntimeHandleAxis axis;
        float weight;
    };
    const Part boxes[6] = {{m_xCollider.Get(), RuntimeHandleAxis::X, 1},
                           {m_yCollider.Get(), RuntimeHandleAxis::Y, 1},
                           {m_zCollider.Get(), RuntimeHandleAxis::Z, 1},
                           {m_xzCollider.Get(), RuntimeHandleAxis::XZ, kPlaneHitWeight},
                           {m_xyCollider.Get(), RuntimeHandleAxis::XY, kPlaneHitWeight},
                           {m_yzCollider.Get(), RuntimeHandleAxis::YZ, kPlaneHitWeight}};
    const bool locked[3] = {LockedX(), LockedY(), LockedZ()};
    RuntimeHandleAxis result = RuntimeHandleAxis::None;
    for (const Part& part : boxes) {
        bool ignored = false;
        // Relies on X, Y and Z being bits 0, 1 and 2 of RuntimeHandleAxis. A plane is ignored as
        // soon as either of its axes is locked.
        for (int i = 0; i < 3; ++i) ignored = ignored || (locked[i] && HasAxis(part.axis, RuntimeHandleAxis(1u << i)));
        if (ignored || !part.box || !part.box->Raycast(ray, hit, far)) continue;
        // Squares win over shafts unless the shaft is more than ten times nearer or so: a shaft
        // hit at 5 counts as 5, a square hit at 10 as 1, and the square is chosen. The distance
        // handed back is this weighted 1, not 10. On a tie the earlier entry in boxes stays.
        const float counted = hit.distance * part.weight;
        if (counted < distance) {
            distance = counted;
            result = part.axis;
        }
    }
    return result;
}

// ---- Lifecycle -------------------------------------------------------------------------------------

void PositionHandleModel::BuildParts() {
    m_cube = parts::CreateCube();
    m_cone = GraphicsUtility::CreateCone(Color::White, 1);
    m_quad = parts::CreateQuad();
    m_frame = parts::CreateFrame(kFrameBorder);
    // Each part gets its own material so that axes, squares and fills can be coloured separately.
    // The model keeps ownership; the renderers are given plain pointers.
    for (auto& material : m_materials) material = parts::MakeMaterial();
    m_ssQuadMaterial = parts::MakeMaterial();
    Transform& root = *GetTransform();
    const char* names[3] = {"X", "Y", "Z"};
    for (int i = 0; i < 3; ++i) {
        Material* shaft = m_materials[size_t(m_xMatIndex + i)].get();
        Material* arrow = m_materials[size_t(m_xArrowMatIndex + i)].get();
        Material* outline = m_materials[size_t(m_xQMatIndex + i)].get();
        Material* fill = m_materials[size_t(m_xQuadMatIndex + i)].get();
        m_shafts[size_t(i)] = parts::Add(root, std::string("Shaft") + names[i], *m_cube, &shaft);
        m_arrows[size_t(i)] = parts::Add(root, std::string("Arrow") + names[i], *m_cone, &arrow);
        m_outlines[size_t(i)] = parts::Add(root, std::string("Outline") + names[i], *m_frame, &outline);
        m_fills[size_t(i)] = parts::Add(root, std::string("Fill") + names[i], *m_quad, &fill);
    }
    Material* snap = m_ssQuadMaterial.get();
    m_ssQuadRenderer = parts::Add(root, "SnapQuad", *m_frame, &snap);
}

void PositionHandleModel::BuildColliders() {
    Transform& root = *parts::AddColliders(*GetTransform());
    m_collidersRoot = &root;
    m_xCollider = parts::AddTriggerBox(root);
    m_yCollider = parts::AddTriggerBox(root);
    m_zCollider = parts::AddTriggerBox(root);
    m_xzCollider = parts::AddTriggerBox(root);
    m_xyCollider = parts::AddTriggerBox(root);
    m_yzCollider = parts::AddTriggerBox(root);
    m_snappingCollider = root.GetSceneObject()->AddComponent<SphereCollider>();
    m_snappingCollider->SetIsTrigger(true);
}

void PositionHandleModel::AwakeOverride() {
    BaseHandleModel::AwakeOverride();
    BuildParts();
    // The flag is read for building only here. Without colliders m_collidersRoot stays null, which
    // makes ResizeColliders and EnableColliders do nothing and HitTest report None.
    if (m_useColliders) BuildColliders();
    Layout();
    // Needs the parts and colliders from above: it sets which parts show, picks the variant, sizes
    // the colliders and applies the colours.
    ApplyVertexSnapping();
    if (m_collidersRoot) m_collidersRoot->GetSceneObject()->SetActive(IsWindowActive());
}

void PositionHandleModel::OnEnable() {
    BaseHandleModel::OnEnable();
    // Storing the pose first keeps the next Update from treating movement made while disabled as
    // new; the variant is checked right here instead.
    StorePose();
    if (ChooseVariant(false)) ResizeColliders();
}

void PositionHandleModel::Update() {
    Transform* self = GetTransform();
    if (Camera* camera = WindowCamera()) {
        const Vector3 cameraPosition = camera->GetTransform()->Position();
        if (cameraPosition != m_prevCameraPosition || self->Position() != m_prevPosition ||
            self->Rotation() != m_prevRotation) {
            StorePose();
            if (ChooseVariant(false)) ResizeColliders();
        }
    }
    // Polling the sizes catches a field changed from anywhere without a notification. It runs even
    // without a camera, unlike the pose check above.
    if (CurrentSizes() != m_prevSizes) UpdateModel();
}

void PositionHandleModel::OnWindowActivated() {
    BaseHandleModel::OnWindowActivated();
    StorePose();
    if (ChooseVariant(false)) ResizeColliders();
}

} // namespace fig::editor
