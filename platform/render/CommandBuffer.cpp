/*
 * Records rendering calls as plain structs in a list of variants and plays them back later, in
 * order, against a CommandContext. Recording issues no device calls; Execute walks the list with a
 * Replay visitor, which turns target identifiers into textures at that moment and then draws.
 * Objects are held through Refs, so the replay can tell when one is gone. Property blocks are
 * copied into a pool beside the list and found by index, while temporary targets live in the
 * context, where several buffers can share them.
 */
#include "platform/render/CommandBuffer.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Renderer.h"

namespace fig {

FIG_DEFINE_TYPE(CommandBuffer, t) {}

// Emptying the map matters as much as the release: a second call must not give back the same
// textures again.
void CommandContext::ReleaseTemporaries() {
    for (auto& [id, texture] : temporaries) RenderTexture::ReleaseTemporary(texture);
    temporaries.clear();
}

// ---------------------------------------------------------------------------------------------------
// Recording

// Block storage is kept across Clear and overwritten in place, so re-recording the same draws
// allocates nothing.
void CommandBuffer::Clear() {
    // Both are reset together, because recorded commands hold indices into blocks that the next
    // recording overwrites.
    m_commands.clear();
    m_blockCount = 0;
}

// Copies the block into the pool and returns its index, or -1 when there is nothing to store. If
// three blocks were stored before a Clear, the next three overwrite slots 0 to 2 and a fourth is
// appended. Commands keep an index rather than a pointer because appending can move the vector's
// storage.
int CommandBuffer::StoreBlock(const MaterialPropertyBlock* properties) {
    if (!properties || properties->IsEmpty()) return -1;
    if (m_blockCount < m_blocks.size()) m_blocks[m_blockCount] = properties->Sheet();
    else m_blocks.push_back(properties->Sheet());
    return int(m_blockCount++);
}

void CommandBuffer::ClearRenderTarget(bool clearDepth, bool clearColor, const Color& backgroundColor, float depth) {
    m_commands.emplace_back(ClearCommand{clearDepth, clearColor, backgroundColor, depth});
}

void CommandBuffer::DrawMesh(Mesh* mesh, const Matrix4x4& matrix, Material* material, int subMesh, int pass,
                             const MaterialPropertyBlock* properties) {
    m_commands.emplace_back(MeshCommand{mesh, matrix, material, subMesh, pass, StoreBlock(properties), {}});
}

void CommandBuffer::DrawMeshInstanced(Mesh* mesh, int subMesh, Material* material, int pass,
                                      const Matrix4x4* matrices, int count, const MaterialPropertyBlock* properties) {
    if (!matrices || count <= 0) return;
    MeshCommand command{mesh, Matrix4x4::Identity, material, subMesh, pass, StoreBlock(properties), {}};
    // The matrices are copied, so the caller's array need not outlive this call. The command's own
    // matrix is just identity, as the instances carry the transforms.
    command.instances.assign(matrices, matrices + count);
    m_commands.emplace_back(std::move(command));
}

void CommandBuffer::DrawRenderer(Renderer* renderer, Material* material, int subMesh, int pass) {
    m_commands.emplace_back(RendererCommand{renderer, material, subMesh, pass});
}

void CommandBuffer::SetRenderTarget(const RenderTargetIdentifier& color) {
    m_commands.emplace_back(TargetCommand{color, {}});
}

void CommandBuffer::SetRenderTarget(const RenderTargetIdentifier& color, const RenderTargetIdentifier& depth) {
    m_commands.emplace_back(TargetCommand{color, depth});
}

void CommandBuffer::SetViewport(const Rect& pixels) { m_commands.emplace_back(ViewportCommand{pixels}); }

void CommandBuffer::GetTemporaryRT(int id, int width, int height, int depthBuffer, FilterMode filter,
                                   RenderTextureFormat format, int antiAliasing) {
    m_commands.emplace_back(TemporaryCommand{id, width, height, depthBuffer, filter, format, antiAliasing});
}

void CommandBuffer::ReleaseTemporaryRT(int id) { m_commands.emplace_back(ReleaseCommand{id}); }

void CommandBuffer::Blit(const RenderTargetIdentifier& source, const RenderTargetIdentifier& dest, Material* material,
                         int pass) {
    m_commands.emplace_back(BlitCommand{source, {}, dest, material, pass});
}

void CommandBuffer::Blit(Texture* source, const RenderTargetIdentifier& dest, Material* material, int pass) {
    m_commands.emplace_back(BlitCommand{{}, source, dest, material, pass});
}

void CommandBuffer::SetGlobalFloat(int id, float value) {
    // The type stays at ShaderValue's default and the number travels in vector.x, where the
    // replay's Float case reads it.
    ShaderValue v;
    v.id = id;
    v.vector = {value, 0, 0, 0};
    m_commands.emplace_back(GlobalCommand{v, {}});
}

void CommandBuffer::SetGlobalVector(int id, const Vector4& value) {
    ShaderValue v;
    v.id = id;
    v.type = ShaderValueType::Vector;
    v.vector = value;
    m_commands.emplace_back(GlobalCommand{v, {}});
}

void CommandBuffer::SetGlobalMatrix(int id, const Matrix4x4& value) {
    ShaderValue v;
    v.id = id;
    v.type = ShaderValueType::Matrix;
    v.matrix = value;
    m_commands.emplace_back(GlobalCommand{v, {}});
}

// The identifier is stored beside the value and resolved at replay, so a temporary target can be
// named here before its texture exists.
void CommandBuffer::SetGlobalTexture(int id, const RenderTargetIdentifier& texture) {
    ShaderValue v;
    v.id = id;
    v.type = ShaderValueType::Texture;
    m_commands.emplace_back(GlobalCommand{v, texture});
}

void CommandBuffer::SetViewProjectionMatrices(const Matrix4x4& view, const Matrix4x4& projection) {
    m_commands.emplace_back(MatricesCommand{view, projection});
}

// ---------------------------------------------------------------------------------------------------
// Replay

namespace {
// Set once, and gone since: the command is skipped. (A link never set means "none".)
template <class T> bool Died(const Ref<T>& link) { return link.GetHandle().generation != 0 && !link; }
} // namespace

// Visitor made afresh for each Execute. std::visit picks the overload by command type, so a new
// command struct also needs a call operator here to compile.
class CommandBuffer::Replay {
public:
    Replay(const CommandBuffer& buffer, CommandContext& context)
        : m_buffer(buffer), m_context(context), m_device(GpuDevice::Get()) {}

