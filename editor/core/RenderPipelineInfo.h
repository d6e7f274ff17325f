#pragma once
// RenderPipelineInfo: facts about the active render pipeline. The platform renders with its one
// built-in pipeline, so Type is always Standard.
namespace fig {
class Camera;
}

namespace fig::editor {

enum class RPType : int {
    Unknown = 0,
    Standard = 1,
    HighDefinition = 2,
    Universal = 3,
};

class RenderPipelineInfo {
public:
    static RPType Type() { return RPType::Standard; }

    static bool ForceUseRenderTextures() { return s_forceUseRenderTextures; }
    static void SetForceUseRenderTextures(bool value) { s_forceUseRenderTextures = value; }
    static bool UseForegroundLayerForUI() { return s_useForegroundLayerForUI; }
    static void SetUseForegroundLayerForUI(bool value) { s_useForegroundLayerForUI = value; }
    static bool UseRenderTextures() { return s_forceUseRenderTextures; }

    // The screen target's multisampling from the quality settings.
    static int MSAASampleCount();

    // Adapts a camera to a running XR display. The platform has no XR devices, so there is nothing
    // to adapt and the camera is left as it is.
    static void XRFix(Camera* camera);

private:
    static inline bool s_forceUseRenderTextures = false;
    static inline bool s_useForegroundLayerForUI = true;
};

} // namespace fig::editor
