/*
 * Runs the render loop and the operations around it: blits, command buffers, read-back and
 * screenshots. Each frame RenderAll fetches the shared screen target, sorts the cameras and hands
 * them to CameraRenderer; the result can then be copied to the window or written as a PNG. Blits
 * and the window copy go through DrawFullTarget, which draws a quad with GpuDevice's frame
 * uniforms swapped for the duration. ExecuteCommandBuffer, Blit and the window copy invalidate the
 * device's caches first, so they do not rely on earlier GL state.
 */
#include "platform/render/Graphics.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraFeed.h"
#include "platform/render/CameraRenderer.h"
#include "platform/render/GraphicsContext.h"
#include "platform/render/Light.h"
#include "platform/render/LineOverlay.h"
#include "platform/render/MaterialFile.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PngCodec.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/ShaderMaterial.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace fig {

namespace {

int64_t g_frames = 0;
RenderTexture* g_screen = nullptr; // made on first use, kept for the run

// A unit square whose corners equal their texture coordinates; with the 0 to 1 projection of
// DrawFullTarget it fills the viewport exactly. Both triangles run clockwise with y up, so
// changing the index order would change which side a culling pass drops.
Mesh& BlitQuad() {
    static Mesh* quad = [] {
        auto* mesh = new Mesh("Blit quad");
        mesh->SetHideFlags(HideFlags::HideAndDontSave);
        const Vector3 vertices[] = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
        const Vector2 uvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        const int indices[] = {0, 1, 2, 0, 2, 3};
        mesh->SetVertices(vertices);
        mesh->SetUVs(0, uvs);
        mesh->SetTriangles(indices, 0);
        return mesh;
    }();
    return *quad;
}

// Made on the first call and shared afterwards, so it is not to be modified for a single blit;
// DrawFullTarget passes the source through a block instead.
Material& BlitMaterial() {
    static auto* material = new Material(Shader::Find("Hidden/BlitCopy"));
    return *material;
}

// Draws `source` over the whole bound target with a pass of `material` (every pass when `pass` < 0).
void DrawFullTarget(Texture* source, Material& material, int pass) {
    GpuDevice& device = GpuDevice::Get();
    // A copy, not a reference, because SetFrameUniforms overwrites the device's own. Only the
    // view, projection and camera position are replaced, so time and light values still reach the
    // blit's shader.
    const FrameUniforms saved = device.Frame();
    FrameUniforms frame = saved;
    frame.view = Matrix4x4::Identity;
    frame.projection = Matrix4x4::Ortho(0, 1, 0, 1, -1, 1);
    frame.cameraPosition = Vector3::Zero;
    device.SetFrameUniforms(frame);
    PropertySheet block;
    // The block takes precedence over the material, so the source is seen as the main texture
    // while the caller's material stays unchanged.
    block.SetTexture(Material::MainTexId(), Ref<Texture>(source));
    DrawCall call;
    call.mesh = &BlitQuad();
    call.material = &material;
    call.block = &block;
    const int passes = material.PassCount();
    // With three passes, pass -1 runs 0, 1 and 2, while pass 1 runs from 1 to below 2, so just
    // that one.
    for (int p = pass < 0 ? 0 : pass; p < (pass < 0 ? passes : pass + 1); ++p) {
        call.pass = p;
        device.Draw(call);
    }
    // Puts the caller's camera values back, so that draws following a blit within a camera's
    // rendering still use them.
    device.SetFrameUniforms(saved);
}

std::unique_ptr<Object> LoadTexture(std::span<const uint8_t> png, std::string_view asset) {
    return Texture2D::Load(png, asset);
}
std::unique_ptr<Object> LoadSprite(std::span<const uint8_t> png, std::string_view asset) {
    return Sprite::Load(png, asset);
}

} // namespace

