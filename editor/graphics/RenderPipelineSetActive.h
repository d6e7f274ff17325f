#pragma once
// RenderPipelineSetActive: switches its object on or off (IsActive) when the running render pipeline
// is PipelineType, so that a scene can carry objects meant for one pipeline only. It acts once, in
// Awake; on other pipelines it does nothing.
#include "editor/core/RenderPipelineInfo.h"
#include "platform/core/Behaviour.h"

namespace fig::editor {

class RenderPipelineSetActive : public Behaviour {
    FIG_OBJECT(RenderPipelineSetActive, Behaviour)
public:
    RenderPipelineSetActive() = default;

    RPType PipelineType = RPType::Standard;
    bool IsActive = true;

    void Awake() override;
};

} // namespace fig::editor
