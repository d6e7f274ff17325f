#pragma once
// GlApi: the table of OpenGL ES 3.0 entry points the renderer uses. Every GL call in the engine goes
// through Gl(), so the table can be swapped for a null device that records nothing and answers
// queries with plausible values (benchmarks measure the engine's own CPU time that way).
//
// Only files of platform/render include this header.
#include <GLES3/gl3.h>

namespace fig {

#define FIG_GL_FUNCTIONS(X)                                                                             \
    X(ActiveTexture) X(AttachShader) X(BindAttribLocation) X(BindBuffer) X(BindBufferBase)              \
    X(BindFramebuffer) X(BindRenderbuffer) X(BindTexture) X(BindVertexArray) X(BlendFuncSeparate)       \
    X(BlitFramebuffer) X(BufferData) X(BufferSubData) X(CheckFramebufferStatus) X(Clear) X(ClearColor)  \
    X(ClearDepthf) X(ColorMask) X(CompileShader) X(CreateProgram) X(CreateShader) X(CullFace)           \
    X(DeleteBuffers) X(DeleteFramebuffers) X(DeleteProgram) X(DeleteRenderbuffers) X(DeleteShader)      \
    X(DeleteTextures) X(DeleteVertexArrays) X(DepthFunc) X(DepthMask) X(Disable)                        \
    X(DisableVertexAttribArray) X(DrawArrays) X(DrawBuffers) X(DrawElements) X(DrawElementsInstanced)   \
    X(Enable) X(EnableVertexAttribArray) X(Finish) X(FramebufferRenderbuffer) X(FramebufferTexture2D)   \
    X(FrontFace) X(GenBuffers) X(GenFramebuffers) X(GenRenderbuffers) X(GenTextures) X(GenVertexArrays) \
    X(GenerateMipmap) X(GetActiveUniform) X(GetError) X(GetIntegerv) X(GetProgramBinary)                \
    X(GetProgramInfoLog) X(GetProgramiv) X(GetShaderInfoLog) X(GetShaderiv) X(GetString) X(GetStringi)  \
    X(GetUniformBlockIndex) X(GetUniformLocation) X(LinkProgram) X(PixelStorei) X(PolygonOffset)        \
    X(ProgramBinary) X(ProgramParameteri) X(ReadBuffer) X(ReadPixels) X(RenderbufferStorage)            \
    X(RenderbufferStorageMultisample) X(Scissor) X(ShaderSource) X(TexImage2D) X(TexParameteri)         \
    X(TexSubImage2D) X(Uniform1i) X(Uniform1fv) X(Uniform2fv) X(Uniform3fv) X(Uniform4fv) X(Uniform1iv) \
    X(UniformBlockBinding) X(UniformMatrix4fv) X(UseProgram) X(VertexAttrib4f) X(VertexAttribDivisor)   \
    X(VertexAttribPointer) X(Viewport)

struct GlApi {
#define FIG_GL_MEMBER(name) decltype(&gl##name) name;
    FIG_GL_FUNCTIONS(FIG_GL_MEMBER)
#undef FIG_GL_MEMBER
};

// The table in use: the driver's entry points unless the null device was chosen.
const GlApi& Gl();

// Switches every later GL call to the null device (true) or back to the driver (false). The null
// device hands out fresh names, reports every shader, program and framebuffer as complete and
// leaves pixel reads untouched.
void UseNullGl(bool useNull);
bool UsingNullGl();

// Sends every later GL call through `table` (null: back to the driver), with no change of context
// generation. Tests wrap the driver's entry points (DriverGl) to watch what the renderer asks of GL.
void InterceptGl(const GlApi* table);
const GlApi& DriverGl();

} // namespace fig
