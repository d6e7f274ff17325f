/*
 * Turns draw requests into GL calls and remembers what it last told GL, so that repeated programs,
 * materials and frame values are not sent twice. A caller first binds a target, which also sets
 * the viewport, then clears and draws; Draw picks a program, applies the pass state, uploads
 * uniforms and issues the call. The caches hold only while GL is driven through this class:
 * Invalidate() drops them after outside changes, and CheckGeneration() does so when the context
 * was replaced. Vector and texture values come from the draw's block, else the material, else the
 * shader globals, else the shader's declared default.
 */
#include "platform/render/GpuDevice.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/render/GlApi.h"
#include "platform/render/GraphicsContext.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"

namespace fig {

namespace {

// Only the first letter of the declared default counts: "black" gives Black, "gray" and "grey"
// both give Gray, and an unlisted letter gives White. The empty() test has to stay ahead of the
// [0] access.
Texture* DefaultTexture(const ShaderPropertyDesc* property) {
    if (!property || property->defaultTexture.empty()) return Texture2D::White();
    switch (property->defaultTexture[0]) {
    case 'b': return Texture2D::Black();
    case 'g': return Texture2D::Gray();
    case 'n': return Texture2D::Normal();
    default: return Texture2D::White();
    }
}

// Looks a property up by precedence: with 0.2 in the material and 0.8 in the block, the block's
// 0.8 is returned. Block and material may both be null; the result is null when the globals lack
// the property too.
const ShaderValue* FindValue(int id, const PropertySheet* block, const Material* material) {
    if (block)
        if (const ShaderValue* v = block->Find(id)) return v;
    if (material)
        if (const ShaderValue* v = material->Values().Find(id)) return v;
    return Shader::Globals().Find(id);
}

// A value that is found but holds no texture goes straight to the shader's default, so a block
// entry with an empty texture hides the material's texture instead of revealing it.
Texture* FindTexture(int id, const PropertySheet* block, const Material* material, const Shader* shader) {
    const ShaderValue* v = FindValue(id, block, material);
    if (v && v->texture) return v->texture.Get();
    return DefaultTexture(shader ? shader->FindProperty(id) : nullptr);
}

// The type of the value found is not checked here, unlike in the matrix branch of UploadMaterial.
// With neither a value nor a declared property the result is zero.
Vector4 FindVector(int id, const PropertySheet* block, const Material* material, const Shader* shader) {
    if (const ShaderValue* v = FindValue(id, block, material)) return v->vector;
    if (shader)
        if (const ShaderPropertyDesc* p = shader->FindProperty(id)) return p->defaultValue;
    return Vector4::Zero;
}

} // namespace

GpuDevice& GpuDevice::Get() {
    static auto* device = new GpuDevice(); // used until the process ends
    return *device;
}

// SetTarget, SetWindowTarget, Clear and Draw call this before they touch GL, so none of them uses
// an object name from a replaced context.
void GpuDevice::CheckGeneration() {
    if (m_generation == GraphicsContext::Generation()) return;
    m_generation = GraphicsContext::Generation();
    // These names ended with the old context, so they are dropped without a delete call, which
    // could hit new objects that got the same numbers. A buffer name of 0 makes the next upload
    // generate a buffer.
    m_combos.clear();
    m_boneBuffer = m_instanceBuffer = 0;
    Invalidate();
}

// Resets the caches to values that no draw matches: program 0, a key without a program, no
// constants marked as set. Raising m_frameVersion makes the version stored in each program stale,
// so the built-in uniforms are sent again as well.
void GpuDevice::Invalidate() {
    m_state.Invalidate();
    m_boundProgram = 0;
    m_lastMaterial = {};
    m_constantsSet = 0;
    ++m_frameVersion;
}

void GpuDevice::SetFrameUniforms(const FrameUniforms& frame) {
    m_frame = frame;
    // Raised without comparing values: even an identical frame is uploaded again to each program
    // used afterwards.
    ++m_frameVersion;
}

// ---------------------------------------------------------------------------------------------------
// Targets

unsigned GpuDevice::ComboFramebuffer(RenderTexture& color, RenderTexture& depth) {
    const unsigned colorName = color.ColorAttachment(), depthName = depth.DepthAttachment();
    // Drops pairs that have lost their colour or depth texture. The framebuffer is deleted only
    // when it belongs to the current context, because in another one its number may stand for a
    // different object.
    std::erase_if(m_combos, [&](const ComboTarget& c) {
        const bool dead = !c.color || !c.depth;
        if (dead && c.generation == m_generation) Gl().DeleteFramebuffers(1, &c.framebuffer);
        return dead;
    });
    // The attachment names are part of the match because a framebuffer refers to GL objects, not
    // to RenderTexture objects. A texture whose buffers were remade under new names therefore gets
    // a new framebuffer.
    for (ComboTarget& c : m_combos)
        if (c.color.Get() == &color && c.depth.Get() == &depth && c.colorName == colorName && c.depthName == depthName)
            return c.framebuffer;
    ComboTarget made{&color, &depth, colorName, depthName, 0, m_generation};
    const GlApi& gl = Gl();
    gl.GenFramebuffers(1, &made.framebuffer);
    gl.BindFramebuffer(GL_FRAMEBUFFER, made.framebuffer);
    if (color.ColorIsRenderbuffer())
        gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorName);
    else gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorName, 0);
    if (depth.DepthIsTexture()) {
        gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthName, 0);
    } else if (depthName != 0) {
        // A 16-bit depth buffer has no stencil part and goes to the depth point alone; another
        // depth, such as 24, goes to the combined depth and stencil point.
        const GLenum attachment = depth.Depth() == 16 ? GL_DEPTH_ATTACHMENT : GL_DEPTH_STENCIL_ATTACHMENT;
        gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, depthName);
    }
    if (gl.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("Render target '{0}' cannot use the depth buffer of '{1}' (sizes or sample counts differ)",
                   color.Name(), depth.Name());
        // The failed pair is not stored, so asking for it again repeats the attempt and the log
        // line. The 0 returned makes SetTarget return false.
        gl.DeleteFramebuffers(1, &made.framebuffer);
        return 0;
    }
    m_combos.push_back(made);
    return made.framebuffer;
}

