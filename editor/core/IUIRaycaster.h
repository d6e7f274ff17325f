#pragma once
// IUIRaycaster: the editor's UI raycast at the pointer, over a list of UI raycasters.
#include <vector>

#include "platform/ui/RaycastResult.h"

namespace fig {
class Camera;
class GraphicRaycaster;
struct PointerEventData;
} // namespace fig

namespace fig::editor {

class IUIRaycaster {
public:
    virtual ~IUIRaycaster() = default;

    // The first raycaster's event camera (null for screen-space overlay canvases).
    virtual Camera* eventCamera() const = 0;
    // Appends the hits under the editor's pointer to results, in the raycasters' order.
    virtual void Raycast(std::vector<RaycastResult>& results) = 0;
    // The same with the given event data; its position is overwritten with the pointer's.
    virtual void Raycast(PointerEventData& pointerEventData, std::vector<RaycastResult>& results) = 0;
    virtual void AddRaycaster(GraphicRaycaster* raycaster) = 0;
    virtual void RemoveRaycaster(GraphicRaycaster* raycaster) = 0;
};

} // namespace fig::editor
