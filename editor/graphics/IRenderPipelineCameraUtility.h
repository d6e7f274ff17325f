#pragma once
// IRenderPipelineCameraUtility: camera operations of a scriptable render pipeline (camera stacking,
// post-processing), registered in the service container by a module that provides such a pipeline.
// The built-in pipeline needs none, and nothing in the editor registers one.
#include "platform/core/Event.h"
#include "platform/math/Color.h"

namespace fig {
class Camera;
}

namespace fig::editor {

class IRenderPipelineCameraUtility {
public:
    virtual ~IRenderPipelineCameraUtility() = default;

    virtual fig::Event<Camera*, bool>& PostProcessingEnabled() = 0;
    virtual void Stack(Camera* baseCamera, Camera* overlayCamera) = 0;
    virtual void RequiresDepthTexture(Camera* camera, bool value) = 0;
    virtual bool IsPostProcessingEnabled(Camera* camera) const = 0;
    virtual void EnablePostProcessing(Camera* camera, bool value) = 0;
    virtual void SetBackgroundColor(Camera* camera, const Color& color) = 0;
    virtual void ResetCullingMask(Camera* camera) = 0;
};

} // namespace fig::editor