bool GpuDevice::SetTarget(RenderTexture* color, RenderTexture* depth) {
    CheckGeneration();
    if (!color) return false;
    unsigned framebuffer = color->DrawFramebuffer();
    // Pairing is needed only when the depth comes from a different texture. If that texture yields
    // no framebuffer, drawing goes on with the colour target's own one.
    if (framebuffer != 0 && depth && depth != color && depth->DrawFramebuffer() != 0)
        framebuffer = ComboFramebuffer(*color, *depth);
    if (framebuffer == 0) return false;
    // Bound here in every case, since a pair found in the cache was not bound by ComboFramebuffer.
    Gl().BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    m_color = color;
    m_windowTarget = false;
    SetViewport(Rect(0, 0, float(color->Width()), float(color->Height())));
    return true;
}

void GpuDevice::SetWindowTarget(int width, int height) {
    CheckGeneration();
    Gl().BindFramebuffer(GL_FRAMEBUFFER, 0);
    m_color = nullptr;
    m_windowTarget = true;
    SetViewport(Rect(0, 0, float(width), float(height)));
}

void GpuDevice::SetViewport(const Rect& pixels) {
    m_viewport = pixels;
    ++m_frameVersion; // fig_Viewport follows it
    // The casts cut fractions off, so 10.7 becomes 10. Negative sizes are raised to 0 because GL
    // rejects them with an error and would keep the previous viewport.
    Gl().Viewport(GLint(pixels.x), GLint(pixels.y), GLsizei(std::max(0.0f, pixels.width)),
                  GLsizei(std::max(0.0f, pixels.height)));
}

void GpuDevice::Clear(bool depth, bool color, const Color& value, float depthValue) {
    if (!depth && !color) return;
    CheckGeneration();
    const GlApi& gl = Gl();
    // GL clears obey the write masks, so a previous pass with depth or colour writes off would
    // otherwise leave that buffer uncleared.
    m_state.EnableAllWrites();
    // A GL clear ignores the viewport but obeys the scissor box, which is why the viewport is set
    // as the box for this one call.
    gl.Enable(GL_SCISSOR_TEST);
    gl.Scissor(GLint(m_viewport.x), GLint(m_viewport.y), GLsizei(std::max(0.0f, m_viewport.width)),
               GLsizei(std::max(0.0f, m_viewport.height)));
    gl.ClearColor(value.r, value.g, value.b, value.a);
    gl.ClearDepthf(depthValue);
    gl.Clear((depth ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0) | (color ? GL_COLOR_BUFFER_BIT : 0));
    gl.Disable(GL_SCISSOR_TEST);
    if (RenderTexture* target = m_color.Get()) target->MarkDrawn();
}

