/*
 * Translates the engine's state enums to GL and sends GL just the parts of a draw's state that
 * differ from the last one applied. Apply compares each part with m_state, and while m_known is
 * false it treats each part as changed. EnableAllWrites goes through Apply too, so m_state keeps
 * matching GL as long as other code that changes this state calls Invalidate.
 */
#include "platform/render/RenderState.h"

#include "platform/render/GlApi.h"

namespace fig {

namespace {

GLenum ToGl(CompareFunction f) {
    switch (f) {
    case CompareFunction::Never: return GL_NEVER;
    case CompareFunction::Less: return GL_LESS;
    case CompareFunction::Equal: return GL_EQUAL;
    case CompareFunction::LessEqual: return GL_LEQUAL;
    case CompareFunction::Greater: return GL_GREATER;
    case CompareFunction::NotEqual: return GL_NOTEQUAL;
    case CompareFunction::GreaterEqual: return GL_GEQUAL;
    // Disabled lands here as well as Always; the depth test is off then, so the function has no
    // effect.
    default: return GL_ALWAYS;
    }
}

GLenum ToGl(BlendMode b) {
    switch (b) {
    case BlendMode::Zero: return GL_ZERO;
    case BlendMode::DstColor: return GL_DST_COLOR;
    case BlendMode::SrcColor: return GL_SRC_COLOR;
    case BlendMode::OneMinusDstColor: return GL_ONE_MINUS_DST_COLOR;
    case BlendMode::SrcAlpha: return GL_SRC_ALPHA;
    case BlendMode::OneMinusSrcColor: return GL_ONE_MINUS_SRC_COLOR;
    case BlendMode::DstAlpha: return GL_DST_ALPHA;
    case BlendMode::OneMinusDstAlpha: return GL_ONE_MINUS_DST_ALPHA;
    case BlendMode::SrcAlphaSaturate: return GL_SRC_ALPHA_SATURATE;
    case BlendMode::OneMinusSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    default: return GL_ONE;
    }
}

void SetEnabled(GLenum capability, bool on) {
    if (on) Gl().Enable(capability);
    else Gl().Disable(capability);
}

// "Disabled" means no depth test at all, which in GL is the test off (depth writes then stop too).
bool DepthTestOn(const RenderState& s) { return s.zTest != CompareFunction::Disabled; }

} // namespace

void RenderStateCache::Apply(const RenderState& s) {
    const GlApi& gl = Gl();
    if (!m_known) {
        gl.FrontFace(GL_CW); // the engine's front faces run clockwise on screen
        gl.Disable(GL_SCISSOR_TEST);
    }
    if (!m_known || DepthTestOn(s) != DepthTestOn(m_state)) SetEnabled(GL_DEPTH_TEST, DepthTestOn(s));
    if (!m_known || s.zTest != m_state.zTest) gl.DepthFunc(ToGl(s.zTest));
    if (!m_known || s.zWrite != m_state.zWrite) gl.DepthMask(s.zWrite ? GL_TRUE : GL_FALSE);
    if (!m_known || s.cull != m_state.cull) {
        SetEnabled(GL_CULL_FACE, s.cull != CullMode::Off);
        // With culling off the face is left unset; a later change to Front or Back differs from
        // Off, so it sets the face then.
        if (s.cull != CullMode::Off) gl.CullFace(s.cull == CullMode::Front ? GL_FRONT : GL_BACK);
    }
    if (!m_known || s.BlendEnabled() != m_state.BlendEnabled()) SetEnabled(GL_BLEND, s.BlendEnabled());
    if (!m_known || s.srcBlend != m_state.srcBlend || s.dstBlend != m_state.dstBlend)
        gl.BlendFuncSeparate(ToGl(s.srcBlend), ToGl(s.dstBlend), ToGl(s.srcBlend), ToGl(s.dstBlend));
    const bool offsetOn = s.offsetFactor != 0.0f || s.offsetUnits != 0.0f;
    const bool offsetWasOn = m_state.offsetFactor != 0.0f || m_state.offsetUnits != 0.0f;
    if (!m_known || offsetOn != offsetWasOn) SetEnabled(GL_POLYGON_OFFSET_FILL, offsetOn);
    if (!m_known || s.offsetFactor != m_state.offsetFactor || s.offsetUnits != m_state.offsetUnits)
        gl.PolygonOffset(s.offsetFactor, s.offsetUnits);
    // Red is bit 8 and alpha bit 1: a mask of 14 (8 + 4 + 2) writes red, green and blue and leaves
    // alpha alone.
    if (!m_known || s.colorMask != m_state.colorMask)
        gl.ColorMask((s.colorMask & 8) != 0, (s.colorMask & 4) != 0, (s.colorMask & 2) != 0, (s.colorMask & 1) != 0);
    m_state = s;
    m_known = true;
}

// glClear obeys the depth and colour masks. The other fields stay as they were when the state is
// known, so a following Apply of the earlier state has only the masks to put back.
void RenderStateCache::EnableAllWrites() {
    RenderState s = m_known ? m_state : RenderState{};
    s.zWrite = true;
    s.colorMask = uint8_t(ColorWriteMask::All);
    Apply(s);
}

} // namespace fig