// The loop body is empty on purpose: the StaticType() calls made while the list is built do the
// work.
void Graphics::RegisterTypes() {
    for (const TypeInfo* type :
         {&Camera::StaticType(), &Light::StaticType(), &MeshFilter::StaticType(), &MeshRenderer::StaticType(),
          &SkinnedMeshRenderer::StaticType(), &SpriteRenderer::StaticType(), &Mesh::StaticType(),
          &Material::StaticType(), &Shader::StaticType(), &Texture2D::StaticType(), &RenderTexture::StaticType(),
          &Sprite::StaticType(), &CommandBuffer::StaticType(), &PrimitiveMesh::StaticType(),
          &ShaderMaterial::StaticType(), &CameraFeed::StaticType(), &LineOverlay::StaticType()})
        (void)type;
    // The static initialiser runs once, so calling RegisterTypes again adds no second set of
    // loaders. Textures and sprites share ".png" and are told apart by the type they are
    // registered under.
    static const bool loaders = [] {
        Resources::RegisterLoader(Texture2D::StaticType(), {".png"}, &LoadTexture);
        Resources::RegisterLoader(Sprite::StaticType(), {".png"}, &LoadSprite);
        Resources::RegisterLoader(Material::StaticType(), {".mat"}, &MaterialFile::LoadResource);
        return true;
    }();
    (void)loaders;
}

Engine::HookId Graphics::Install() {
    RegisterTypes();
    return Engine::AddPhaseHook(FramePhase::Render, &Graphics::RenderAll);
}

// ---------------------------------------------------------------------------------------------------
// The screen target

RenderTexture* Graphics::ScreenTarget() {
    // A setting of 0 becomes one sample per pixel.
    const int samples = std::max(1, QualitySettings::AntiAliasing());
    if (!g_screen) {
        g_screen = new RenderTexture(Screen::Width(), Screen::Height(), 24);
        g_screen->SetName("Screen");
        g_screen->SetHideFlags(HideFlags::HideAndDontSave);
        g_screen->SetFilterMode(FilterMode::Point);
        g_screen->SetWrapMode(TextureWrapMode::Clamp);
    }
    // Size and sample count are set on each call, so the target follows changes of Screen and of
    // the quality settings while the pointer stays the same.
    g_screen->SetSize(Screen::Width(), Screen::Height());
    g_screen->SetAntiAliasing(samples);
    return g_screen;
}

// Frees the buffers but keeps the object, so pointers to it stay valid; other methods test
// IsCreated() as well as the pointer for this reason.
void Graphics::ReleaseScreenTarget() {
    if (g_screen) g_screen->Release();
}

// A draw of our own rather than glBlitFramebuffer: software drivers build their blit pipeline
// afresh in every process, while this shader's programs come from the shader caches.
void Graphics::CopyScreenTargetToWindow(int width, int height) {
    if (!g_screen || !g_screen->IsCreated() || width <= 0 || height <= 0) return;
    // At equal size each window pixel matches one texel, and Point copies it exactly. A 1280 x 720
    // target shown at 1920 x 1080 is scaled, so Bilinear smooths it; Point is restored after the
    // draw.
    const bool sameSize = width == g_screen->Width() && height == g_screen->Height();
    g_screen->SetFilterMode(sameSize ? FilterMode::Point : FilterMode::Bilinear);
    GpuDevice& device = GpuDevice::Get();
    device.Invalidate();
    device.SetWindowTarget(width, height);
    DrawFullTarget(g_screen, BlitMaterial(), 0);
    g_screen->SetFilterMode(FilterMode::Point);
}

// ---------------------------------------------------------------------------------------------------
// Rendering