    void operator()(const ClearCommand& c) { m_device.Clear(c.depth, c.color, c.value, c.depthValue); }

    void operator()(const MeshCommand& c) {
        Mesh* mesh = c.mesh.Get();
        // A material that was set and has died skips the draw, whereas one that was null from the
        // start goes on to the device as null.
        if (!mesh || Died(c.material)) return;
        DrawCall call;
        call.mesh = mesh;
        call.subMesh = c.subMesh;
        call.objectToWorld = c.matrix;
        call.block = c.block >= 0 ? &m_buffer.m_blocks[size_t(c.block)] : nullptr;
        call.instances = c.instances;
        DrawPasses(call, c.material.Get(), c.pass);
    }

    void operator()(const RendererCommand& c) {
        Renderer* renderer = c.renderer.Get();
        if (!renderer || Died(c.material)) return;
        DrawCall call;
        if (!renderer->PrepareDraw(c.subMesh, call, m_bones)) return;
        // Draws with the command's material, not the renderer's own.
        DrawPasses(call, c.material.Get(), c.pass);
    }

    void operator()(const TargetCommand& c) {
        RenderTexture* color = Resolve(c.color);
        if (!color) return;
        // A depth identifier that was given but resolves to nothing ends up like none at all:
        // SetTarget receives null.
        RenderTexture* depth = c.depth.kind == RenderTargetIdentifier::Kind::None ? nullptr : Resolve(c.depth);
        if (!m_device.SetTarget(color, depth)) return;
        // Returning to the camera's target also restores its pixel rectangle, which may cover just
        // part of the texture. Without a camera there is no rectangle to restore.
        if (color == m_context.cameraTarget && m_context.camera) m_device.SetViewport(m_context.cameraViewport);
    }

    void operator()(const ViewportCommand& c) { m_device.SetViewport(c.pixels); }

    void operator()(const TemporaryCommand& c) {
        const int width = Size(c.width, true), height = Size(c.height, false);
        // Asking twice for one id replaces the texture. The old one is released first, since
        // overwriting the map entry would lose the only record of it here.
        if (auto found = m_context.temporaries.find(c.id); found != m_context.temporaries.end()) {
            RenderTexture::ReleaseTemporary(found->second);
            m_context.temporaries.erase(found);
        }
        RenderTexture* texture = RenderTexture::GetTemporary(width, height, c.depth, c.format, c.samples, c.filter);
        m_context.temporaries[c.id] = texture;
    }

    void operator()(const ReleaseCommand& c) {
        const auto found = m_context.temporaries.find(c.id);
        if (found == m_context.temporaries.end()) return;
        RenderTexture::ReleaseTemporary(found->second);
        m_context.temporaries.erase(found);
    }

