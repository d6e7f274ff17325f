/*
 * Shows a scale handle as real scene objects: a centre cube, plus a shaft and an end cube for each
 * axis, with optional box colliders for picking. AwakeOverride creates the objects and colours
 * them, while UpdateModel sets their positions and sizes from the radius, length, arrow radius and
 * current scale. Update watches those three sizes and triggers UpdateModel when one changes.
 * HitTest casts a ray against the colliders, which ResizeColliders keeps in step with the visible
 * parts.
 */
#include "editor/graphics/ScaleHandleModel.h"

#include <algorithm>
#include <cmath>

#include "editor/graphics/HandleModelParts.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace fig::editor {

FIG_DEFINE_TYPE(ScaleHandleModel, t) {
    t.Priority(5)
        .Field("m_radius", &ScaleHandleModel::m_radius)
        .Field("m_length", &ScaleHandleModel::m_length)
        .Field("m_arrowRadius", &ScaleHandleModel::m_arrowRadius)
        .Field("m_useColliders", &ScaleHandleModel::m_useColliders);
}

namespace parts = HandleModelParts;

namespace {

const Vector3 kAxes[3] = {Vector3::Right, Vector3::Up, Vector3::Forward};

void Place(Renderer& renderer, const Vector3& position, const Vector3& scale) {
    renderer.GetTransform()->SetLocalPosition(position);
    renderer.GetTransform()->SetLocalScale(scale);
}

} // namespace

ScaleHandleModel::ScaleHandleModel() = default;
ScaleHandleModel::~ScaleHandleModel() = default;

// Any index other than 0 or 1 is answered as Z. m_lockObj is read without a null test, so it must
// be set before colours are applied or a hit test reaches this point.
bool ScaleHandleModel::Locked(int axis) const {
    return axis == 0 ? m_lockObj->ScaleX() : axis == 1 ? m_lockObj->ScaleY() : m_lockObj->ScaleZ();
}

// May be called before the parts exist: ApplyColors then returns early, and the stored flag takes
// effect when AwakeOverride applies the colours.
void ScaleHandleModel::SetIsUniform(bool value) {
    m_isUniform = value;
    ApplyColors();
    PushToGraphicsLayer();
}

Vector3 ScaleHandleModel::EndCubePosition(int axis) const {
    return m_ends[size_t(axis)] ? m_ends[size_t(axis)]->GetTransform()->LocalPosition() : Vector3::Zero;
}

BoxCollider* ScaleHandleModel::AxisCollider(RuntimeHandleAxis axis) const {
    switch (axis) {
    case RuntimeHandleAxis::X: return m_xCollider.Get();
    case RuntimeHandleAxis::Y: return m_yCollider.Get();
    case RuntimeHandleAxis::Z: return m_zCollider.Get();
    case RuntimeHandleAxis::Free: return m_xyzCollider.Get();
    default: return nullptr;
    }
}

// While the model is inactive the scale is just stored. Update compares sizes and not the scale,
// so the value shows the next time UpdateModel runs.
void ScaleHandleModel::SetScale(const Vector3& scale) {
    m_scale = scale;
    if (IsActiveAndEnabled()) UpdateModel();
}

void ScaleHandleModel::UpdateModel() {
    // Clamped before the sizes are recorded, so that m_prevSizes holds the radius the model is
    // really built with and Update does not see a difference on the next frame.
    m_radius = std::max(0.001f, m_radius);
    m_prevSizes = {m_radius, m_length, m_arrowRadius};
    // The centre is the last part BuildParts creates, so its presence means the shafts and end
    // cubes exist too.
    if (m_centre) {
        const float m = ModelScale(), A = m * m_arrowRadius, L = m * m_length, thickness = 2 * m_radius * m;
        Place(*m_centre, Vector3::Zero, Vector3::One * A);
        for (int i = 0; i < 3; ++i) {
            // With a model scale of 1, an arrow radius of 0.2, a length of 1 and a scale of 1, A
            // is 0.2 and end is 1. The shaft is then 0.6 long and centred at 0.5, running from 0.2
            // to 0.8, with the end cube centred at 1.
            const float end = L * m_scale[i];
            Vector3 shaft = Vector3::One * thickness;
            // From A along the axis to A short of the end cube.
            shaft[i] = std::abs(end - 2 * A);
            Place(*m_shafts[size_t(i)], kAxes[i] * (end * 0.5f), shaft);
            Place(*m_ends[size_t(i)], kAxes[i] * end, Vector3::One * A);
        }
    }
    ResizeColliders();
    PushToGraphicsLayer();
}

void ScaleHandleModel::ResizeColliders() {
    // With a zero or negative scale component the boxes keep their previous size, since end - A
    // would come out negative.
    if (!m_collidersRoot || m_scale.x <= 0 || m_scale.y <= 0 || m_scale.z <= 0) return;
    const float m = ModelScale(), A = m * m_arrowRadius, L = m * m_length;
    const float t = 2 * m_arrowRadius * SelectionMargin();
    BoxCollider* boxes[3] = {m_xCollider.Get(), m_yCollider.Get(), m_zCollider.Get()};
    for (int i = 0; i < 3; ++i) {
        const float end = L * m_scale[i];
        Vector3 size = Vector3::One * t;
        // The box runs from the edge of the centre region to the middle of the end cube. With A =
        // 0.2 and end = 1 it is 0.8 long and centred at 0.6.
        size[i] = end - A;
        boxes[i]->SetCenter(kAxes[i] * ((A + end) * 0.5f));
        boxes[i]->SetSize(size);
    }
    m_xyzCollider->SetCenter(Vector3::Zero);
    m_xyzCollider->SetSize(Vector3::One * (2 * t));
}

