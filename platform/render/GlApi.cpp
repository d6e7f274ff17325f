/*
 * Builds two full tables of GL entry points from the same FIG_GL_FUNCTIONS list, one for the
 * driver and one that does nothing, and keeps a pointer to the table Gl() returns. The null table
 * is first filled with generic functions, then the queries with meaningful answers are
 * overwritten. Switching is a single pointer change.
 */
#include "platform/render/GlApi.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "platform/render/GraphicsContext.h"

namespace fig {

namespace {

// ---------------------------------------------------------------------------------------------------
// Null device: generic do-nothing entry points, with the few queries the renderer relies on answered.

template <class F> struct NullEntry;
// Takes the signature apart from the function pointer type, so one template fits every entry
// point. It returns zero or null, which for GetError means GL_NO_ERROR, and leaves output
// parameters unwritten.
template <class R, class... A> struct NullEntry<R (*)(A...)> {
    static R Call(A...) {
        if constexpr (!std::is_void_v<R>) return R{};
    }
};

// Starts at 1 because GL reserves name 0 for no object. All kinds of object draw from this one
// counter.
GLuint g_nextName = 1;

void NullGenNames(GLsizei n, GLuint* names) {
    for (GLsizei i = 0; i < n; ++i) names[i] = g_nextName++;
}
GLuint NullCreate(GLenum) { return g_nextName++; }
GLuint NullCreateProgram() { return g_nextName++; }
void NullGetShaderiv(GLuint, GLenum, GLint* value) { *value = GL_TRUE; }
// The count of 2 must match the indices NullGetActiveUniform answers.
void NullGetProgramiv(GLuint, GLenum pname, GLint* value) { *value = pname == GL_ACTIVE_UNIFORMS ? 2 : GL_TRUE; }
// Every program seems to have the two uniforms most materials set, so uploads are exercised.
void NullGetActiveUniform(GLuint, GLuint index, GLsizei bufSize, GLsizei* length, GLint* size, GLenum* type,
                          GLchar* name) {
    const char* text = index == 0 ? "_Color" : "_MainTex";
    // Leaves room for the terminator: a buffer of 4 receives "_Co" and a length of 3.
    const size_t n = std::min(std::strlen(text), size_t(bufSize > 0 ? bufSize - 1 : 0));
    std::memcpy(name, text, n);
    name[n] = '\0';
    if (length) *length = GLsizei(n);
    *size = 1;
    *type = index == 0 ? GL_FLOAT_VEC4 : GL_SAMPLER_2D;
}
GLenum NullCheckFramebuffer(GLenum) { return GL_FRAMEBUFFER_COMPLETE; }
GLint NullUniformLocation(GLuint, const GLchar*) { return 0; }
GLuint NullBlockIndex(GLuint, const GLchar*) { return GL_INVALID_INDEX; }
void NullGetIntegerv(GLenum pname, GLint* value) {
    switch (pname) {
    case GL_MAX_SAMPLES: *value = 4; break;
    case GL_MAX_TEXTURE_SIZE: *value = 4096; break;
    default: *value = 0; break;
    }
}
const GLubyte* NullGetString(GLenum) { return reinterpret_cast<const GLubyte*>("OpenGL ES 3.0 null"); }
const GLubyte* NullGetStringi(GLenum, GLuint) { return reinterpret_cast<const GLubyte*>(""); }

GlApi MakeNullApi() {
    GlApi api{};
#define FIG_GL_NULL(name) api.name = &NullEntry<decltype(&gl##name)>::Call;
    // Must come before the assignments below, which it would otherwise overwrite.
    FIG_GL_FUNCTIONS(FIG_GL_NULL)
#undef FIG_GL_NULL
    api.GenBuffers = api.GenFramebuffers = api.GenRenderbuffers = api.GenTextures = api.GenVertexArrays =
        &NullGenNames;
    api.CreateShader = &NullCreate;
    api.CreateProgram = &NullCreateProgram;
    api.GetShaderiv = &NullGetShaderiv;
    api.GetProgramiv = &NullGetProgramiv;
    api.CheckFramebufferStatus = &NullCheckFramebuffer;
    api.GetUniformLocation = &NullUniformLocation;
    api.GetActiveUniform = &NullGetActiveUniform;
    api.GetUniformBlockIndex = &NullBlockIndex;
    api.GetIntegerv = &NullGetIntegerv;
    api.GetString = &NullGetString;
    api.GetStringi = &NullGetStringi;
    return api;
}

GlApi MakeDriverApi() {
    GlApi api{};
#define FIG_GL_DRIVER(name) api.name = &gl##name;
    FIG_GL_FUNCTIONS(FIG_GL_DRIVER)
#undef FIG_GL_DRIVER
    return api;
}

const GlApi g_driver = MakeDriverApi();
const GlApi g_null = MakeNullApi();
const GlApi* g_current = &g_driver;

} // namespace

const GlApi& Gl() { return *g_current; }

// Object names from one table mean nothing to the other, so a real switch moves the context
// generation on. Asking for the table already in use changes nothing.
void UseNullGl(bool useNull) {
    const GlApi* chosen = useNull ? &g_null : &g_driver;
    if (chosen == g_current) return;
    g_current = chosen;
    GraphicsContext::BumpGeneration();
}
bool UsingNullGl() { return g_current == &g_null; }

// Keeps the pointer, not a copy, so the table must outlive its use. Null selects the driver even
// if the null device was in use before.
void InterceptGl(const GlApi* table) { g_current = table ? table : &g_driver; }
const GlApi& DriverGl() { return g_driver; }

} // namespace fig
