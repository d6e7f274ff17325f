#pragma once
// Camera: renders the scene from its object's transform into the screen target or a render texture.
// Cameras look along their +z; CameraToWorldMatrix is OpenGL-style (camera space looks down -z).
// Screen points are pixels from the bottom left of the target, viewport points 0..1 over the
// camera's own rectangle; in both, z is the distance in front of the camera.
//
// Enabled cameras render each frame in depth order (Graphics::RenderAll); each runs its command
// buffers at their camera events, and OnPreRender of its object's behaviours just before. With a
// depth texture mode that includes Depth, a camera first renders its opaque renderers' depth into its
// own depth texture (the size of its pixel rectangle), which shaders read as "_CameraDepthTexture".
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Ray.h"
#include "platform/math/Rect.h"
#include "platform/render/CameraEvent.h"
#include "platform/render/CommandBuffer.h"
#include "platform/render/RenderTexture.h"

namespace fig {

// Skybox clears to the background colour like SolidColor (there are no skyboxes).
enum class CameraClearFlags : uint8_t { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
// Bit flags; only Depth makes a texture ("_CameraDepthTexture"), the others are kept but unused.
enum class DepthTextureMode : uint8_t { None = 0, Depth = 1, DepthNormals = 2, MotionVectors = 4 };
constexpr bool IncludesDepth(DepthTextureMode mode) {
    return (uint8_t(mode) & uint8_t(DepthTextureMode::Depth)) != 0;
}

class Camera final : public Behaviour {
    FIG_OBJECT(Camera, Behaviour)
public:
    Camera();
    ~Camera() override;