// ---------------------------------------------------------------------------------------------------
// Drawing

void GpuDevice::Draw(const DrawCall& call) {
    if (!call.mesh || !GraphicsContext::IsAvailable() || (!m_color && !m_windowTarget)) return;
    CheckGeneration();
    // Instances win over bones: a call that has both uses the Instanced variant, and its bones are
    // not uploaded.
    const ProgramVariant variant = !call.instances.empty() ? ProgramVariant::Instanced
                                   : !call.bones.empty()   ? ProgramVariant::Skinned
                                                           : ProgramVariant::Plain;
    Shader* shader = call.material ? call.material->GetShader().Get() : nullptr;
    ShaderProgram* program = shader && shader->IsSupported() ? shader->Program(call.pass, variant) : nullptr;
    const Material* material = call.material;
    if (!program) {
        program = Shader::ErrorProgram(variant);
        // The material is dropped together with its program, so the pass state becomes the default
        // one and uniforms are no longer looked up in it. The call's block and the shader globals
        // still apply.
        material = nullptr;
        if (!program) return;
    }
    m_state.Apply(material ? material->PassState(call.pass, call.block) : RenderState{});
    if (program->Name() != m_boundProgram) {
        Gl().UseProgram(program->Name());
        m_boundProgram = program->Name();
    }
    // glUniform calls write to the program in use, so these uploads have to come after UseProgram.
    UploadFrame(*program);
    UploadObject(*program, call);
    UploadMaterial(*program, call, material);
    if (variant == ProgramVariant::Skinned) UploadBones(call.bones);
    DrawMesh(call);
}

// GL keeps uniform values per program, so each program records the frame version it last received.
// With the device at version 8 and the program at 7, the built-ins are sent and the program moves
// to 8; its next draw returns at once until the version rises again.
void GpuDevice::UploadFrame(ShaderProgram& p) {
    if (p.frameVersion == m_frameVersion) return;
    p.frameVersion = m_frameVersion;
    const GlApi& gl = Gl();
    const Matrix4x4 viewProjection = m_frame.projection * m_frame.view;
    auto matrix = [&](BuiltinUniform u, const Matrix4x4& m) {
        // A negative location means the program has no such uniform, and the call is saved.
        if (p.Builtin(u) >= 0) gl.UniformMatrix4fv(p.Builtin(u), 1, GL_FALSE, m.Data());
    };
    auto vector = [&](BuiltinUniform u, const Vector4& v) {
        if (p.Builtin(u) >= 0) gl.Uniform4fv(p.Builtin(u), 1, &v.x);
    };
    matrix(BuiltinUniform::MatrixV, m_frame.view);
    matrix(BuiltinUniform::MatrixP, m_frame.projection);
    matrix(BuiltinUniform::MatrixVP, viewProjection);
    if (p.Builtin(BuiltinUniform::CameraPosition) >= 0)
        gl.Uniform3fv(p.Builtin(BuiltinUniform::CameraPosition), 1, &m_frame.cameraPosition.x);
    vector(BuiltinUniform::ScreenParams, m_frame.screenParams);
    vector(BuiltinUniform::ProjectionParams, m_frame.projectionParams);
    vector(BuiltinUniform::Time, m_frame.time);
    vector(BuiltinUniform::LightDirection, m_frame.lightDirection);
    vector(BuiltinUniform::LightColor, m_frame.lightColor);
    vector(BuiltinUniform::AmbientColor, m_frame.ambientColor);
    vector(BuiltinUniform::Viewport, {m_viewport.x, m_viewport.y, m_viewport.width, m_viewport.height});
}

