#pragma once
// ISelectionPicker: finds the renderers drawn under the window pointer, pixel-exact, keeping only
// those whose objects pass the filter the picker was made with. The selection component picks
// through it in its renderer modes; without a picker those modes find nothing.
#include <vector>

#include "platform/core/Ref.h"

namespace fig {
class Renderer;
} // namespace fig

namespace fig::editor {

class ISelectionPicker {
public:
    virtual ~ISelectionPicker() = default;

    // Replaces out by the renderers under the pointer, nearest id first as read from the image.
    virtual void PickAtPointer(std::vector<Ref<Renderer>>& out) = 0;
};

} // namespace fig::editor
