/*
 * Turns a mesh into a shape that rays can hit and answers rays against it. The setters only drop
 * what was prepared and announce the change; the work waits for Fit, which cooks again if needed
 * and then stores the scale, frame and world box. FittedBounds and RaycastFitted read that stored
 * state, so they need a Fit that returned true first. The cooked shape stays unscaled and rays are
 * moved into its space, so a new pose or scale needs no new cook.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/MeshShape.h"
#include "platform/physics/Physics.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

namespace fig {

FIG_DEFINE_TYPE(MeshCollider, builder) {
    builder.Property("convex", &MeshCollider::Convex, &MeshCollider::SetConvex)
        .Property("sharedMesh", &MeshCollider::SharedMesh, &MeshCollider::SetSharedMesh);
}

namespace {

// Below this a scale component flattens the mesh: there is no volume or face left to hit.
constexpr float MinimumScale = 1e-12f;

Vector3 Divide(const Vector3& v, const Vector3& by) { return {v.x / by.x, v.y / by.y, v.z / by.z}; }

// Joins the triangle lists of the sub-meshes end to end over one copy of the vertices: sub-meshes
// of 2 and 3 triangles give 15 indices. The version is copied too, as Cook compares against it
// later.
std::shared_ptr<CollisionMesh> CollisionMeshOf(const Mesh& mesh) {
    auto built = std::make_shared<CollisionMesh>();
    built->name = mesh.Name();
    built->readable = mesh.IsReadable();
    built->version = mesh.Version();
    built->positions = mesh.Vertices();
    for (int s = 0; s < mesh.SubMeshCount(); ++s) {
        const std::vector<int> triangles = mesh.GetTriangles(s);
        built->triangles.insert(built->triangles.end(), triangles.begin(), triangles.end());
    }
    return built;
}

} // namespace

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetMesh(std::shared_ptr<const CollisionMesh> mesh) {
    // The null test must come before the move on the next line, which empties the parameter.
    m_meshSetDirectly = mesh != nullptr;
    m_mesh = std::move(mesh);
    m_sharedMesh = {};
    m_builtFrom = {};
    m_builtFromMesh = false;
    m_cooked = false;
    ShapeChanged();
}

void MeshCollider::SetSharedMesh(Ref<Mesh> mesh) {
    m_sharedMesh = mesh;
    m_meshSetDirectly = false;
    m_mesh.reset();
    m_builtFrom = {};
    m_builtFromMesh = false;
    m_cooked = false;
    ShapeChanged();
}

// A shared mesh wins over the MeshFilter, which is looked up again at each call, so a filter added
// or given another mesh later is noticed.
Mesh* MeshCollider::SourceMesh() const {
    if (m_meshSetDirectly) return nullptr;
    if (Mesh* shared = m_sharedMesh.Get()) return shared;
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter ? filter->SharedMesh().Get() : nullptr;
}

bool MeshCollider::RenderMeshChanged() const {
    if (m_meshSetDirectly) return false;
    const Mesh* source = SourceMesh();
    // A destroyed mesh and no mesh both read as null here, so comparing pointers alone would miss
    // a mesh destroyed since the build; m_builtFromMesh tells the two apart.
    if (source != m_builtFrom.Get() || (m_builtFromMesh && !m_builtFrom)) return true;
    return source && source->Version() != m_builtVersion;
}

// Records the source and its version even when there is no source, so that RenderMeshChanged then
// reports false until one appears.
void MeshCollider::BuildFromRenderMesh() {
    Mesh* source = SourceMesh();
    m_builtFrom = Ref<Mesh>(source);
    m_builtFromMesh = source != nullptr;
    m_builtVersion = source ? source->Version() : 0;
    m_mesh = source ? CollisionMeshOf(*source) : nullptr;
}

void MeshCollider::SetConvex(bool convex) {
    m_convex = convex;
    m_cooked = false;
    ShapeChanged();
}

// False before the first cook, as Fit tests m_cooked itself. The second test catches a
// CollisionMesh, such as one set directly, whose version moved on while the pointer stayed the
// same.
bool MeshCollider::SourceChanged() const {
    if (!m_cooked) return false;
    return RenderMeshChanged() || (m_mesh && m_mesh->version != m_cookedVersion);
}

void MeshCollider::Cook() {
    if (RenderMeshChanged()) BuildFromRenderMesh();
    m_shape.reset();
    // Set before the mesh is known to be usable, so that a missing or bad mesh is not cooked, and
    // warned about, again at every fit.
    m_cooked = true;
    if (!m_mesh) return;
    m_cookedVersion = m_mesh->version;
    std::string problem;
    m_shape = MeshShape::Cook(*m_mesh, m_convex, problem);
    if (!m_shape)
        Log::Warning("MeshCollider on '{0}': mesh '{1}' {2}; the collider is never hit", GetSceneObject()->Name(),
                     m_mesh->name, problem);
}

bool MeshCollider::Fit(const Transform& transform) {
    if (!m_cooked || SourceChanged()) Cook();
    if (!m_shape) return false;
    // The size test below takes absolute values, so mirrored (negative) scales pass; what it keeps
    // out is a division by almost zero in RaycastFitted.
    m_scale = transform.LossyScale();
    for (int i = 0; i < 3; ++i)
        if (Mathf::Abs(m_scale[i]) < MinimumScale) return false;
    m_frame = ShapeFrame::Of(transform, Vector3::Zero);
    const fig::Bounds& local = m_shape->LocalBounds();
    // The scale is applied before the rotation: a local centre of (1, 0, 0) at scale (2, 1, 1),
    // unrotated at (5, 0, 0), lands on (7, 0, 0).
    m_bounds.center = m_frame.position + m_frame.DirectionToWorld(Vector3::Scale(local.center, m_scale));
    const Vector3 scaledExtents = Vector3::Scale(local.extents, m_scale);
    // A negative scale gives negative half sizes here, which WorldExtents makes positive again.
    m_bounds.extents = m_frame.WorldExtents(scaledExtents);
    return true;
}

fig::Bounds MeshCollider::FittedBounds() const { return m_bounds; }

bool MeshCollider::RaycastFitted(const Ray& ray, float maxDistance, ShapeHit& hit) const {
    // In unscaled mesh space distances keep their meaning, counted in lengths of the moved direction.
    const Vector3 origin = Divide(m_frame.PointToLocal(ray.origin), m_scale);
    // Not normalised again, on purpose: at scale 2 the direction (0, 0, 1) becomes (0, 0, 0.5), so
    // a face at mesh z = 3 is met from the origin at 6, its world distance.
    const Vector3 direction = Divide(m_frame.DirectionToLocal(ray.direction), m_scale);
    const fig::Bounds& local = m_shape->LocalBounds();
    float enter = 0.0f, exit = 0.0f;
    if (!ClipRayToBox(origin, direction, local.Min(), local.Max(), maxDistance, enter, exit)) return false;
    // Triangles lie on the box's faces: the tested stretch must begin and end off them.
    const float margin = Mathf::Max(1e-3f * (exit - enter), 1e-5f * (1.0f + enter));
    // A box crossed from 10 to 12 has a margin of 0.002, so 9.998 to 12.002 is tested. A flat
    // mesh, where enter equals exit, still gets a stretch from the margin's second term.
    enter = Mathf::Max(0.0f, enter - margin);
    exit = Mathf::Min(maxDistance, exit + margin);
    Vector3 normal;
    if (!m_shape->Raycast(origin, direction, enter, exit, Physics::QueriesHitBackfaces(), hit.distance, normal))
        return false;
    if (hit.distance > maxDistance) return false;
    // Normals take the inverse scale, which keeps them at right angles to the scaled faces.
    hit.normal = m_frame.DirectionToWorld(Divide(normal, m_scale)).Normalized();
    return true;
}

} // namespace fig
