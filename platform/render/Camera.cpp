/*
 * Turns a camera's settings and its transform's pose into a pixel rectangle, view and projection
 * matrices, and conversions between world, viewport and screen points. The conversions all draw on
 * two lazily refreshed caches, one for the pixel rectangle and one for the matrices, which const
 * getters may rewrite. Setters that change the projection mark the matrices invalid, while changes
 * of aspect or pose are found by comparison on the next read. A shared list of enabled cameras,
 * kept by OnEnable, OnDisable and the destructor, serves the static look-ups.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/render/CameraRenderer.h"

namespace fig {

FIG_DEFINE_TYPE(Camera, t) {
    t.DisallowMultiple()
        .Property("fieldOfView", &Camera::FieldOfView, &Camera::SetFieldOfView)
        .Property("nearClipPlane", &Camera::NearClipPlane, &Camera::SetNearClipPlane)
        .Property("farClipPlane", &Camera::FarClipPlane, &Camera::SetFarClipPlane)
        .Property("orthographic", &Camera::Orthographic, &Camera::SetOrthographic)
        .Property("orthographicSize", &Camera::OrthographicSize, &Camera::SetOrthographicSize)
        .Property("depth", &Camera::Depth, &Camera::SetDepth)
        .Property("clearFlags", &Camera::ClearFlags, &Camera::SetClearFlags)
        .Property("backgroundColor", &Camera::BackgroundColor, &Camera::SetBackgroundColor)
        .Property("cullingMask", &Camera::CullingMask, &Camera::SetCullingMask)
        .Property("rect", &Camera::ViewportRect, &Camera::SetRect)
        .Property("targetTexture", &Camera::TargetTexture, &Camera::SetTargetTexture)
        .Property("allowMSAA", &Camera::AllowMSAA, &Camera::SetAllowMSAA)
        .Property("allowHDR", &Camera::AllowHDR, &Camera::SetAllowHDR)
        .Property("depthTextureMode", &Camera::GetDepthTextureMode, &Camera::SetDepthTextureMode);
}

namespace {

// The vector is allocated once and not deleted, so a camera destroyed during program exit can
// still erase itself from it.
std::vector<Camera*>& EnabledCameras() {
    static auto* cameras = new std::vector<Camera*>();
    return *cameras;
}

// Exact comparisons: the math types' own equality is approximate.
bool Exactly(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
// A quaternion and its negation count as different here although they are the same rotation; that
// costs only a needless rebuild of the matrices.
bool Exactly(const Quaternion& a, const Quaternion& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

// With w of 0, as for a point in the plane of a perspective camera, the components come back
// undivided instead of infinite.
Vector3 Divide(const Vector4& v) { return v.w != 0.0f ? Vector3(v.x / v.w, v.y / v.w, v.z / v.w) : Vector3(v.x, v.y, v.z); }

} // namespace

Camera::Camera() = default;

// Erasing a camera that OnDisable already took out does nothing, so this is just the last guard
// against a dangling pointer in the list.
Camera::~Camera() { std::erase(EnabledCameras(), this); }

void Camera::OnEnable() {
    // The search keeps one entry per camera, so a repeated call neither inflates AllCamerasCount
    // nor moves the camera in the order Main searches.
    if (std::find(EnabledCameras().begin(), EnabledCameras().end(), this) == EnabledCameras().end()) EnabledCameras().push_back(this);
}

void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

void Camera::SetFieldOfView(float degrees) {
    // The limits keep the tangent of half the angle above zero and finite, which a perspective
    // projection divides by: 179 degrees gives tan(89.5), about 115.
    m_fieldOfView = std::clamp(degrees, 0.00001f, 179.0f);
    InvalidateMatrices();
}

void Camera::SetNearClipPlane(float distance) {
    m_near = distance;
    InvalidateMatrices();
}

void Camera::SetFarClipPlane(float distance) {
    m_far = distance;
    InvalidateMatrices();
}

void Camera::SetOrthographic(bool orthographic) {
    m_orthographic = orthographic;
    InvalidateMatrices();
}

void Camera::SetOrthographicSize(float size) {
    m_orthographicSize = size;
    InvalidateMatrices();
}

void Camera::SetDepthTextureMode(DepthTextureMode mode) {
    m_depthTextureMode = mode;
    // Frees the texture at once, so a pointer taken earlier from DepthTexture() must not be used
    // after this.
    if (!IncludesDepth(mode)) m_depthTexture.reset();
    else PrepareDepthTexture(PixelWidth(), PixelHeight());
}

RenderTexture* Camera::PrepareDepthTexture(int width, int height) {
    // An empty pixel rectangle still gets a 1 by 1 texture, since its sides of 0 are raised to 1.
    width = std::clamp(width, 1, 8192);
    height = std::clamp(height, 1, 8192);
    if (!m_depthTexture) {
        m_depthTexture = std::make_unique<RenderTexture>(width, height, 24, RenderTextureFormat::Depth);
        m_depthTexture->SetName(Name() + " depth texture");
        m_depthTexture->SetHideFlags(HideFlags::HideAndDontSave);
    }
    m_depthTexture->SetSize(width, height);
    return m_depthTexture.get();
}

// ---------------------------------------------------------------------------------------------------
// Rectangles

int Camera::TargetWidth() const { return m_targetTexture ? m_targetTexture->Width() : Screen::Width(); }
int Camera::TargetHeight() const { return m_targetTexture ? m_targetTexture->Height() : Screen::Height(); }

Rect Camera::PixelRect() const {
    PixelRectCache& cache = m_pixelRect;
    const RenderTexture* target = m_targetTexture.Get(); // one look-up for both sides
    const int width = target ? target->Width() : Screen::Width();
    const int height = target ? target->Height() : Screen::Height();
    // The cached sizes start at -1, which no real target has, so the first call always computes.
    // Comparing the inputs on each call means SetRect, a new target texture and a resized screen
    // need no invalidation of their own.
    if (width != cache.targetWidth || height != cache.targetHeight || m_rect.x != cache.rect.x ||
        m_rect.y != cache.rect.y || m_rect.width != cache.rect.width || m_rect.height != cache.rect.height) {
        cache = {m_rect, width, height, ComputePixelRect(width, height)};
    }
    return cache.pixels;
}

Rect Camera::ComputePixelRect(int width, int height) const {
    const float w = float(width), h = float(height);
    // Edges are clamped rather than the size, so a rectangle hanging off the target is cropped: x
    // -0.25 with width 0.5 covers 0 to 0.25.
    const float x0 = std::clamp(m_rect.x, 0.0f, 1.0f), y0 = std::clamp(m_rect.y, 0.0f, 1.0f);
    const float x1 = std::clamp(m_rect.XMax(), 0.0f, 1.0f), y1 = std::clamp(m_rect.YMax(), 0.0f, 1.0f);
    // Rounding edges instead of widths makes neighbours meet exactly. On a target 101 pixels wide,
    // halves split at 0.5 both round 50.5 to 51, giving 0..51 and 51..101. The max turns a
    // negative width or height into an empty rectangle.
    return Rect::MinMaxRect(std::round(x0 * w), std::round(y0 * h), std::round(std::max(x0, x1) * w),
                            std::round(std::max(y0, y1) * h));
}

void Camera::SetPixelRect(const Rect& pixels) {
    const float w = float(TargetWidth()), h = float(TargetHeight());
    // Only fractions of the present target are stored, so the pixel rectangle scales if the target
    // is resized later: x 480 on a 1920 wide target is kept as 0.25.
    m_rect = Rect(pixels.x / w, pixels.y / h, pixels.width / w, pixels.height / h);
}

float Camera::Aspect() const {
    // Zero, as ResetAspect leaves it, or a negative value means no aspect was set and the pixel
    // rectangle decides.
    if (m_aspect > 0.0f) return m_aspect;
    const Rect r = PixelRect();
    return r.width > 0 && r.height > 0 ? r.width / r.height : 1.0f;
}

// ---------------------------------------------------------------------------------------------------
// Matrices

const Camera::MatrixCache& Camera::Matrices() const {
    MatrixCache& cache = m_matrices;
    // Worked out on every call, so that changes by SetAspect, SetRect or a target resize are
    // noticed although they do not invalidate the cache.
    const float aspect = Aspect();
    const Transform* t = GetTransform();
    const uint64_t changes = Transform::ChangeCount();
    // The change count is shared by all transforms. If it has not moved, the pose needs no look;
    // if it has, some other object may be the cause, so the pose itself is compared before
    // anything is rebuilt.
    if (cache.valid && cache.aspect == aspect &&
        (cache.changeCount == changes || (Exactly(t->Position(), cache.position) && Exactly(t->Rotation(), cache.rotation)))) {
        // Remembering the new count lets the next call take the quick path again.
        cache.changeCount = changes;
        return cache;
    }
    cache.aspect = aspect;
    cache.position = t->Position();
    cache.rotation = t->Rotation();
    cache.changeCount = changes;
    // A projection set by hand wins over both modes, and field of view, size and clip planes then
    // have no effect on this matrix.
    if (m_projectionSet) cache.projection = m_projection;
    else if (m_orthographic)
        cache.projection = Matrix4x4::Ortho(-m_orthographicSize * aspect, m_orthographicSize * aspect,
                                            -m_orthographicSize, m_orthographicSize, m_near, m_far);
    else cache.projection = Matrix4x4::Perspective(m_fieldOfView, aspect, m_near, m_far);
    cache.inverseProjection = cache.projection.Inverse();
    // Unit scale is used on purpose in place of the transform's own, so scaling the camera's
    // object does not stretch the view.
    const Matrix4x4 placement = Matrix4x4::TRS(cache.position, cache.rotation, Vector3::One);
    // The flip turns the +z the camera looks along into -z: a point 5 units ahead lands at z = -5.
    // It is its own inverse, so the next line applies the same flip on the other side.
    cache.worldToCamera = Matrix4x4::Scale({1, 1, -1}) * placement.Inverse();
    cache.cameraToWorld = placement * Matrix4x4::Scale({1, 1, -1});
    cache.viewProjection = cache.projection * cache.worldToCamera;
    cache.valid = true;
    return cache;
}

void Camera::SetProjectionMatrix(const Matrix4x4& projection) {
    m_projection = projection;
    m_projectionSet = true;
    InvalidateMatrices();
}

void Camera::ResetProjectionMatrix() {
    m_projectionSet = false;
    InvalidateMatrices();
}

// ---------------------------------------------------------------------------------------------------
// Points and rays

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 camera = WorldToCameraMatrix().MultiplyPoint3x4(world);
    const Vector4 clip = ProjectionMatrix() * Vector4(camera.x, camera.y, camera.z, 1.0f);
    const Vector3 ndc = Divide(clip);
    // Maps -1..1 to 0..1, so the centre 0 becomes 0.5. The z is the distance from the camera
    // rather than the normalised depth, and is negative for points behind it.
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, -camera.z};
}

void Camera::CopyFrom(const Camera& other) {
    if (&other == this) return;
    m_fieldOfView = other.m_fieldOfView;
    m_near = other.m_near;
    m_far = other.m_far;
    m_orthographic = other.m_orthographic;
    m_orthographicSize = other.m_orthographicSize;
    m_depth = other.m_depth;
    m_clearFlags = other.m_clearFlags;
    m_background = other.m_background;
    m_cullingMask = other.m_cullingMask;
    m_rect = other.m_rect;
    m_aspect = other.m_aspect;
    m_targetTexture = other.m_targetTexture;
    m_allowMSAA = other.m_allowMSAA;
    m_allowHDR = other.m_allowHDR;
    // Goes through the setter because each camera owns its depth texture. It has to follow the
    // rectangle and target above, from which the texture's size is computed.
    SetDepthTextureMode(other.m_depthTextureMode);
    m_projection = other.m_projection;
    m_projectionSet = other.m_projectionSet;
    // The fields above were written directly, past the setters that would have invalidated the
    // matrices.
    InvalidateMatrices();
    Transform& pose = *GetTransform();
    const Transform& otherPose = *other.GetTransform();
    pose.SetPositionAndRotation(otherPose.Position(), otherPose.Rotation());
    GetSceneObject()->SetLayer(other.GetSceneObject()->Layer());
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Camera::DepthLine Camera::ViewportDepthLine(float x, float y, const Matrix4x4& inverse) {
    const float ndcX = x * 2.0f - 1.0f, ndcY = y * 2.0f - 1.0f;
    return {Divide(inverse * Vector4(ndcX, ndcY, -1.0f, 1.0f)), Divide(inverse * Vector4(ndcX, ndcY, 1.0f, 1.0f))};
}

Vector3 Camera::DepthLine::At(float depth, const Matrix4x4& cameraToWorld) const {
    const float nearDepth = -nearPoint.z, farDepth = -farPoint.z;
    // Position along the line by depth, not clamped, so depths outside the clip planes
    // extrapolate. With ends at 0.3 and 1000, depth 100 gives 99.7 / 999.7, about 0.1. Equal ends
    // give 0 instead of a division by zero.
    const float t = farDepth != nearDepth ? (depth - nearDepth) / (farDepth - nearDepth) : 0.0f;
    return cameraToWorld.MultiplyPoint3x4(nearPoint + (farPoint - nearPoint) * t);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const MatrixCache& matrices = Matrices();
    return ViewportDepthLine(viewport.x, viewport.y, matrices.inverseProjection).At(viewport.z, matrices.cameraToWorld);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    const Rect r = PixelRect();
    // Relative to the camera's own rectangle: with x 960 and width 960, screen x 1440 gives 0.5.
    // An empty side gives 0 rather than dividing by zero.
    return {r.width != 0 ? (screen.x - r.x) / r.width : 0.0f, r.height != 0 ? (screen.y - r.y) / r.height : 0.0f, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    const Rect r = PixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const MatrixCache& matrices = Matrices();
    const DepthLine line = ViewportDepthLine(viewport.x, viewport.y, matrices.inverseProjection);
    // Both points come from the same line of sight, so one path serves perspective and
    // orthographic cameras. The z of the viewport point is ignored.
    const Vector3 origin = line.At(m_near, matrices.cameraToWorld);
    const Vector3 further = line.At(m_far, matrices.cameraToWorld);
    return Ray(origin, further - origin);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

// ---------------------------------------------------------------------------------------------------
// Cameras

Camera* Camera::Main() {
    for (Camera* camera : EnabledCameras())
        if (camera->IsActiveAndEnabled() && camera->CompareTag("MainCamera")) return camera;
    return nullptr;
}

// Returns a copy, so a caller may enable or disable cameras while looping over it.
std::vector<Camera*> Camera::AllCameras() { return EnabledCameras(); }
int Camera::AllCamerasCount() { return int(EnabledCameras().size()); }
Camera* Camera::Current() { return CameraRenderer::Current(); }

void Camera::Render() { CameraRenderer::Render(*this); }

// ---------------------------------------------------------------------------------------------------
// Command buffers

void Camera::AddCommandBuffer(CameraEvent event, CommandBuffer* buffer) {
    // The range check guards the array index below; the enum is unsigned, so no lower bound is
    // needed. Adding the same buffer twice keeps two entries.
    if (!buffer || int(event) >= CameraEventCount) return;
    m_buffers[size_t(event)].emplace_back(buffer);
}

void Camera::RemoveCommandBuffer(CameraEvent event, CommandBuffer* buffer) {
    if (int(event) >= CameraEventCount) return;
    std::vector<Ref<CommandBuffer>>& list = m_buffers[size_t(event)];
    // Removes every entry of this buffer at the event, however often it was added, and clears out
    // null references along the way.
    std::erase_if(list, [buffer](const Ref<CommandBuffer>& b) { return b.IsNull() || b.Get() == buffer; });
}

void Camera::RemoveCommandBuffers(CameraEvent event) {
    if (int(event) < CameraEventCount) m_buffers[size_t(event)].clear();
}

void Camera::RemoveAllCommandBuffers() {
    for (auto& list : m_buffers) list.clear();
}

std::vector<CommandBuffer*> Camera::GetCommandBuffers(CameraEvent event) const {
    std::vector<CommandBuffer*> live;
    if (int(event) >= CameraEventCount) return live;
    // Entries whose buffer is gone are skipped but stay in the list.
    for (const Ref<CommandBuffer>& b : m_buffers[size_t(event)])
        if (CommandBuffer* buffer = b.Get()) live.push_back(buffer);
    return live;
}

int Camera::CommandBufferCount() const {
    int count = 0;
    // Counts entries, so one buffer added at two events counts as two.
    for (const auto& list : m_buffers)
        for (const Ref<CommandBuffer>& b : list) count += b ? 1 : 0;
    return count;
}

} // namespace fig
