#pragma once
// ValueAnimator: runs linear value animations on its object, stepped every frame in scaled time.
// An animation waits Delay seconds, then moves from From to To over Duration seconds, handing every
// value to OnUpdate, and calls OnDone once after OnUpdate has seen To. A Duration of 0 or less jumps
// to To as soon as the delay is over. Bind the callbacks to the objects they touch (Delegate::Owned)
// so that an animation whose target died runs on silently.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Delegate.h"

namespace fig::editor {

struct ValueAnimation {
    float From = 0;
    float To = 1;
    float Delay = 0;
    float Duration = 0;
    Delegate<void(float)> OnUpdate;
    Delegate<void()> OnDone;
};

class ValueAnimator : public Behaviour {
    FIG_OBJECT(ValueAnimator, Behaviour)
public:
    ValueAnimator() = default;

    // Starts the animation now. Without a delay it shows From at once (and, with no duration, ends
    // at once). Non-finite numbers and a negative delay are refused with std::invalid_argument.
    void Run(ValueAnimation animation);
    // The animations started and not yet done.
    size_t RunningCount() const { return m_running.size(); }

    void Update() override;

private:
    struct Running {
        ValueAnimation animation;
        double startTime = 0;
    };

    static void Check(const ValueAnimation& animation);
    // Shows the value `elapsed` seconds after the start; true once the animation is done.
    static bool Step(const ValueAnimation& animation, double elapsed);

    std::vector<Running> m_running;
};

} // namespace fig::editor