    void operator()(const BlitCommand& c) {
        Texture* source = c.sourceTexture ? c.sourceTexture.Get() : Resolve(c.source);
        RenderTexture* dest = Resolve(c.dest);
        // The check on sourceTexture is needed because a dead one tests false above and falls
        // through to c.source, which that form of Blit leaves empty.
        if (!source || !dest || Died(c.material) || Died(c.sourceTexture)) return;
        Graphics::BlitNow(source, dest, c.material.Get(), c.pass);
        if (dest == m_context.cameraTarget && m_context.camera) m_device.SetViewport(m_context.cameraViewport);
    }

    // Writes to the sheet shared by all shaders. Execute does not put the old value back, so it
    // outlasts the buffer.
    void operator()(const GlobalCommand& c) {
        PropertySheet& globals = Shader::Globals();
        switch (c.value.type) {
        case ShaderValueType::Float: globals.SetFloat(c.value.id, c.value.vector.x); break;
        case ShaderValueType::Vector: globals.SetVector(c.value.id, c.value.vector); break;
        case ShaderValueType::Matrix: globals.SetMatrix(c.value.id, c.value.matrix); break;
        case ShaderValueType::Texture: globals.SetTexture(c.value.id, Ref<Texture>(Resolve(c.texture))); break;
        }
    }

    void operator()(const MatricesCommand& c) {
        // Starts from the frame in use, so time, light and screen values carry over. The eye
        // position is derived from the view: one that only translates by (0, -2, 0) puts the eye
        // at (0, 2, 0).
        FrameUniforms frame = m_device.Frame();
        frame.view = c.view;
        frame.projection = c.projection;
        frame.cameraPosition = c.view.Inverse().GetPosition();
        m_device.SetFrameUniforms(frame);
    }

private:
    // A negative pass draws them all. With a supported shader of three passes, -1 draws 0, 1 and
    // 2, while 3 draws nothing. Without a material or a supported shader, an explicit pass number
    // is handed to the device unchecked.
    void DrawPasses(DrawCall& call, Material* material, int pass) {
        call.material = material;
        const int passes = material ? material->PassCount() : 1;
        if (pass >= 0) {
            if (material && material->GetShader() && material->GetShader()->IsSupported() && pass >= passes) return;
            call.pass = pass;
            m_device.Draw(call);
            return;
        }
        for (int p = 0; p < passes; ++p) {
            call.pass = p;
            m_device.Draw(call);
        }
    }

    // Positive sizes are used as given, up to 8192. Otherwise the camera's viewport is divided:
    // for a width of 1281, 0 and -1 give 1281, -2 gives 640 and -2000 gives 0, which is raised to
    // 1.
    int Size(int requested, bool width) const {
        if (requested > 0) return std::min(requested, 8192);
        const Rect& view = m_context.cameraViewport;
        const float full = width ? view.width : view.height;
        const int divisor = requested < 0 ? -requested : 1;
        return std::clamp(int(full) / divisor, 1, 8192);
    }

    RenderTexture* Resolve(const RenderTargetIdentifier& id) {
        using Kind = RenderTargetIdentifier::Kind;
        switch (id.kind) {
        // Depends on the moment of replay: this is whatever target the preceding commands left
        // bound.
        case Kind::CurrentActive: return m_device.Target();
        case Kind::CameraTarget: return m_context.cameraTarget ? m_context.cameraTarget : Graphics::ScreenTarget();
        case Kind::Texture: return id.texture.Get();
        case Kind::Temporary: {
            const auto found = m_context.temporaries.find(id.id);
            if (found != m_context.temporaries.end()) return found->second;
            ReportMissing(id.id);
            return nullptr;
        }
        default: return nullptr;
        }
    }

    // Logs each id once per buffer, as an attached buffer would otherwise repeat the error on
    // every render. Clear does not empty the list, so re-recording does not repeat it either.
    void ReportMissing(int id) {
        std::vector<int>& reported = m_buffer.m_reportedMissing;
        if (std::find(reported.begin(), reported.end(), id) != reported.end()) return;
        reported.push_back(id);
        Log::Error("Command buffer '{0}' uses the temporary target \"{1}\" before GetTemporaryRT made it",
                   m_buffer.Name(), Shader::PropertyName(id));
    }

    const CommandBuffer& m_buffer;
    CommandContext& m_context;
    GpuDevice& m_device;
    std::vector<Matrix4x4> m_bones;
};

void CommandBuffer::Execute(CommandContext& context) const {
    Replay replay(*this, context);
    for (const Command& command : m_commands) std::visit(replay, command);
    // Keeps matrices set by the buffer from leaking into later draws. Target, viewport and
    // temporaries are not restored here; that is left to the owner of the context.
    GpuDevice::Get().SetFrameUniforms(context.cameraFrame);
}

} // namespace fig