// Paints in two passes: first the plain or locked colour on all the parts, then the selection
// colour over those that are selected and not locked. The first pass is what clears an earlier
// selection. Before BuildParts has made the materials there is nothing to paint.
void ScaleHandleModel::ApplyColors() {
    if (!m_materials[0]) return;
    const UlmColors& colors = Colors();
    const Color32 axisColors[3] = {colors.XColor, colors.YColor, colors.ZColor};
    for (int i = 0; i < 3; ++i) {
        parts::PaintAxis(*m_materials[size_t(m_xMatIndex + i)], axisColors[i], Locked(i), colors);
        parts::PaintAxis(*m_materials[size_t(m_xArrowMatIndex + i)], axisColors[i], Locked(i), colors);
    }
    Material& centre = *m_materials[size_t(m_xyzMatIndex)];
    parts::PaintAxis(centre, colors.AltColor, AllLocked(), colors);

    const RuntimeHandleAxis axis = SelectedAxis();
    // In uniform mode, selecting any axis lights up all the unlocked parts, but with nothing
    // selected the mode alone highlights nothing.
    const bool uniform = m_isUniform && axis != RuntimeHandleAxis::None;
    if ((uniform || axis == RuntimeHandleAxis::Free) && !AllLocked()) parts::Paint(centre, colors.SelectionColor);
    for (int i = 0; i < 3; ++i) {
        // Relies on X, Y and Z having the values 1, 2 and 4. The comparison is for equality, so a
        // combined value matches none of the single axes.
        if (Locked(i) || !(uniform || axis == RuntimeHandleAxis(1u << i))) continue;
        parts::Paint(*m_materials[size_t(m_xMatIndex + i)], colors.SelectionColor);
        parts::Paint(*m_materials[size_t(m_xArrowMatIndex + i)], colors.SelectionColor);
    }
}

// Returns the nearest unlocked part along the ray. A miss leaves the distance at infinity, and so
// does a model built without colliders. The range ends at the camera's far plane, or is unlimited
// when there is no window camera.
RuntimeHandleAxis ScaleHandleModel::HitTest(const Ray& ray, float& distance) {
    distance = INFINITY;
    if (!m_collidersRoot) return RuntimeHandleAxis::None;
    const Camera* camera = WindowCamera();
    const float far = camera ? camera->FarClipPlane() : INFINITY;
    struct Part {
        BoxCollider* box;
        RuntimeHandleAxis axis;
        bool locked;
    };
    const Part boxes[4] = {{m_xyzCollider.Get(), RuntimeHandleAxis::Free, AllLocked()},
                           {m_xCollider.Get(), RuntimeHandleAxis::X, Locked(0)},
                           {m_yCollider.Get(), RuntimeHandleAxis::Y, Locked(1)},
                           {m_zCollider.Get(), RuntimeHandleAxis::Z, Locked(2)}};
    RuntimeHandleAxis result = RuntimeHandleAxis::None;
    RaycastHit hit;
    for (const Part& part : boxes) {
        // A hit must be strictly nearer to replace the current one, so at equal distance the part
        // listed first wins. The centre comes first because its box overlaps the start of the axis
        // boxes.
        if (part.locked || !part.box->Raycast(ray, hit, far) || hit.distance >= distance) continue;
        distance = hit.distance;
        result = part.axis;
    }
    return result;
}

// The parts share one cube mesh, but the shafts, end cubes and centre use separate materials so
// that ApplyColors can recolour them one by one. Sizes are not set here; that is left to
// UpdateModel.
void ScaleHandleModel::BuildParts() {
    m_cube = parts::CreateCube();
    for (auto& material : m_materials) material = parts::MakeMaterial();
    Transform& root = *GetTransform();
    const char* names[3] = {"X", "Y", "Z"};
    for (int i = 0; i < 3; ++i) {
        Material* shaft = m_materials[size_t(m_xMatIndex + i)].get();
        Material* end = m_materials[size_t(m_xArrowMatIndex + i)].get();
        m_shafts[size_t(i)] = parts::Add(root, std::string("Shaft") + names[i], *m_cube, &shaft);
        m_ends[size_t(i)] = parts::Add(root, std::string("Cube") + names[i], *m_cube, &end);
    }
    Material* centre = m_materials[size_t(m_xyzMatIndex)].get();
    m_centre = parts::Add(root, "Centre", *m_cube, &centre);
}

// The boxes sit under a root of their own, so AwakeOverride can switch them all on or off with the
// window's state. Being triggers, they can be hit by rays without pushing other bodies.
void ScaleHandleModel::BuildColliders() {
    Transform& root = *parts::AddColliders(*GetTransform());
    m_collidersRoot = &root;
    m_xyzCollider = parts::AddTriggerBox(root);
    m_xCollider = parts::AddTriggerBox(root);
    m_yCollider = parts::AddTriggerBox(root);
    m_zCollider = parts::AddTriggerBox(root);
}

// The order matters: ApplyColors needs the materials from BuildParts, and the collider root must
// exist before it can be switched. m_useColliders is read here, so it has to be set before the
// model awakes.
void ScaleHandleModel::AwakeOverride() {
    BaseHandleModel::AwakeOverride();
    BuildParts();
    if (m_useColliders) BuildColliders();
    ApplyColors();
    if (m_collidersRoot) m_collidersRoot->GetSceneObject()->SetActive(IsWindowActive());
}

void ScaleHandleModel::Update() {
    if (Sizes{m_radius, m_length, m_arrowRadius} != m_prevSizes) UpdateModel();
}

} // namespace fig::editor
