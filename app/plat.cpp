/*
 * Hides its own object at start unless the current platform is OPPO.
 */
#include "app/plat.h"

#include "app/ads/AdEmpty.h"
#include "platform/core/Log.h"

namespace fig {

FIG_DEFINE_TYPE(plat, t) { (void)t; }

void plat::Awake() { self = Ref<SceneObject>(GetSceneObject()); }

void plat::Start() {
    // Read in Start because the bridge sets the platform in its Awake.
    if (AdEmpty::CurrentPlatform() == AdEmpty::platformName::OPPO || !self) return;
    self->SetActive(false);
    Log::Info("成功设置");
}

} // namespace fig
