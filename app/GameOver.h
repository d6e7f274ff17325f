#pragma once
// GameOver: when enabled, logs "游戏结束" and asks the live ad bridge for an interstitial (which the
// bridge turns into a native ad on OPPO). Nothing is asked without a bridge.
#include "platform/core/Behaviour.h"

namespace fig {

class GameOver final : public Behaviour {
    FIG_OBJECT(GameOver, Behaviour)
public:
    void OnEnable() override;
};

} // namespace fig
