#include "editor/core/RenderPipelineInfo.h"

#include "platform/render/QualitySettings.h"

namespace fig::editor {

int RenderPipelineInfo::MSAASampleCount() {
    return QualitySettings::AntiAliasing();
}

void RenderPipelineInfo::XRFix(Camera* /*camera*/) {}

} // namespace fig::editor
