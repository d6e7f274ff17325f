/*
 * Logs and asks for an ad on every enable, so switching the object off and on asks again.
 */
#include "app/GameOver.h"

#include "app/ads/AdEmpty.h"
#include "platform/core/Log.h"

namespace fig {

FIG_DEFINE_TYPE(GameOver, t) { (void)t; }

void GameOver::OnEnable() {
    Log::Info("游戏结束");
    if (AdEmpty* ads = AdEmpty::Instance()) ads->ADShowChaPing();
}

} // namespace fig
