#include "editor/graphics/RotationHandleModel.h"

#include <algorithm>
#include <cmath>

#include "editor/graphics/HandleModelParts.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshCopy.h"
#include "platform/render/Renderer.h"

namespace fig::editor {

FIG_DEFINE_TYPE(RotationHandleModel, t) {
    t.Priority(5)
        .Field("m_minorRadius", &RotationHandleModel::m_minorRadius)
        .Field("m_majorRadius", &RotationHandleModel::m_majorRadius)
        .Field("m_outerRadius", &RotationHandleModel::m_outerRadius)
        .Field("m_useColliders", &RotationHandleModel::m_useColliders);
}

namespace parts = HandleModelParts;

namespace {

// Tube radius of the template rings; the reshaping replaces it.
constexpr float kTemplateTube = 0.05f;
constexpr float kColliderThicknessFactor = 10;

std::unique_ptr<Mesh> Copy(const Mesh& source) {
    auto copy = std::make_unique<Mesh>(source.Name());
    CopyMesh(source, *copy);
    return copy;
}

MeshCollider* AddCollider(Transform& root, const char* name, const Vector3& euler, Mesh& mesh) {
    Transform* child = parts::AddGroup(root, name);
    child->SetLocalEulerAngles(euler);
    child->GetSceneObject()->SetActive(false);
    auto* collider = child->GetSceneObject()->AddComponent<MeshCollider>();
    collider->SetSharedMesh(&mesh);
    collider->SetIsTrigger(true);
    return collider;
}

} // namespace

RotationHandleModel::RotationHandleModel() = default;
RotationHandleModel::~RotationHandleModel() = default;

bool RotationHandleModel::InnerCircleShown() const {
    return m_innerRenderer && !m_innerRenderer->ForceRenderingOff();
}

// ---- Shape -----------------------------------------------------------------------------------------

void RotationHandleModel::UpdateModel() {
    m_prevSizes = {m_minorRadius, m_majorRadius, m_outerRadius};
    if (m_xyz) {
        const float m = ModelScale(), t = m * m_minorRadius;
        ReshapeRings(m * m_majorRadius, t);
        ReshapeCircle(*m_innerRenderer, *m_innerCircleMesh, *m_inner, m * m_majorRadius, t, true);
        ReshapeCircle(*m_outerRenderer, *m_outerCircleMesh, *m_outer, m * m_outerRadius, t, false);
        RebuildColliders(m);
    }
    PushToGraphicsLayer();
}

void RotationHandleModel::ReshapeRings(float radius, float thickness) {
    m_xyzRenderer->GetTransform()->SetLocalScale(Vector3::One * radius);
    for (int axis = 0; axis < 3; ++axis) parts::ReshapeRing(*m_xyzMesh, *m_xyz, axis, axis, thickness, radius);
}

void RotationHandleModel::ReshapeCircle(Renderer& holder, const Mesh& source, Mesh& target, float radius,
                                        float thickness, bool fill) {
    const bool mirrored = GetTransform()->LocalScale().z < 0;
    holder.GetTransform()->SetLocalScale(Vector3(radius, radius, mirrored ? -radius : radius));
    parts::ReshapeRing(source, target, 0, 2, thickness, radius);
    if (fill) parts::ReshapeDisc(source, target, 1, 1 - thickness / std::max(0.01f, radius));
}

void RotationHandleModel::RebuildColliders(float m) {
    if (!m_xCollider) return;
    const float ringRadius = m * m_majorRadius;
    const float thickness = m_minorRadius * SelectionMargin() * kColliderThicknessFactor;
    parts::ReshapeRing(*m_axisColliderMesh, *m_axisColliderCopy, 0, 2, thickness, ringRadius);
    parts::ReshapeDisc(*m_ssMesh, *m_innerColliderCopy, 0, 1);
    parts::ReshapeRing(*m_axisColliderMesh, *m_outerColliderCopy, 0, 2, thickness, m * m_outerRadius);
    for (MeshCollider* collider : {m_xCollider.Get(), m_yCollider.Get(), m_zCollider.Get(), m_innerCollider.Get()})
        collider->GetTransform()->SetLocalScale(Vector3::One * ringRadius);
    m_outerCollider->GetTransform()->SetLocalScale(Vector3::One * (m * m_outerRadius));
}

void RotationHandleModel::FaceCamera(Transform& transform) const {
    const Camera* camera = WindowCamera();
    if (!camera) return;
    const Transform& view = *camera->GetTransform();
    transform.LookAt(transform.Position() + view.Forward(), view.Up());
}

// ---- State -----------------------------------------------------------------------------------------

void RotationHandleModel::ApplyColors() {
    if (!m_outerCircleMaterial) return;
    const UlmColors& colors = Colors();
    const LockObject& lock = *m_lockObj;
    const bool locked[3] = {lock.RotationX(), lock.RotationY(), lock.RotationZ()};
    const Color32 axisColors[3] = {colors.XColor, colors.YColor, colors.ZColor};
    for (int i = 0; i < 3; ++i) parts::PaintAxis(*m_xyzMaterials[size_t(i)], axisColors[i], locked[i], colors);

    Material& outer = *m_outerCircleMaterial;
    parts::Paint(outer, lock.RotationScreen() ? colors.DisabledColor : colors.AltColor);
    outer.SetFloat("_ZTest", 2);

    Material& border = *m_innerCircleMaterials[m_innerCircleBorderMatIndex];
    bool innerShown = true;
    if (!lock.RotationFree()) {
        parts::Paint(border, colors.AltColor2, true);
    } else {
        const bool transparent = colors.DisabledColor.a == 0;
        parts::Paint(border, colors.DisabledColor, !transparent);
        innerShown = !(transparent && int(locked[0]) + int(locked[1]) + int(locked[2]) >= 2);
    }
    parts::Show(*m_innerRenderer, innerShown);
    parts::Paint(*m_innerCircleMaterials[m_innerCircleFillMatIndex], Color32(0, 0, 0, 0));

    const RuntimeHandleAxis axis = SelectedAxis();
    for (int i = 0; i < 3; ++i)
        if (axis == RuntimeHandleAxis(1u << i) && !locked[i]) parts::Paint(*m_xyzMaterials[size_t(i)], colors.SelectionColor);
    if (axis == RuntimeHandleAxis::Screen && !lock.RotationScreen()) {
        parts::Paint(outer, colors.SelectionColor);
        outer.SetFloat("_ZTest", 0);
    }
    if (axis == RuntimeHandleAxis::Free && !lock.RotationFree())
        parts::Paint(*m_innerCircleMaterials[m_innerCircleFillMatIndex], colors.SelectionAltColor);
}

// ---- Hit test --------------------------------------------------------------------------------------

RuntimeHandleAxis RotationHandleModel::HitTest(const Ray& ray, float& distance) {
    distance = INFINITY;
    if (!m_xCollider) return RuntimeHandleAxis::None;
    FaceCamera(*m_innerCollider->GetTransform());
    FaceCamera(*m_outerCollider->GetTransform());
    const Camera* camera = WindowCamera();
    const float far = camera ? camera->FarClipPlane() : INFINITY;
    const LockObject& lock = *m_lockObj;
    struct Part {
        MeshCollider* collider;
        RuntimeHandleAxis axis;
        bool locked;
    };
    const Part colliders[5] = {{m_xCollider.Get(), RuntimeHandleAxis::X, lock.RotationX()},
                               {m_yCollider.Get(), RuntimeHandleAxis::Y, lock.RotationY()},
                               {m_zCollider.Get(), RuntimeHandleAxis::Z, lock.RotationZ()},
                               {m_innerCollider.Get(), RuntimeHandleAxis::Free, lock.RotationFree()},
                               {m_outerCollider.Get(), RuntimeHandleAxis::Screen, lock.RotationScreen()}};
    RuntimeHandleAxis result = RuntimeHandleAxis::None;
    RaycastHit hit;
    for (const Part& part : colliders) {
        if (part.locked) continue;
        SceneObject* object = part.collider->GetSceneObject();
        object->SetActive(true);
        if (part.collider->Raycast(ray, hit, far) && hit.distance < distance) {
            distance = hit.distance;
            result = part.axis;
        }
        object->SetActive(false);
    }
    return result;
}

// ---- Lifecycle -------------------------------------------------------------------------------------

void RotationHandleModel::BuildMeshes() {
    m_xyzMesh = std::make_unique<Mesh>("Axes");
    for (int axis = 0; axis < 3; ++axis) parts::AppendRing(*m_xyzMesh, axis, kTemplateTube, axis);
    m_innerCircleMesh = std::make_unique<Mesh>("InnerCircle");
    parts::AppendRing(*m_innerCircleMesh, 2, kTemplateTube, 0);
    parts::AppendDisc(*m_innerCircleMesh, 1);
    m_outerCircleMesh = std::make_unique<Mesh>("OuterCircle");
    parts::AppendRing(*m_outerCircleMesh, 2, kTemplateTube, 0);
    m_axisColliderMesh = std::make_unique<Mesh>("AxisCollider");
    parts::AppendRing(*m_axisColliderMesh, 2, kTemplateTube, 0);
    m_ssMesh = std::make_unique<Mesh>("ScreenSpace");
    parts::AppendDisc(*m_ssMesh, 0);
    m_xyz = Copy(*m_xyzMesh);
    m_inner = Copy(*m_innerCircleMesh);
    m_outer = Copy(*m_outerCircleMesh);
    m_axisColliderCopy = Copy(*m_axisColliderMesh);
    m_innerColliderCopy = Copy(*m_ssMesh);
    m_outerColliderCopy = Copy(*m_axisColliderMesh);
}

void RotationHandleModel::BuildParts() {
    for (auto& material : m_xyzMaterials) material = parts::MakeMaterial();
    for (auto& material : m_innerCircleMaterials) material = parts::MakeMaterial();
    m_outerCircleMaterial = parts::MakeMaterial();
    Transform& root = *GetTransform();
    Material* axes[3] = {m_xyzMaterials[0].get(), m_xyzMaterials[1].get(), m_xyzMaterials[2].get()};
    Material* inner[2] = {m_innerCircleMaterials[0].get(), m_innerCircleMaterials[1].get()};
    Material* outer = m_outerCircleMaterial.get();
    m_xyzRenderer = parts::Add(root, "Axes", *m_xyz, axes);
    m_innerRenderer = parts::Add(root, "InnerCircle", *m_inner, inner);
    m_outerRenderer = parts::Add(root, "OuterCircle", *m_outer, &outer);
}

void RotationHandleModel::BuildColliders() {
    Transform* root = parts::AddGroup(*GetTransform(), "Colliders");
    m_xCollider = AddCollider(*root, "XAxis", Vector3(0, 90, 0), *m_axisColliderCopy);
    m_yCollider = AddCollider(*root, "YAxis", Vector3(90, 0, 0), *m_axisColliderCopy);
    m_zCollider = AddCollider(*root, "ZAxis", Vector3::Zero, *m_axisColliderCopy);
    m_innerCollider = AddCollider(*root, "InnerAxis", Vector3::Zero, *m_innerColliderCopy);
    m_outerCollider = AddCollider(*root, "OuterCollider", Vector3::Zero, *m_outerColliderCopy);
}

void RotationHandleModel::AwakeOverride() {
    BaseHandleModel::AwakeOverride();
    BuildMeshes();
    BuildParts();
    if (m_useColliders) BuildColliders();
}

void RotationHandleModel::Update() {
    if (Sizes{m_minorRadius, m_majorRadius, m_outerRadius} != m_prevSizes) UpdateModel();
    if (m_innerRenderer) {
        FaceCamera(*m_innerRenderer->GetTransform());
        FaceCamera(*m_outerRenderer->GetTransform());
    }
}

} // namespace fig::editor