// Not cached, as the matrix belongs to the single draw. The inverse is worked out only for
// programs that ask for it.
void GpuDevice::UploadObject(ShaderProgram& p, const DrawCall& call) {
    const GlApi& gl = Gl();
    if (p.Builtin(BuiltinUniform::ObjectToWorld) >= 0)
        gl.UniformMatrix4fv(p.Builtin(BuiltinUniform::ObjectToWorld), 1, GL_FALSE, call.objectToWorld.Data());
    if (p.Builtin(BuiltinUniform::WorldToObject) >= 0)
        gl.UniformMatrix4fv(p.Builtin(BuiltinUniform::WorldToObject), 1, GL_FALSE, call.objectToWorld.Inverse().Data());
}

void GpuDevice::UploadMaterial(ShaderProgram& p, const DrawCall& call, const Material* material) {
    // Version numbers stand beside the pointers so that editing a material, block or global in
    // place also changes the key. The program is included because its uniforms are its own:
    // drawing with A, then B, then A uploads three times.
    const MaterialKey key{&p,
                          material,
                          material ? material->Values().Version() : 0,
                          call.block,
                          call.block ? call.block->Version() : 0,
                          Shader::Globals().Version()};
    if (key == m_lastMaterial) return;
    m_lastMaterial = key;
    const GlApi& gl = Gl();
    const Shader* shader = material ? material->GetShader().Get() : nullptr;
    for (const ProgramUniform& u : p.Uniforms()) {
        // Tested before the texture unit: such a uniform takes its value from another property's
        // texture, through the same lookup, so the size matches the texture that property resolves
        // to.
        if (u.texelSizeOf >= 0) {
            const Vector4 size = FindTexture(u.texelSizeOf, call.block, material, shader)->TexelSize();
            gl.Uniform4fv(u.location, 1, &size.x);
            continue;
        }
        if (u.textureUnit >= 0) {
            Texture* texture = FindTexture(u.propertyId, call.block, material, shader);
            // The unit first: making a texture ready binds it, which must not replace the texture
            // an earlier uniform of this draw bound on its own unit.
            gl.ActiveTexture(GLenum(GL_TEXTURE0 + u.textureUnit));
            unsigned name = texture->GpuTexture();
            // Name 0 would leave the unit without a texture, so the white one takes its place.
            if (name == 0) name = Texture2D::White()->GpuTexture();
            gl.BindTexture(GL_TEXTURE_2D, name);
            continue;
        }
        if (u.type == GL_FLOAT_MAT4) {
            const ShaderValue* v = FindValue(u.propertyId, call.block, material);
            // A missing value or one of another type gives the identity; the shader's declared
            // default is not consulted for matrices.
            const Matrix4x4 m = v && v->type == ShaderValueType::Matrix ? v->matrix : Matrix4x4::Identity;
            gl.UniformMatrix4fv(u.location, 1, GL_FALSE, m.Data());
            continue;
        }
        const Vector4 v = FindVector(u.propertyId, call.block, material, shader);
        switch (u.type) {
        case GL_FLOAT: gl.Uniform1fv(u.location, 1, &v.x); break;
        case GL_FLOAT_VEC2: gl.Uniform2fv(u.location, 1, &v.x); break;
        case GL_FLOAT_VEC3: gl.Uniform3fv(u.location, 1, &v.x); break;
        case GL_FLOAT_VEC4: gl.Uniform4fv(u.location, 1, &v.x); break;
        case GL_INT:
        // The cast cuts towards zero: 1.9 is sent as 1, and 0.5 as 0, which a bool uniform reads
        // as false.
        case GL_BOOL: gl.Uniform1i(u.location, GLint(v.x)); break;
        default: break;
        }
    }
    // The loop leaves whichever unit it used last active, so unit 0 is selected again for texture
    // binds that follow.
    gl.ActiveTexture(GL_TEXTURE0);
}

