/*
 * Makes and manages the GL storage that cameras and command buffers draw into. The setters record
 * a value and rebuild storage that already exists; otherwise storage is made at first use, through
 * EnsureCreated. Drawing goes to DrawFramebuffer, and after MarkDrawn the next GpuTexture,
 * ResolvedFramebuffer or ReadPixels call copies multisampled colour into the texture through
 * Resolve. GL names count only while m_generation matches the current context; those of a lost
 * context are dropped and made anew. Static functions keep the active target and a pool of
 * temporary textures, which are lent out, given back and freed after enough idle frames.
 */
#include "platform/render/RenderTexture.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/GlApi.h"
#include "platform/render/GpuDevice.h"
#include "platform/render/GraphicsContext.h"

namespace fig {

FIG_DEFINE_TYPE(RenderTexture, t) {}

namespace {

struct ColorFormat {
    GLenum internal;
    GLenum type;
};

ColorFormat GlFormat(RenderTextureFormat format) {
    switch (format) {
    case RenderTextureFormat::ARGBHalf: return {GL_RGBA16F, GL_HALF_FLOAT};
    case RenderTextureFormat::ARGBFloat: return {GL_RGBA32F, GL_FLOAT};
    default: return {GL_RGBA8, GL_UNSIGNED_BYTE};
    }
}

bool IsFloat(RenderTextureFormat format) {
    return format == RenderTextureFormat::ARGBHalf || format == RenderTextureFormat::ARGBFloat;
}

bool HasExtension(const char* name) {
    GLint count = 0;
    Gl().GetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        const char* extension = reinterpret_cast<const char*>(Gl().GetStringi(GL_EXTENSIONS, GLuint(i)));
        if (extension && std::string_view(extension) == name) return true;
    }
    return false;
}

int MaxSamples() {
    GLint samples = 1;
    Gl().GetIntegerv(GL_MAX_SAMPLES, &samples);
    return std::max(1, int(samples));
}

void CheckSize(int width, int height) {
    if (width < 1 || height < 1 || width > 8192 || height > 8192)
        throw std::invalid_argument("render texture size " + std::to_string(width) + "x" + std::to_string(height) +
                                    " is outside 1..8192");
}

// Puts the framebuffer bindings back after making or resolving a texture: that happens while a draw
// into another target sets up its textures, and the draw must still reach that target.
class KeepFramebufferBindings {
public:
    KeepFramebufferBindings() {
        Gl().GetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &m_draw);
        Gl().GetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &m_read);
    }
    ~KeepFramebufferBindings() {
        Gl().BindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(m_draw));
        Gl().BindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(m_read));
    }
    KeepFramebufferBindings(const KeepFramebufferBindings&) = delete;
    KeepFramebufferBindings& operator=(const KeepFramebufferBindings&) = delete;

private:
    GLint m_draw = 0;
    GLint m_read = 0;
};

Ref<RenderTexture> g_active;

struct PooledTexture {
    std::unique_ptr<RenderTexture> texture;
    bool inUse = false;
    int64_t lastUsedFrame = 0;
};

std::vector<PooledTexture>& Pool() {
    static auto* pool = new std::vector<PooledTexture>(); // outlives every frame; freed with the process
    return *pool;
}

} // namespace

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format) : m_format(format) {
    CheckSize(width, height);
    m_width = width;
    m_height = height;
    SetDepth(depth);
}

RenderTexture::~RenderTexture() {
    if (g_active.Get() == this) g_active = nullptr;
    Release();
}

// CheckSize throws before anything is changed, so a refused size leaves the texture and its
// storage as they were.
void RenderTexture::SetSize(int width, int height) {
    CheckSize(width, height);
    if (width == m_width && height == m_height) return;
    m_width = width;
    m_height = height;
    Recreate();
}

void RenderTexture::SetDepth(int depth) {
    // Rounds up to one of the two depths used here: 1 to 16 give 16, anything above gives 24, so
    // 32 is stored as 24.
    const int bits = depth <= 0 ? 0 : depth <= 16 ? 16 : 24;
    if (bits == m_depth) return;
    m_depth = bits;
    Recreate();
}

void RenderTexture::SetFormat(RenderTextureFormat format) {
    if (format == m_format) return;
    m_format = format;
    Recreate();
}

void RenderTexture::SetAntiAliasing(int samples) {
    // Rounds up to the next count: 3 gives 4, and 5 or more gives 8. Creation may lower it again
    // to the device's limit.
    samples = samples <= 1 ? 1 : samples <= 2 ? 2 : samples <= 4 ? 4 : 8;
    if (samples == m_antiAliasing) return;
    m_antiAliasing = samples;
    Recreate();
}

