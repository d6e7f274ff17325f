#pragma once
// Splash: the loading screen the launcher may show while the editor is created. It fades the
// progress group in, calls back, fades the loading text and then the progress group out, and
// removes its own object.
#include "platform/core/Behaviour.h"
#include "platform/core/Delegate.h"
#include "platform/core/Ref.h"

namespace fig {
class CanvasGroup;
}

namespace fig::editor {

class Splash : public Behaviour {
    FIG_OBJECT(Splash, Behaviour)
public:
    static constexpr float FadeInDuration = 0.5f;
    static constexpr float LoadingTextFadeDuration = 0.7f;
    static constexpr float FadeOutDelay = 0.7f;
    static constexpr float FadeOutDuration = 0.5f;

    Splash() = default;

    // Calls `done` once the progress group is fully shown. Without a progress group there is
    // nothing to show: `done` runs at once and the splash's object goes away.
    void Show(Delegate<void()> done);

private:
    void OnShown(const Delegate<void()>& done);
    // A linear fade of the group's alpha, run by the animator on this object.
    void Fade(CanvasGroup& group, float from, float to, float delay, float duration, Delegate<void()> onDone = {});

    Ref<CanvasGroup> m_progress;
    Ref<CanvasGroup> m_loadingText;
};

} // namespace fig::editor
