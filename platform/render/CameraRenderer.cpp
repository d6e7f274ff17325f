/*
 * Renders one camera in a single pass over one sorted draw list. The frame uniforms are computed
 * once, the renderers the camera accepts are gathered as one item per submesh, and that list is
 * walked for the depth texture, the opaque queues and the transparent queues. Command buffers run
 * between those walks and share one context, so a temporary target made at one event can still be
 * used at a later one. A buffer may change target, viewport or matrices, so the camera's own are
 * put back after each event.
 */
#include "platform/render/CameraRenderer.h"

#include <algorithm>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/GraphicsContext.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"

namespace fig {

namespace {

// Last queue that counts as opaque: 2500 sorts front to back and enters the depth texture, 2501 is
// left to the transparent walk.
constexpr int kLastOpaqueQueue = 2500;

Camera* g_current = nullptr;

int CameraDepthTextureId() {
    static const int id = Shader::PropertyToID("_CameraDepthTexture");
    return id;
}

struct DrawItem {
    Renderer* renderer;
    Material* material;
    int subMesh;
    int queue;
    float distance;
};

// Gathers the values that stay the same for the whole pass. A 200 x 100 rectangle gives
// screenParams {200, 100, 1.005, 1.01}; sizes below 1 are raised to 1 so the divisions hold. With
// no main directional light, the light fields keep what a new FrameUniforms contains.
FrameUniforms MakeFrame(const Camera& camera, const Rect& pixels) {
    FrameUniforms frame;
    frame.view = camera.WorldToCameraMatrix();
    frame.projection = camera.ProjectionMatrix();
    frame.cameraPosition = camera.GetTransform()->Position();
    const float w = std::max(1.0f, pixels.width), h = std::max(1.0f, pixels.height);
    frame.screenParams = {w, h, 1.0f + 1.0f / w, 1.0f + 1.0f / h};
    frame.projectionParams = {1.0f, camera.NearClipPlane(), camera.FarClipPlane(), 1.0f / camera.FarClipPlane()};
    const float t = Time::Time();
    frame.time = {t / 20.0f, t, t * 2.0f, t * 3.0f};
    if (const Light* light = Light::MainDirectional()) {
        // Negated, so shaders receive the direction towards the light rather than the one it
        // shines in.
        const Vector3 towards = -light->GetTransform()->Forward();
        frame.lightDirection = {towards.x, towards.y, towards.z, 0.0f};
        const Color c = light->GetColor() * light->Intensity();
        frame.lightColor = {c.r, c.g, c.b, 1.0f};
    }
    const Color& ambient = RenderSettings::AmbientLight();
    frame.ambientColor = ambient.ToVector4();
    return frame;
}

class CameraPass {
public:
    CameraPass(Camera& camera, RenderTexture& target, const Rect& pixels)
        : m_camera(camera), m_target(target), m_device(GpuDevice::Get()) {
        m_context.camera = &camera;
        m_context.cameraTarget = &target;
        m_context.cameraViewport = pixels;
        m_context.cameraFrame = MakeFrame(camera, pixels);
    }

    // The target must be bound before Clear, and Collect must fill the list before the walks.
    // Collect runs once, so a renderer enabled later in the pass is not added.
    void Run() {
        BindCameraTarget();
        m_device.SetFrameUniforms(m_context.cameraFrame);
        Clear();
        Collect();
        if (IncludesDepth(m_camera.GetDepthTextureMode())) {
            RunEvent(CameraEvent::BeforeDepthTexture);
            RenderDepthTexture();
            RunEvent(CameraEvent::AfterDepthTexture);
        }
        RunEvent(CameraEvent::BeforeForwardOpaque);
        DrawQueues(false);
        for (CameraEvent e : {CameraEvent::AfterForwardOpaque, CameraEvent::BeforeImageEffectsOpaque,
                              CameraEvent::AfterImageEffectsOpaque, CameraEvent::BeforeSkybox, CameraEvent::AfterSkybox,
                              CameraEvent::BeforeForwardAlpha})
            RunEvent(e);
        DrawQueues(true);
        for (CameraEvent e : {CameraEvent::AfterForwardAlpha, CameraEvent::BeforeImageEffects,
                              CameraEvent::AfterImageEffects, CameraEvent::AfterEverything})
            RunEvent(e);
        m_context.ReleaseTemporaries();
    }

private:
    void BindCameraTarget() {
        m_device.SetTarget(&m_target);
        m_device.SetViewport(m_context.cameraViewport);
    }

    // Depth is cleared for every flag except Nothing. Skybox fills the colour with the background
    // colour, just as SolidColor does.
    void Clear() {
        const CameraClearFlags flags = m_camera.ClearFlags();
        if (flags == CameraClearFlags::Nothing) return;
        const bool color = flags == CameraClearFlags::Skybox || flags == CameraClearFlags::SolidColor;
        m_device.Clear(true, color, m_camera.BackgroundColor());
    }

