#pragma once
// QualitySettings: the multisampling of the screen target (0 or 1 = off, else 2, 4 or 8 samples,
// limited to what the device offers). Cameras whose allowMSAA is off still render into the screen
// target; its samples stay as set here.
namespace fig {

class QualitySettings {
public:
    static int AntiAliasing() { return s_antiAliasing; }
    static void SetAntiAliasing(int samples) { s_antiAliasing = samples <= 1 ? 0 : samples <= 2 ? 2 : samples <= 4 ? 4 : 8; }

private:
    static inline int s_antiAliasing = 0;
};

} // namespace fig
