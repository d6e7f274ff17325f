#pragma once
// Fixed-function state of a shader pass, in the engine's numbering (materials and shader files set
// these numbers through properties such as "_ZTest"), and the cache that applies it to GL without
// repeating unchanged calls.
#include <cstdint>

namespace fig {

enum class CompareFunction : uint8_t {
    Disabled = 0, Never = 1, Less = 2, Equal = 3, LessEqual = 4, Greater = 5, NotEqual = 6, GreaterEqual = 7, Always = 8,
};
enum class CullMode : uint8_t { Off = 0, Front = 1, Back = 2 };
enum class BlendMode : uint8_t {
    Zero = 0, One = 1, DstColor = 2, SrcColor = 3, OneMinusDstColor = 4, SrcAlpha = 5, OneMinusSrcColor = 6,
    DstAlpha = 7, OneMinusDstAlpha = 8, SrcAlphaSaturate = 9, OneMinusSrcAlpha = 10,
};
// Bits of the colour channels written.
enum class ColorWriteMask : uint8_t { Alpha = 1, Blue = 2, Green = 4, Red = 8, All = 15 };

// The resolved state of one draw.
struct RenderState {
    CompareFunction zTest = CompareFunction::LessEqual;
    bool zWrite = true;
    CullMode cull = CullMode::Back;
    BlendMode srcBlend = BlendMode::One;
    BlendMode dstBlend = BlendMode::Zero;
    float offsetFactor = 0.0f;
    float offsetUnits = 0.0f;
    uint8_t colorMask = uint8_t(ColorWriteMask::All);

    bool BlendEnabled() const { return !(srcBlend == BlendMode::One && dstBlend == BlendMode::Zero); }
    friend bool operator==(const RenderState&, const RenderState&) = default;
};

// Remembers what GL was last told, so a draw with the same state costs nothing. Invalidate() after
// anything else touched GL state (a new context, a blit of the window).
class RenderStateCache {
public:
    void Apply(const RenderState& state);
    // Colour and depth writes fully on (clears need them); returns what was set before is not kept.
    void EnableAllWrites();
    void Invalidate() { m_known = false; }

private:
    RenderState m_state;
    bool m_known = false;
};

} // namespace fig