    float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees);
    float NearClipPlane() const { return m_near; }
    void SetNearClipPlane(float distance);
    float FarClipPlane() const { return m_far; }
    void SetFarClipPlane(float distance);
    bool Orthographic() const { return m_orthographic; }
    void SetOrthographic(bool orthographic);
    float OrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size);
    // Render order: lower depth first.
    float Depth() const { return m_depth; }
    void SetDepth(float depth) { m_depth = depth; }
    CameraClearFlags ClearFlags() const { return m_clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { m_clearFlags = flags; }
    const Color& BackgroundColor() const { return m_background; }
    void SetBackgroundColor(const Color& color) { m_background = color; }
    uint32_t CullingMask() const { return m_cullingMask; }
    void SetCullingMask(uint32_t mask) { m_cullingMask = mask; }
    bool AllowMSAA() const { return m_allowMSAA; }
    void SetAllowMSAA(bool allow) { m_allowMSAA = allow; }
    bool AllowHDR() const { return m_allowHDR; }
    void SetAllowHDR(bool allow) { m_allowHDR = allow; }
    DepthTextureMode GetDepthTextureMode() const { return m_depthTextureMode; }
    // A mode with Depth makes the depth texture (its GL texture at the next render), one without
    // frees it.
    void SetDepthTextureMode(DepthTextureMode mode);
    // The depth texture while the mode includes Depth, else null. It stays the same object while the
    // mode keeps Depth (resized with the pixel rectangle), so command buffers may name it as a depth
    // target.
    RenderTexture* DepthTexture() const { return m_depthTexture.get(); }
    bool StereoEnabled() const { return false; }

    // The normalised viewport rectangle ("rect") and the pixel rectangle it covers on the target.
    const Rect& ViewportRect() const { return m_rect; }
    void SetRect(const Rect& normalized) { m_rect = normalized; }
    Rect PixelRect() const;
    void SetPixelRect(const Rect& pixels);
    int PixelWidth() const { return int(PixelRect().width); }
    int PixelHeight() const { return int(PixelRect().height); }
    // Pixel width over height (1 for an empty rectangle) unless set; ResetAspect() follows the
    // rectangle again.
    float Aspect() const;
    void SetAspect(float aspect) { m_aspect = aspect; }
    void ResetAspect() { m_aspect = 0.0f; }

    Ref<RenderTexture> TargetTexture() const { return m_targetTexture; }
    void SetTargetTexture(Ref<RenderTexture> texture) { m_targetTexture = texture; }
    // Width and height of what the camera renders into (the target texture, else the screen).
    int TargetWidth() const;
    int TargetHeight() const;

    // ---- matrices
    // Kept between calls and made again once a projection setting, the aspect or the transform's
    // world position or rotation differs from what they were made from.
    // OpenGL-style projection from the settings, unless one was set.
    const Matrix4x4& ProjectionMatrix() const { return Matrices().projection; }
    void SetProjectionMatrix(const Matrix4x4& projection);
    void ResetProjectionMatrix();
    const Matrix4x4& WorldToCameraMatrix() const { return Matrices().worldToCamera; }
    const Matrix4x4& CameraToWorldMatrix() const { return Matrices().cameraToWorld; }
    // ProjectionMatrix() * WorldToCameraMatrix(): world points to clip coordinates.
    const Matrix4x4& ViewProjectionMatrix() const { return Matrices().viewProjection; }

    // ---- points and rays
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // From the near plane through the point.
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;

    // ---- cameras
    // The first enabled camera tagged "MainCamera", or null.
    static Camera* Main();
    // Enabled cameras on active objects, in the order they were enabled.
    static std::vector<Camera*> AllCameras();
    static int AllCamerasCount();
    // The camera rendering right now, or null.
    static Camera* Current();

    // ---- command buffers
    void AddCommandBuffer(CameraEvent event, CommandBuffer* buffer);
    void RemoveCommandBuffer(CameraEvent event, CommandBuffer* buffer);
    void RemoveCommandBuffers(CameraEvent event);
    void RemoveAllCommandBuffers();
    // The live buffers at the event, in the order they were added.
    std::vector<CommandBuffer*> GetCommandBuffers(CameraEvent event) const;
    int CommandBufferCount() const;

    // Takes every setting of `other` (projection, clearing, culling, rectangles, target, depth
    // texture mode, a projection set by hand), its world pose and its object's layer. Command
    // buffers stay as they are.
    void CopyFrom(const Camera& other);

    // Renders this camera now, enabled or not.
    void Render();

    // ---- renderer use
    // The depth texture at that size (at most 8192), made on first use and resized when it differs.
    RenderTexture* PrepareDepthTexture(int width, int height);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct MatrixCache {
        Matrix4x4 projection;
        Matrix4x4 inverseProjection;
        Matrix4x4 worldToCamera;
        Matrix4x4 cameraToWorld;
        Matrix4x4 viewProjection;
        float aspect = 0.0f;
        Vector3 position;
        Quaternion rotation;
        uint64_t changeCount = 0; // Transform::ChangeCount when last checked
        bool valid = false;
    };
    struct PixelRectCache {
        Rect rect{0, 0, 0, 0};
        int targetWidth = -1, targetHeight = -1;
        Rect pixels;
    };
    // The camera-space points at the near (z = -1) and far (z = 1) ends of a viewport point's line of
    // sight; At gives the world point at a distance in front of the camera.
    struct DepthLine {
        Vector3 nearPoint, farPoint;
        Vector3 At(float depth, const Matrix4x4& cameraToWorld) const;
    };
    // The cached matrices, made again when out of date.
    const MatrixCache& Matrices() const;
    Rect ComputePixelRect(int targetWidth, int targetHeight) const;
    static DepthLine ViewportDepthLine(float x, float y, const Matrix4x4& inverseProjection);
    void InvalidateMatrices() { m_matrices.valid = false; }

    float m_fieldOfView = 60.0f;
    float m_near = 0.3f;
    float m_far = 1000.0f;
    bool m_orthographic = false;
    float m_orthographicSize = 5.0f;
    float m_depth = 0.0f;
    CameraClearFlags m_clearFlags = CameraClearFlags::Skybox;
    Color m_background{0.192157f, 0.301961f, 0.47451f, 0.0f};
    uint32_t m_cullingMask = 0xFFFFFFFFu;
    Rect m_rect{0, 0, 1, 1};
    float m_aspect = 0.0f;
    Ref<RenderTexture> m_targetTexture;
    bool m_allowMSAA = true;
    bool m_allowHDR = true;
    DepthTextureMode m_depthTextureMode = DepthTextureMode::None;
    std::unique_ptr<RenderTexture> m_depthTexture;
    Matrix4x4 m_projection;
    bool m_projectionSet = false;
    std::array<std::vector<Ref<CommandBuffer>>, CameraEventCount> m_buffers;
    mutable MatrixCache m_matrices;
    mutable PixelRectCache m_pixelRect;
};

} // namespace fig
