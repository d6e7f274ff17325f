#pragma once
// Screen: size and density of the display in pixels, set by the host (portrait phone by default).
namespace fig {

class Screen {
public:
    static constexpr int DefaultWidth = 1080;
    static constexpr int DefaultHeight = 1920;
    // The density until the host reports one: the phone baseline (see platform/host/HostFacts.h).
    static constexpr float DefaultDpi = 160.0f;
    static constexpr float kMillimetresPerInch = 25.4f;

    static int Width() { return s_width; }
    static int Height() { return s_height; }
    static float Dpi() { return s_dpi; }
    // A length on the display's glass in pixels at the current density.
    static float MillimetresToPixels(float millimetres) { return millimetres * s_dpi / kMillimetresPerInch; }

    // Sizes below 1 are refused with std::out_of_range.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);

    static void Reset();

private:
    static inline int s_width = DefaultWidth;
    static inline int s_height = DefaultHeight;
    static inline float s_dpi = DefaultDpi;
};

} // namespace fig
