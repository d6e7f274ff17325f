#pragma once
// CommandBuffer: a recorded list of rendering commands. Attached to a camera at a camera event it
// replays on every render of that camera until it is cleared; Graphics::ExecuteCommandBuffer runs
// one at once. Draw commands copy their property block when recorded, so one block may be refilled
// for the next draw. Links to meshes, materials, renderers and textures are checked at replay: a
// command whose object is gone does nothing.
//
//   CommandBuffer cmd("Outline");
//   cmd.GetTemporaryRT(depthId, width, height, 0, FilterMode::Point);
//   cmd.SetRenderTarget(depthId);
//   cmd.ClearRenderTarget(false, true, Color::Clear);
//   cmd.DrawRenderer(renderer, outlineMaterial, 0, 1);
//   cmd.Blit(depthId, BuiltinRenderTextureType::CameraTarget, outlineMaterial, 4);
//   cmd.ReleaseTemporaryRT(depthId);
//   camera->AddCommandBuffer(CameraEvent::BeforeImageEffects, &cmd);
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Rect.h"
#include "platform/render/GpuDevice.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderTargetIdentifier.h"

namespace fig {

class Camera;
class Renderer;

// What a replay runs against: the camera being rendered (none for an immediate execution), its
// target and viewport, and the temporary targets made so far.
struct CommandContext {
    Camera* camera = nullptr;
    RenderTexture* cameraTarget = nullptr;
    Rect cameraViewport;
    FrameUniforms cameraFrame;
    std::map<int, RenderTexture*> temporaries;

    // Gives back every temporary target still held.
    void ReleaseTemporaries();
};

class CommandBuffer final : public Object {
    FIG_OBJECT(CommandBuffer, Object)
public:
    explicit CommandBuffer(std::string name = {}) : Object(std::move(name)) {}

    void Clear();
    size_t CommandCount() const { return m_commands.size(); }

    void ClearRenderTarget(bool clearDepth, bool clearColor, const Color& backgroundColor, float depth = 1.0f);
    // pass -1 draws every pass of the material's shader.
    void DrawMesh(Mesh* mesh, const Matrix4x4& matrix, Material* material, int subMesh = 0, int pass = -1,
                  const MaterialPropertyBlock* properties = nullptr);
    void DrawMeshInstanced(Mesh* mesh, int subMesh, Material* material, int pass, const Matrix4x4* matrices,
                           int count, const MaterialPropertyBlock* properties = nullptr);
    void DrawRenderer(Renderer* renderer, Material* material, int subMesh = 0, int pass = -1);
    void SetRenderTarget(const RenderTargetIdentifier& color);
    void SetRenderTarget(const RenderTargetIdentifier& color, const RenderTargetIdentifier& depth);
    void SetViewport(const Rect& pixels);
    // Width or height -1 means the camera's pixel width or height (-2 half of it, and so on).
    void GetTemporaryRT(int id, int width, int height, int depthBuffer = 0, FilterMode filter = FilterMode::Point,
                        RenderTextureFormat format = RenderTextureFormat::Default, int antiAliasing = 1);
    void ReleaseTemporaryRT(int id);
    // Draws `source` into `dest` with a pass of the material ("_MainTex" = source), or copies it
    // when no material is given. `dest` becomes the render target.
    void Blit(const RenderTargetIdentifier& source, const RenderTargetIdentifier& dest, Material* material = nullptr,
              int pass = -1);
    void Blit(Texture* source, const RenderTargetIdentifier& dest, Material* material = nullptr, int pass = -1);
    void SetGlobalFloat(int id, float value);
    void SetGlobalFloat(std::string_view name, float value) { SetGlobalFloat(Shader::PropertyToID(name), value); }
    void SetGlobalVector(int id, const Vector4& value);
    void SetGlobalVector(std::string_view name, const Vector4& value) { SetGlobalVector(Shader::PropertyToID(name), value); }
    void SetGlobalColor(int id, const Color& value) { SetGlobalVector(id, value.ToVector4()); }
    void SetGlobalColor(std::string_view name, const Color& value) { SetGlobalColor(Shader::PropertyToID(name), value); }
    void SetGlobalMatrix(int id, const Matrix4x4& value);
    void SetGlobalTexture(int id, const RenderTargetIdentifier& texture);
    void SetGlobalTexture(std::string_view name, const RenderTargetIdentifier& texture) {
        SetGlobalTexture(Shader::PropertyToID(name), texture);
    }
    // View and projection for the draws that follow, until the buffer ends.
    void SetViewProjectionMatrices(const Matrix4x4& view, const Matrix4x4& projection);

    // Renderer use: replays the commands.
    void Execute(CommandContext& context) const;

private:
    struct ClearCommand { bool depth, color; Color value; float depthValue; };
    struct MeshCommand {
        Ref<Mesh> mesh; Matrix4x4 matrix; Ref<Material> material; int subMesh, pass; int block;
        std::vector<Matrix4x4> instances;
    };
    struct RendererCommand { Ref<Renderer> renderer; Ref<Material> material; int subMesh, pass; };
    struct TargetCommand { RenderTargetIdentifier color, depth; };
    struct ViewportCommand { Rect pixels; };
    struct TemporaryCommand { int id, width, height, depth; FilterMode filter; RenderTextureFormat format; int samples; };
    struct ReleaseCommand { int id; };
    struct BlitCommand { RenderTargetIdentifier source; Ref<Texture> sourceTexture; RenderTargetIdentifier dest; Ref<Material> material; int pass; };
    struct GlobalCommand { ShaderValue value; RenderTargetIdentifier texture; };
    struct MatricesCommand { Matrix4x4 view, projection; };
    using Command = std::variant<ClearCommand, MeshCommand, RendererCommand, TargetCommand, ViewportCommand,
                                 TemporaryCommand, ReleaseCommand, BlitCommand, GlobalCommand, MatricesCommand>;

    class Replay;

    int StoreBlock(const MaterialPropertyBlock* properties);

    std::vector<Command> m_commands;
    std::vector<PropertySheet> m_blocks;
    size_t m_blockCount = 0; // blocks in use; the rest are kept for reuse
    mutable std::vector<int> m_reportedMissing; // temporary ids already reported as missing
};

} // namespace fig
