/*
 * Keeps one ambient colour in static storage shared by all callers; it starts at DefaultAmbient,
 * and Reset puts that value back.
 */
#pragma once
// RenderSettings: scene-wide lighting values.
#include "platform/math/Color.h"

namespace fig {

class RenderSettings {
public:
    static const Color& AmbientLight() { return s_ambient; }
    static void SetAmbientLight(const Color& color) { s_ambient = color; }
    static void Reset() { s_ambient = DefaultAmbient; }

    static constexpr Color DefaultAmbient{0.212f, 0.227f, 0.259f, 1.0f};

private:
    static inline Color s_ambient = DefaultAmbient;
};

} // namespace fig