// Storage that exists is replaced at once, without its contents; otherwise the change waits for
// the next use. Clearing m_failed gives the new settings a fresh try after the device refused the
// old ones.
void RenderTexture::Recreate() {
    const bool wasCreated = IsCreated();
    Release();
    m_failed = false;
    if (wasCreated) Create();
}

bool RenderTexture::IsCreated() const {
    return m_texture != 0 && m_generation == GraphicsContext::Generation();
}

bool RenderTexture::Create() {
    if (IsCreated()) return true;
    if (!GraphicsContext::IsAvailable()) {
        Log::Error("RenderTexture '{0}' cannot be created without a graphics context", Name());
        return false;
    }
    // Names still held here belong to a lost context: they are dropped, never deleted.
    const bool lost = m_texture != 0;
    m_texture = m_framebuffer = m_msaaFramebuffer = m_msaaColor = m_depthBuffer = 0;
    // Set before the storage is made: on failure Release needs the current generation to delete
    // the half-made objects, and EnsureCreated compares it to see which context refused.
    m_generation = GraphicsContext::Generation();
    const KeepFramebufferBindings keep;
    if (!(m_format == RenderTextureFormat::Depth ? CreateDepthTexture() : CreateColorTargets())) return false;
    if (lost) ClearLostContents();
    return true;
}

// Storage made again for a lost context starts cleared rather than with whatever the memory held,
// and says it needs drawing until something draws into it.
void RenderTexture::ClearLostContents() {
    const GlApi& gl = Gl();
    // glClear obeys the write masks, so they must be fully on or parts of the old memory would
    // stay.
    GpuDevice::Get().StateCache().EnableAllWrites();
    gl.ClearColor(0, 0, 0, 0);
    gl.ClearDepthf(1);
    for (const unsigned framebuffer : {m_framebuffer, m_msaaFramebuffer}) {
        if (framebuffer == 0) continue;
        gl.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    m_contentsLost = true;
}

bool RenderTexture::CreateColorTargets() {
    const GlApi& gl = Gl();
    const ColorFormat format = GlFormat(m_format);
    const int samples = std::min(m_antiAliasing, MaxSamples());

    gl.GenTextures(1, &m_texture);
    gl.BindTexture(GL_TEXTURE_2D, m_texture);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GLint(format.internal), m_width, m_height, 0, GL_RGBA, format.type, nullptr);
    ApplyOwnSampler();

    const GLenum depthFormat = m_depth == 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH24_STENCIL8;
    const GLenum depthAttachment = m_depth == 16 ? GL_DEPTH_ATTACHMENT : GL_DEPTH_STENCIL_ATTACHMENT;
    if (m_depth > 0) {
        gl.GenRenderbuffers(1, &m_depthBuffer);
        gl.BindRenderbuffer(GL_RENDERBUFFER, m_depthBuffer);
        if (samples > 1) gl.RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, depthFormat, m_width, m_height);
        else gl.RenderbufferStorage(GL_RENDERBUFFER, depthFormat, m_width, m_height);
    }

    gl.GenFramebuffers(1, &m_framebuffer);
    gl.BindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture, 0);
    // With multisampling the depth buffer has several samples per pixel while the texture has one.
    // Attachments with unequal sample counts make a framebuffer incomplete, so depth then goes to
    // the multisampled framebuffer below.
    if (m_depth > 0 && samples == 1)
        gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, depthAttachment, GL_RENDERBUFFER, m_depthBuffer);
    bool complete = gl.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;

    if (complete && samples > 1) {
        gl.GenRenderbuffers(1, &m_msaaColor);
        gl.BindRenderbuffer(GL_RENDERBUFFER, m_msaaColor);
        gl.RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format.internal, m_width, m_height);
        gl.GenFramebuffers(1, &m_msaaFramebuffer);
        gl.BindFramebuffer(GL_FRAMEBUFFER, m_msaaFramebuffer);
        gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_msaaColor);
        if (m_depth > 0) gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, depthAttachment, GL_RENDERBUFFER, m_depthBuffer);
        complete = gl.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    return CheckComplete(complete, samples);
}

