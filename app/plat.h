#pragma once
// plat: marks a part of the screen that only the OPPO store platform shows. Before the first frame
// it switches its own object off on every other platform and logs "成功设置" when it does.
#include "platform/core/Behaviour.h"
#include "platform/core/SceneObject.h"

namespace fig {

class plat final : public Behaviour {
    FIG_OBJECT(plat, Behaviour)
public:
    // Its own object, taken on creation.
    Ref<SceneObject> self;

    void Awake() override;
    void Start() override;
};

} // namespace fig
