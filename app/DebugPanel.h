#pragma once
// DebugPanel: each frame writes the main camera's world position into `pos` and its Euler angles
// into `rot`, as "(x, y, z)" with two decimals. Missing texts or no main camera: nothing is written.
#include "platform/core/Behaviour.h"
#include "platform/ui/Text.h"

namespace fig {

class DebugPanel final : public Behaviour {
    FIG_OBJECT(DebugPanel, Behaviour)
public:
    Ref<Text> pos;
    Ref<Text> rot;

    void Update() override;
};

} // namespace fig