void Graphics::RenderAll() {
    if (!GraphicsContext::IsAvailable()) return;
    RenderTexture* screen = ScreenTarget();
    if (!screen->IsCreated()) {
        // A new screen target starts black rather than with whatever the memory held.
        GpuDevice::Get().SetTarget(screen);
        GpuDevice::Get().Clear(true, true, Color::Black);
    }
    // Works on a copy of the list held in Refs, so cameras added or removed while another one
    // renders do not disturb the loop. Each is tested again just before its turn, as an earlier
    // camera may have changed its state.
    std::vector<Ref<Camera>> cameras;
    for (Camera* camera : Camera::AllCameras()) cameras.emplace_back(camera);
    // Lower depths are drawn first, so higher ones land on top. The sort is stable: depths 1, 0, 0
    // give the second, the third, then the first camera.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Ref<Camera>& a, const Ref<Camera>& b) { return a->Depth() < b->Depth(); });
    for (const Ref<Camera>& camera : cameras)
        if (camera && camera->IsActiveAndEnabled()) CameraRenderer::Render(*camera);
    RenderTexture::PurgeTemporaries(4);
    ++g_frames;
}

int64_t Graphics::FrameCount() { return g_frames; }

void Graphics::ExecuteCommandBuffer(const CommandBuffer& buffer) {
    if (!GraphicsContext::IsAvailable()) return;
    GpuDevice& device = GpuDevice::Get();
    device.Invalidate();
    RenderTexture* target = RenderTexture::Active() ? RenderTexture::Active() : ScreenTarget();
    if (!device.SetTarget(target)) return;
    CommandContext context;
    context.cameraTarget = target;
    // Read after SetTarget, which has just set the viewport to the whole target.
    context.cameraViewport = device.Viewport();
    context.cameraFrame = device.Frame();
    buffer.Execute(context);
    context.ReleaseTemporaries();
}

void Graphics::Blit(Texture* source, RenderTexture* dest, Material* material, int pass) {
    if (!GraphicsContext::IsAvailable() || !source) return;
    GpuDevice::Get().Invalidate();
    BlitNow(source, dest ? dest : ScreenTarget(), material, pass);
    // Passes on the caller's own argument: with a null dest the image goes to the screen target
    // and no render texture stays active, so later reads use the screen target too.
    RenderTexture::SetActive(dest);
}

void Graphics::BlitNow(Texture* source, RenderTexture* dest, Material* material, int pass) {
    GpuDevice& device = GpuDevice::Get();
    RenderTexture* copy = nullptr;
    if (source == dest) { // never sample the texture being drawn into
        // The copy has the same size and format but no depth, which a plain copy does not need.
        // The inner call has a different source and destination, so the recursion ends after one
        // level.
        copy = RenderTexture::GetTemporary(dest->Width(), dest->Height(), 0, dest->Format());
        BlitNow(source, copy, nullptr, 0);
        source = copy;
    }
    if (!device.SetTarget(dest)) return;
    DrawFullTarget(source, material ? *material : BlitMaterial(), pass);
    if (copy) RenderTexture::ReleaseTemporary(copy);
}

// ---------------------------------------------------------------------------------------------------
// Read-back

bool Graphics::ReadCurrentTarget(int x, int y, int width, int height, std::vector<Color32>& out, int& readX,
                                 int& readY, int& readWidth, int& readHeight) {
    if (!GraphicsContext::IsAvailable()) return false;
    RenderTexture* target = RenderTexture::Active() ? RenderTexture::Active() : ScreenTarget();
    return target->ReadPixels(x, y, width, height, out, readX, readY, readWidth, readHeight);
}

bool Graphics::SaveScreenshot(const std::filesystem::path& file, std::string& error) {
    // Tests g_screen directly, since ScreenTarget() would create or resize the target instead of
    // reporting that there is no frame to save.
    if (!GraphicsContext::IsAvailable() || !g_screen || !g_screen->IsCreated()) {
        error = "no frame has been rendered";
        return false;
    }
    Image image;
    image.width = g_screen->Width();
    image.height = g_screen->Height();
    image.pixels = g_screen->ReadPixels();
    return PngCodec::WriteFile(file, image, error);
}

} // namespace fig
