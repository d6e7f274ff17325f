#include "editor/graphics/RenderPipelineSetActive.h"

#include "platform/core/SceneObject.h"

namespace fig::editor {

FIG_DEFINE_TYPE(RenderPipelineSetActive, t) {
    t.Field("PipelineType", &RenderPipelineSetActive::PipelineType)
        .Field("IsActive", &RenderPipelineSetActive::IsActive);
}

void RenderPipelineSetActive::Awake() {
    if (PipelineType == RenderPipelineInfo::Type()) GetSceneObject()->SetActive(IsActive);
}

} // namespace fig::editor
