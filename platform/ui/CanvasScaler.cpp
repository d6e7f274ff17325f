/*
 * The scale factor of a canvas is computed here from the screen size or its dpi, depending on the
 * mode. Nothing is pushed to the canvas: its layout calls ComputeScaleFactor on each refresh, so
 * changed settings are picked up then.
 */
#include "platform/ui/CanvasScaler.h"

#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace fig {

FIG_DEFINE_TYPE(CanvasScaler, t) {
    t.DisallowMultiple()
        .template Requires<Canvas>()
        .Property("uiScaleMode", &CanvasScaler::UIScaleMode, &CanvasScaler::SetUIScaleMode)
        .Property("scaleFactor", &CanvasScaler::ScaleFactor, &CanvasScaler::SetScaleFactor)
        .Property("referenceResolution", &CanvasScaler::ReferenceResolution, &CanvasScaler::SetReferenceResolution)
        .Property("matchWidthOrHeight", &CanvasScaler::MatchWidthOrHeight, &CanvasScaler::SetMatchWidthOrHeight);
}

void CanvasScaler::SetReferencePixelsPerUnit(float pixelsPerUnit) {
    // Zero, negative, infinite and NaN values are ignored and the previous one stays.
    if (pixelsPerUnit > 0.0f && std::isfinite(pixelsPerUnit)) m_referencePixelsPerUnit = pixelsPerUnit;
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    m_match = std::clamp(match, 0.0f, 1.0f);
}

float CanvasScaler::ComputeScaleFactor(Vector2 screenSize, float dpi) const {
    switch (m_mode) {
    case ScaleMode::ConstantPixelSize:
        return m_scaleFactor;
    case ScaleMode::ScaleWithScreenSize:
        return ScreenSizeFactor(screenSize);
    case ScaleMode::ConstantPhysicalSize:
        return PhysicalFactor(dpi);
    }
    return m_scaleFactor;
}

float CanvasScaler::ScreenSizeFactor(Vector2 screenSize) const {
    // Sizes of zero or less have no usable ratio or logarithm, so the canvas stays unscaled.
    if (m_referenceResolution.x <= 0.0f || m_referenceResolution.y <= 0.0f || screenSize.x <= 0.0f ||
        screenSize.y <= 0.0f)
        return 1.0f;
    const float logWidth = std::log2(screenSize.x / m_referenceResolution.x);
    const float logHeight = std::log2(screenSize.y / m_referenceResolution.y);
    // Blending logarithms makes doubling and halving cancel out. Reference 800 by 600 on a 1600 by
    // 600 screen gives logs 1 and 0; match 0.5 yields 2^0.5, about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * m_match);
}

float CanvasScaler::PhysicalFactor(float dpi) const {
    const float screenDpi = dpi > 0.0f ? dpi : m_fallbackDpi;
    float unitsPerInch = 72.0f;
    switch (m_unit) {
    case PhysicalUnit::Centimeters:
        unitsPerInch = 2.54f;
        break;
    case PhysicalUnit::Millimeters:
        unitsPerInch = 25.4f;
        break;
    case PhysicalUnit::Inches:
        unitsPerInch = 1.0f;
        break;
    case PhysicalUnit::Points:
        unitsPerInch = 72.0f;
        break;
    case PhysicalUnit::Picas:
        unitsPerInch = 6.0f;
        break;
    }
    // Pixels per chosen unit: 96 dpi in points gives 96 / 72, about 1.33.
    return screenDpi / unitsPerInch;
}

} // namespace fig