// The texture is the framebuffer's depth attachment; the framebuffer has no colour.
bool RenderTexture::CreateDepthTexture() {
    const GlApi& gl = Gl();
    // Depth 0 also ends up with 24 bits here, since this format cannot do without a depth texture.
    const bool bits16 = m_depth == 16;
    gl.GenTextures(1, &m_texture);
    gl.BindTexture(GL_TEXTURE_2D, m_texture);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GLint(bits16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24), m_width, m_height, 0,
                  GL_DEPTH_COMPONENT, bits16 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT, nullptr);
    ApplyOwnSampler();

    gl.GenFramebuffers(1, &m_framebuffer);
    gl.BindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_texture, 0);
    const GLenum none = GL_NONE;
    // There is no colour attachment to draw to or read from. GL stores both settings in the
    // framebuffer object, so setting them once is enough.
    gl.DrawBuffers(1, &none);
    gl.ReadBuffer(GL_NONE);
    const bool complete = gl.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    return CheckComplete(complete, 1);
}

bool RenderTexture::CheckComplete(bool complete, int samples) {
    if (!complete) {
        Log::Error("RenderTexture '{0}' ({1}x{2}, format {3}, {4} samples) is not supported by the device", Name(),
                   m_width, m_height, int(m_format), samples);
        Release();
        // Stops EnsureCreated from trying and logging again on every use; it holds for this
        // context until Recreate clears it.
        m_failed = true;
        return false;
    }
    // Records the count really used: 8 asked for on a device that offers 4 becomes 4, and a depth
    // texture becomes 1. DrawFramebuffer picks its framebuffer by this value.
    m_antiAliasing = samples;
    m_needsResolve = false;
    return true;
}

// Expects the texture bound. ES 3.0 leaves depth textures incomplete unless they are point filtered.
void RenderTexture::ApplyOwnSampler() {
    if (m_format == RenderTextureFormat::Depth) SetFilterMode(FilterMode::Point);
    MarkSamplerDirty();
    ApplySampler(false);
}

void RenderTexture::Release() {
    // Deletes only in the context that made the names, because in a later context the same numbers
    // may belong to other objects. GL ignores names that are 0, so parts that were not made need
    // no test.
    if (m_texture != 0 && m_generation == GraphicsContext::Generation() && GraphicsContext::IsAvailable()) {
        const GlApi& gl = Gl();
        gl.DeleteFramebuffers(1, &m_framebuffer);
        gl.DeleteFramebuffers(1, &m_msaaFramebuffer);
        gl.DeleteRenderbuffers(1, &m_msaaColor);
        gl.DeleteRenderbuffers(1, &m_depthBuffer);
        gl.DeleteTextures(1, &m_texture);
    }
    m_texture = m_framebuffer = m_msaaFramebuffer = m_msaaColor = m_depthBuffer = 0;
    m_needsResolve = false;
    m_contentsLost = false;
}

bool RenderTexture::EnsureCreated() {
    if (IsCreated()) return true;
    if (m_failed && m_generation == GraphicsContext::Generation()) return false;
    return Create();
}

// 0 is also GL's name for the default framebuffer, so a caller must test for it before binding.
unsigned RenderTexture::DrawFramebuffer() {
    if (!EnsureCreated()) return 0;
    // Read after EnsureCreated, because creation can lower the count to 1, and then there is no
    // multisampled framebuffer.
    return m_antiAliasing > 1 ? m_msaaFramebuffer : m_framebuffer;
}

unsigned RenderTexture::ResolvedFramebuffer() {
    if (!EnsureCreated()) return 0;
    Resolve();
    return m_framebuffer;
}

void RenderTexture::Resolve() {
    if (!m_needsResolve || !IsCreated()) return;
    const GlApi& gl = Gl();
    const KeepFramebufferBindings keep;
    gl.BindFramebuffer(GL_READ_FRAMEBUFFER, m_msaaFramebuffer);
    gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, m_framebuffer);
    // A multisample resolve needs equal rectangles and matching colour formats; both buffers take
    // theirs from m_format. Depth is not copied and stays in the multisampled buffer.
    gl.BlitFramebuffer(0, 0, m_width, m_height, 0, 0, m_width, m_height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    m_needsResolve = false;
}

unsigned RenderTexture::GpuTexture() {
    if (!EnsureCreated()) return 0;
    Resolve();
    if (SamplerDirty()) {
        Gl().BindTexture(GL_TEXTURE_2D, m_texture);
        ApplyOwnSampler();
    }
    return m_texture;
}

std::vector<Color32> RenderTexture::ReadPixels() {
    std::vector<Color32> out;
    int x = 0, y = 0, w = 0, h = 0;
    ReadPixels(0, 0, m_width, m_height, out, x, y, w, h);
    return out;
}

