#pragma once
// Points in a camera's rendering where command buffers run, in the engine's numbering. The forward
// path reaches them in this order: BeforeDepthTexture, AfterDepthTexture (only when the depth
// texture mode includes Depth), BeforeForwardOpaque, AfterForwardOpaque, BeforeImageEffectsOpaque,
// AfterImageEffectsOpaque, BeforeSkybox, AfterSkybox, BeforeForwardAlpha, AfterForwardAlpha,
// BeforeImageEffects, AfterImageEffects, AfterEverything. The deferred-path events are accepted but
// never reached.
#include <array>
#include <cstdint>

namespace fig {

enum class CameraEvent : uint8_t {
    BeforeDepthTexture = 0, AfterDepthTexture = 1, BeforeDepthNormalsTexture = 2, AfterDepthNormalsTexture = 3,
    BeforeGBuffer = 4, AfterGBuffer = 5, BeforeLighting = 6, AfterLighting = 7, BeforeFinalPass = 8,
    AfterFinalPass = 9, BeforeForwardOpaque = 10, AfterForwardOpaque = 11, BeforeImageEffectsOpaque = 12,
    AfterImageEffectsOpaque = 13, BeforeSkybox = 14, AfterSkybox = 15, BeforeForwardAlpha = 16,
    AfterForwardAlpha = 17, BeforeImageEffects = 18, AfterImageEffects = 19, AfterEverything = 20,
};
constexpr int CameraEventCount = 21;

} // namespace fig
