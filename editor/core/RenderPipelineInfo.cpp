/*
 * Looks up shader property ids and builds default materials on first use, then keeps them in
 * function-local statics. The material getters share one helper, which takes the colour id from
 * ColorPropertyID. The pipeline-asset queries give fixed empty answers.
 */
#include "editor/core/RenderPipelineInfo.h"

#include "platform/core/Destroy.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/Shader.h"

namespace fig::editor {

namespace {
// The caller passes its own static slot, which is filled here and tested on each call, so a
// material is rebuilt only while its slot reads as empty.
Material* MaterialOf(Ref<Material>& made, std::string_view shaderName) {
    if (!made) {
        made = NewObject<Material>(Shader::Find(shaderName));
        made->SetColor(RenderPipelineInfo::ColorPropertyID(), Color::White);
        // Keeps the shared material out of saved scenes.
        made->SetHideFlags(HideFlags::HideAndDontSave);
    }
    return made.Get();
}
} // namespace

int RenderPipelineInfo::ColorPropertyID() {
    static const int id = Shader::PropertyToID("_Color");
    return id;
}

int RenderPipelineInfo::MainTexturePropertyID() {
    static const int id = Shader::PropertyToID("_MainTex");
    return id;
}

int RenderPipelineInfo::MSAASampleCount() {
    return QualitySettings::AntiAliasing();
}

Material* RenderPipelineInfo::DefaultMaterial() {
    static Ref<Material> made;
    return MaterialOf(made, DefaultShaderName());
}

Material* RenderPipelineInfo::DefaultTerrainMaterial() {
    // A separate slot from DefaultMaterial's: both use the same shader name, yet changing one
    // material leaves the other alone.
    static Ref<Material> made;
    return MaterialOf(made, DefaultTerrainShaderName());
}

bool RenderPipelineInfo::IsBuiltInRendererPipelineAssetName(std::string_view /*name*/) {
    return false;
}

std::string RenderPipelineInfo::GetBuiltInRendererPipelineAssetName(GraphicsQuality /*quality*/) {
    return {};
}

Object* RenderPipelineInfo::LoadBuiltInRendererPipelineAsset(GraphicsQuality /*quality*/) {
    return nullptr;
}

void RenderPipelineInfo::XRFix(Camera* camera) {
    if (!camera || Type() != RPType::Standard || !IsXRDeviceResent()) return;
    // A camera with both settings already off is skipped, so the message appears only when
    // something changes.
    if (!camera->AllowMSAA() && !camera->AllowHDR()) return;
    Log::Info("XRDevice present. Setting camera {0} allowMSSA and allowHDR to false", camera->Name());
    camera->SetAllowMSAA(false);
    camera->SetAllowHDR(false);
}

} // namespace fig::editor