bool RenderTexture::ReadPixels(int x, int y, int width, int height, std::vector<Color32>& out, int& readX,
                               int& readY, int& readWidth, int& readHeight) {
    out.clear();
    readX = std::max(0, x);
    readY = std::max(0, y);
    // Clips the far edge, then measures from the clipped start. On a texture 256 wide, x = -10
    // with width 50 gives min(256, 40) - 0 = 40 columns, and x = 240 gives min(256, 290) - 240 =
    // 16.
    readWidth = std::min(m_width, x + width) - readX;
    readHeight = std::min(m_height, y + height) - readY;
    if (readWidth <= 0 || readHeight <= 0 || m_format == RenderTextureFormat::Depth) {
        readWidth = readHeight = 0;
        return false;
    }
    const GLuint framebuffer = ResolvedFramebuffer();
    if (framebuffer == 0) return false;
    const GlApi& gl = Gl();
    gl.BindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    const size_t count = size_t(readWidth) * size_t(readHeight);
    if (IsFloat(m_format)) {
        std::vector<float> floats(count * 4);
        gl.ReadPixels(readX, readY, readWidth, readHeight, GL_RGBA, GL_FLOAT, floats.data());
        out.resize(count);
        for (size_t i = 0; i < count; ++i)
            out[i] = Color32(Color(floats[i * 4], floats[i * 4 + 1], floats[i * 4 + 2], floats[i * 4 + 3]));
    } else {
        out.resize(count);
        // GL writes four bytes per pixel straight into the vector, so Color32 must be exactly r,
        // g, b, a in that order.
        gl.ReadPixels(readX, readY, readWidth, readHeight, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    }
    gl.BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Active target and temporaries

RenderTexture* RenderTexture::Active() { return g_active.Get(); }
void RenderTexture::SetActive(RenderTexture* texture) { g_active = texture; }

// Takes the first free pooled texture of the same size and format. Depth and samples may differ;
// the setters then rebuild its storage if it had any. For example, a free 512x512 texture without
// depth can serve a request for 24 bits, after SetDepth(24) has recreated it. Nothing is cleared,
// so a reused texture can still hold its last user's picture.
RenderTexture* RenderTexture::GetTemporary(int width, int height, int depth, RenderTextureFormat format,
                                           int antiAliasing, FilterMode filter) {
    std::vector<PooledTexture>& pool = Pool();
    for (PooledTexture& entry : pool) {
        RenderTexture& t = *entry.texture;
        if (entry.inUse || t.m_width != width || t.m_height != height || t.m_format != format) continue;
        t.SetDepth(depth);
        t.SetAntiAliasing(antiAliasing);
        t.SetFilterMode(filter);
        entry.inUse = true;
        return &t;
    }
    auto texture = std::make_unique<RenderTexture>(width, height, depth, format);
    texture->SetName("TempBuffer " + std::to_string(pool.size()));
    texture->SetHideFlags(HideFlags::HideAndDontSave);
    texture->SetAntiAliasing(antiAliasing);
    texture->SetFilterMode(filter);
    // The pool owns the texture through a unique_ptr, so the returned pointer stays valid when the
    // vector grows.
    pool.push_back({std::move(texture), true, Time::FrameCount()});
    return pool.back().texture.get();
}

// Only marks the entry free; its storage stays for the next request. Null or a texture from
// outside the pool matches nothing and is ignored.
void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
    for (PooledTexture& entry : Pool())
        if (entry.texture.get() == texture) {
            entry.inUse = false;
            entry.lastUsedFrame = Time::FrameCount();
        }
}

void RenderTexture::PurgeTemporaries(int frames) {
    std::vector<PooledTexture>& pool = Pool();
    const int64_t now = Time::FrameCount();
    // Idle time counts from the release: with frames = 3, a texture given back in frame 100 is
    // kept in frame 103 and freed in 104. Textures in use are never freed here.
    std::erase_if(pool, [&](const PooledTexture& e) { return !e.inUse && now - e.lastUsedFrame > frames; });
}

bool RenderTexture::SupportsFormat(RenderTextureFormat format) {
    if (!IsFloat(format)) return true;
    if (!GraphicsContext::IsAvailable()) return false;
    static uint32_t checkedGeneration = 0;
    static bool floatTargets = false;
    // Looked up once per context, since the answer needs a walk through the extension list and a
    // new context may offer other extensions.
    if (checkedGeneration != GraphicsContext::Generation()) {
        checkedGeneration = GraphicsContext::Generation();
        floatTargets = UsingNullGl() || HasExtension("GL_EXT_color_buffer_float");
    }
    return floatTargets;
}

} // namespace fig