void GpuDevice::UploadBones(std::span<const Matrix4x4> bones) {
    const GlApi& gl = Gl();
    if (m_boneBuffer == 0) gl.GenBuffers(1, &m_boneBuffer);
    // The buffer has the full MaxSkinBones size on each upload, so the shader's array is backed to
    // its end. With 3 bones, slots 0 to 2 are copied and the rest stay identity instead of keeping
    // an earlier mesh's matrices; bones beyond the limit are dropped.
    m_boneScratch.assign(size_t(MaxSkinBones), Matrix4x4::Identity);
    std::copy_n(bones.begin(), std::min(bones.size(), size_t(MaxSkinBones)), m_boneScratch.begin());
    gl.BindBuffer(GL_UNIFORM_BUFFER, m_boneBuffer);
    gl.BufferData(GL_UNIFORM_BUFFER, GLsizeiptr(m_boneScratch.size() * sizeof(Matrix4x4)), m_boneScratch.data(),
                  GL_STREAM_DRAW);
    // Binding point 0 is where a GL uniform block points unless told otherwise.
    gl.BindBufferBase(GL_UNIFORM_BUFFER, 0, m_boneBuffer);
}

// A vertex attribute without an array reads a constant that belongs to the context, not to the
// mesh, so setting it once lasts until Invalidate() clears m_constantsSet. The bit is 1 shifted by
// the attribute's number: attribute 3 is tested with 8.
void GpuDevice::SetMissingAttributes(uint32_t present) {
    const GlApi& gl = Gl();
    auto set = [&](VertexAttribute a, float x, float y, float z, float w) {
        const uint32_t bit = 1u << uint32_t(a);
        // An attribute the mesh supplies is skipped without being marked, so a later mesh that
        // lacks it still gets its constant set.
        if ((present & bit) || (m_constantsSet & bit)) return;
        gl.VertexAttrib4f(GLuint(a), x, y, z, w);
        m_constantsSet |= bit;
    };
    set(VertexAttribute::Normal, 0, 0, -1, 0);
    set(VertexAttribute::Tangent, 1, 0, 0, 1);
    set(VertexAttribute::UV0, 0, 0, 0, 0);
    set(VertexAttribute::Color, 1, 1, 1, 1);
    set(VertexAttribute::UV1, 0, 0, 0, 0);
    set(VertexAttribute::BoneIndices, 0, 0, 0, 0);
    set(VertexAttribute::BoneWeights, 1, 0, 0, 0);
}

void GpuDevice::DrawMesh(const DrawCall& call) {
    uint32_t present = 0;
    if (!call.mesh->Bind(present)) return;
    const Mesh::DrawRange range = call.mesh->Range(call.subMesh);
    // An empty sub-mesh is neither counted nor marks the target as drawn.
    if (range.count == 0) return;
    SetMissingAttributes(present);
    const GlApi& gl = Gl();
    // GL takes a byte offset into the bound index buffer through a pointer parameter; it is not an
    // address in memory.
    const void* offset = reinterpret_cast<const void*>(range.offset);
    if (call.instances.empty()) {
        gl.DrawElements(range.mode, range.count, range.indexType, offset);
    } else {
        if (m_instanceBuffer == 0) gl.GenBuffers(1, &m_instanceBuffer);
        gl.BindBuffer(GL_ARRAY_BUFFER, m_instanceBuffer);
        gl.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(call.instances.size_bytes()), call.instances.data(), GL_STREAM_DRAW);
        const GLuint first = GLuint(VertexAttribute::InstanceMatrix);
        // A matrix attribute takes four consecutive locations, one per column. With 4-byte floats
        // the columns start at bytes 0, 16, 32 and 48, and the stride of 64 leads to the next
        // instance's matrix.
        for (GLuint column = 0; column < 4; ++column) {
            gl.EnableVertexAttribArray(first + column);
            gl.VertexAttribPointer(first + column, 4, GL_FLOAT, GL_FALSE, sizeof(Matrix4x4),
                                   reinterpret_cast<const void*>(size_t(column) * sizeof(Vector4)));
            // A divisor of 1 advances the matrix once per instance rather than once per vertex.
            gl.VertexAttribDivisor(first + column, 1);
        }
        gl.DrawElementsInstanced(range.mode, range.count, range.indexType, offset, GLsizei(call.instances.size()));
        // Enabled arrays are recorded in the bound vertex array object, so left on they would
        // still be active when the same mesh is drawn without instances.
        for (GLuint column = 0; column < 4; ++column) gl.DisableVertexAttribArray(first + column);
    }
    // Unbound so that later index buffer or attribute calls cannot change this mesh's recorded
    // setup.
    gl.BindVertexArray(0);
    ++m_drawCount;
    if (RenderTexture* target = m_color.Get()) target->MarkDrawn();
}

} // namespace fig