    void Collect() {
        const uint32_t mask = m_camera.CullingMask();
        const Vector3 eye = m_context.cameraFrame.cameraPosition;
        const Vector3 forward = m_camera.GetTransform()->Forward();
        for (Renderer* r : Renderer::AllEnabled()) {
            if (!r->IsActiveAndEnabled() || r->ForceRenderingOff() || (mask & (1u << uint32_t(r->Layer()))) == 0) continue;
            const int count = r->SubMeshCount();
            if (count == 0) continue;
            // Depth along the view direction, not straight-line distance: with the eye at the
            // origin looking along +z, a centre at (3, 0, 4) gives 4, not 5. All submeshes of a
            // renderer share it.
            const float distance = Vector3::Dot(r->WorldBounds().center - eye, forward);
            for (int s = 0; s < count; ++s) {
                Material* material = r->DrawMaterial(s);
                // A submesh without a material is filed under queue 2000, so it is drawn with the
                // opaque items.
                m_items.push_back({r, material, s, material ? material->RenderQueue() : 2000, distance});
            }
        }
        // Queue decides first. Within an opaque queue nearer items come first; within a
        // transparent one sorting layer, then sorting order, then greater distance, so 9 is drawn
        // before 4. The sort is stable: full ties keep the order in which they were collected,
        // such as the submeshes of one renderer.
        std::stable_sort(m_items.begin(), m_items.end(), [](const DrawItem& a, const DrawItem& b) {
            if (a.queue != b.queue) return a.queue < b.queue;
            if (a.queue <= kLastOpaqueQueue) return a.distance < b.distance;
            if (a.renderer->SortingLayerID() != b.renderer->SortingLayerID())
                return a.renderer->SortingLayerID() < b.renderer->SortingLayerID();
            if (a.renderer->SortingOrder() != b.renderer->SortingOrder())
                return a.renderer->SortingOrder() < b.renderer->SortingOrder();
            return a.distance > b.distance;
        });
    }

    // The opaque queues' depth, drawn with each material's first pass into a target without colour,
    // becomes the global "_CameraDepthTexture".
    void RenderDepthTexture() {
        Shader::Globals().Remove(CameraDepthTextureId()); // no pass may sample the texture it draws into
        const Rect& pixels = m_context.cameraViewport;
        RenderTexture* depth = m_camera.PrepareDepthTexture(int(pixels.width), int(pixels.height));
        // On failure the global stays removed. Either way, the AfterDepthTexture event that
        // follows binds the camera's target again.
        if (!m_device.SetTarget(depth)) return;
        m_device.Clear(true, false, Color::Clear);
        for (const DrawItem& item : m_items)
            if (item.queue <= kLastOpaqueQueue) DrawPasses(item, 1);
        Shader::SetGlobalTexture(CameraDepthTextureId(), depth);
    }

    void DrawQueues(bool transparent) {
        for (const DrawItem& item : m_items)
            if ((item.queue > kLastOpaqueQueue) == transparent)
                DrawPasses(item, item.material ? item.material->PassCount() : 1);
    }

    // The renderer fills the call once and only the pass index changes between draws. When
    // PrepareDraw returns false the item is skipped.
    void DrawPasses(const DrawItem& item, int passes) {
        DrawCall call;
        if (!item.renderer->PrepareDraw(item.subMesh, call, m_bones)) return;
        call.material = item.material;
        for (int p = 0; p < passes; ++p) {
            call.pass = p;
            m_device.Draw(call);
        }
    }

    // Each buffer starts on the camera's target, whatever the one before it bound. The restore
    // after the loop also happens when no buffer is attached; the opaque walk relies on that,
    // because RenderDepthTexture leaves its own texture bound.
    void RunEvent(CameraEvent event) {
        for (CommandBuffer* buffer : m_camera.GetCommandBuffers(event)) {
            BindCameraTarget();
            buffer->Execute(m_context);
        }
        BindCameraTarget();
        m_device.SetFrameUniforms(m_context.cameraFrame);
    }

    Camera& m_camera;
    RenderTexture& m_target;
    GpuDevice& m_device;
    CommandContext m_context;
    std::vector<DrawItem> m_items;
    std::vector<Matrix4x4> m_bones;
};

} // namespace

void CameraRenderer::Render(Camera& camera) {
    if (!GraphicsContext::IsAvailable()) return;
    // The pre-render callbacks may destroy the camera, so it is checked through a Ref before being
    // used again. Target and pixel rectangle are read after the callbacks, so changes made there
    // count for this render.
    const Ref<Camera> alive(&camera);
    camera.GetSceneObject()->NotifyPreRender();
    if (!alive) return;
    RenderTexture* target = camera.TargetTexture() ? camera.TargetTexture().Get() : Graphics::ScreenTarget();
    const Rect pixels = camera.PixelRect();
    if (!target || pixels.width < 1 || pixels.height < 1) return;
    // Saved and put back so that, if one render starts inside another, Current() names the outer
    // camera again afterwards.
    Camera* previous = g_current;
    g_current = &camera;
    GpuDevice::Get().Invalidate();
    CameraPass(camera, *target, pixels).Run();
    g_current = previous;
}

Camera* CameraRenderer::Current() { return g_current; }

} // namespace fig
