#pragma once
// RenderPipelineInfo: facts about the active render pipeline. The platform renders with its one
// built-in pipeline, so Type is always Standard: default shader "Standard", colour "_Color", main
// texture "_MainTex", multisampling from the quality settings, and no pipeline assets.
#include <string>
#include <string_view>

namespace fig {
class Camera;
class Material;
class Object;
} // namespace fig

namespace fig::editor {

enum class RPType : int {
    Unknown = 0,
    Standard = 1,
    HighDefinition = 2,
    Universal = 3,
};

enum class GraphicsQuality : int {
    High = 0,
    Medium = 1,
    Low = 2,
};

class RenderPipelineInfo {
public:
    static RPType Type() { return RPType::Standard; }

    static bool ForceUseRenderTextures() { return s_forceUseRenderTextures; }
    static void SetForceUseRenderTextures(bool value) { s_forceUseRenderTextures = value; }
    static bool UseForegroundLayerForUI() { return s_useForegroundLayerForUI; }
    static void SetUseForegroundLayerForUI(bool value) { s_useForegroundLayerForUI = value; }
    static bool UseRenderTextures() { return s_forceUseRenderTextures; }

    static std::string_view DefaultShaderName() { return "Standard"; }
    // The built-in pipeline has no terrain shader of its own: terrain uses the default one.
    static std::string_view DefaultTerrainShaderName() { return "Standard"; }
    static int ColorPropertyID();
    static int MainTexturePropertyID();

    // The screen target's multisampling from the quality settings.
    static int MSAASampleCount();

    // White materials of the default shaders, made on first use and owned by the engine (made again
    // after an engine reset).
    static Material* DefaultMaterial();
    static Material* DefaultTerrainMaterial();

    // Pipeline assets by quality: the built-in pipeline has none, so no name is one of them, every
    // quality names none and nothing is loaded.
    static bool IsBuiltInRendererPipelineAssetName(std::string_view name);
    static std::string GetBuiltInRendererPipelineAssetName(GraphicsQuality quality);
    static Object* LoadBuiltInRendererPipelineAsset(GraphicsQuality quality);

    // Whether an XR display is running; the platform drives none.
    static bool IsXRDeviceResent() { return false; }
    // With an XR display on the built-in pipeline, turns a camera's multisampling and HDR off.
    static void XRFix(Camera* camera);

private:
    static inline bool s_forceUseRenderTextures = false;
    static inline bool s_useForegroundLayerForUI = true;
};

} // namespace fig::editor
