#pragma once
// CanvasScaler: chooses the scale factor of a root canvas.
//
//   ConstantPixelSize     scaleFactor as set.
//   ScaleWithScreenSize   the canvas behaves as if the screen were referenceResolution: the scale
//                         blends the width and height ratios logarithmically, matchWidthOrHeight 0
//                         following the width, 1 the height.
//   ConstantPhysicalSize  one canvas unit is one physicalUnit on the display (from Screen::Dpi, or
//                         fallbackScreenDPI when the display reports none).
#include "platform/core/Behaviour.h"
#include "platform/math/Vector2.h"

namespace fig {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
enum class PhysicalUnit { Centimeters, Millimeters, Inches, Points, Picas };

class CanvasScaler final : public Behaviour {
    FIG_OBJECT(CanvasScaler, Behaviour)
public:
    static constexpr float kDefaultReferencePixelsPerUnit = 100.0f;

    CanvasScaler() = default;

    // Sprite pixels per canvas unit at a sprite's own pixels per unit: sliced borders of a sprite
    // with this many pixels per unit draw one sprite pixel per canvas unit. Kept positive.
    float ReferencePixelsPerUnit() const { return m_referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float pixelsPerUnit);

    ScaleMode UIScaleMode() const { return m_mode; }
    void SetUIScaleMode(ScaleMode mode) { m_mode = mode; }
    float ScaleFactor() const { return m_scaleFactor; }
    void SetScaleFactor(float factor) { m_scaleFactor = factor; }
    Vector2 ReferenceResolution() const { return m_referenceResolution; }
    void SetReferenceResolution(Vector2 resolution) { m_referenceResolution = resolution; }
    float MatchWidthOrHeight() const { return m_match; }
    void SetMatchWidthOrHeight(float match);
    PhysicalUnit GetPhysicalUnit() const { return m_unit; }
    void SetPhysicalUnit(PhysicalUnit unit) { m_unit = unit; }
    float FallbackScreenDPI() const { return m_fallbackDpi; }
    void SetFallbackScreenDPI(float dpi) { m_fallbackDpi = dpi; }

    // The canvas scale for a screen (or camera rect) of that pixel size and density.
    float ComputeScaleFactor(Vector2 screenSize, float dpi) const;

private:
    float ScreenSizeFactor(Vector2 screenSize) const;
    float PhysicalFactor(float dpi) const;

    ScaleMode m_mode = ScaleMode::ConstantPixelSize;
    float m_scaleFactor = 1.0f;
    Vector2 m_referenceResolution{800.0f, 600.0f};
    float m_match = 0.0f;
    PhysicalUnit m_unit = PhysicalUnit::Points;
    float m_fallbackDpi = 96.0f;
    float m_referencePixelsPerUnit = kDefaultReferencePixelsPerUnit;
};

} // namespace fig
