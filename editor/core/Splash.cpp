/*
 * Plays the splash as a chain of fades, each run by the one ValueAnimator that Fade finds or adds
 * on the splash's own object. Show passes the caller's delegate into the fade-in, whose end calls
 * OnShown. OnShown calls that delegate first, then starts the fades out, the last of which
 * destroys the object.
 */
#include "editor/core/Splash.h"

#include "editor/utils/ValueAnimator.h"
#include "platform/core/Destroy.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/CanvasGroup.h"

namespace fig::editor {

FIG_DEFINE_TYPE(Splash, t) {
    t.Field("m_progress", &Splash::m_progress).Field("m_loadingText", &Splash::m_loadingText);
}

void Splash::Show(Delegate<void()> done) {
    if (!m_progress) {
        done();
        Destroy(GetSceneObject());
        return;
    }
    Fade(*m_progress, 0, 1, 0, FadeInDuration, Delegate<void()>::Owned(this, [this, done] { OnShown(done); }));
}

void Splash::OnShown(const Delegate<void()>& done) {
    done();
    if (m_loadingText) Fade(*m_loadingText, 1, 0, 0, LoadingTextFadeDuration);
    // The group waits 0.7 s, as long as the text takes to fade, then fades for 0.5 s, so the
    // object goes about 1.2 s later.
    if (m_progress)
        Fade(*m_progress, 1, 0, FadeOutDelay, FadeOutDuration,
             Delegate<void()>::Owned(this, [this] { Destroy(GetSceneObject()); }));
    else
        Destroy(GetSceneObject());
}

void Splash::Fade(CanvasGroup& group, float from, float to, float delay, float duration, Delegate<void()> onDone) {
    auto* animator = GetComponent<ValueAnimator>();
    if (!animator) animator = GetSceneObject()->AddComponent<ValueAnimator>();
    ValueAnimation fade{from, to, delay, duration, {}, std::move(onDone)};
    fade.OnUpdate = Delegate<void(float)>::Owned(&group, [group = Ref<CanvasGroup>(&group)](float alpha) {
        group->SetAlpha(alpha);
    });
    animator->Run(std::move(fade));
}

} // namespace fig::editor
