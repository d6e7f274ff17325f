/*
 * Plays value animations from their age rather than by adding up frame times. Run checks an
 * animation and queues it with its start time unless it finishes at once. Update passes each
 * queued one's age to Step, which calls the callbacks, and keeps those not yet done.
 */
#include "editor/utils/ValueAnimator.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/core/Time.h"
#include "platform/math/Mathf.h"

namespace fig::editor {

FIG_DEFINE_TYPE(ValueAnimator, t) {
    (void)t;
}

void ValueAnimator::Check(const ValueAnimation& animation) {
    const std::pair<const char*, float> numbers[] = {
        {"From", animation.From}, {"To", animation.To}, {"Delay", animation.Delay}, {"Duration", animation.Duration}};
    for (const auto& [name, value] : numbers)
        if (!Mathf::IsFinite(value))
            throw std::invalid_argument(std::string("ValueAnimation.") + name + " is not a finite number");
    if (animation.Delay < 0)
        throw std::invalid_argument("ValueAnimation.Delay is negative: " + std::to_string(animation.Delay));
}

bool ValueAnimator::Step(const ValueAnimation& animation, double elapsed) {
    const double t = elapsed - animation.Delay;
    if (t < 0) return false;
    // Testing Duration first also keeps the division below from dividing by zero. The last value
    // is To itself, not an interpolated near miss.
    if (animation.Duration <= 0 || t >= animation.Duration) {
        animation.OnUpdate(animation.To);
        animation.OnDone();
        return true;
    }
    // With Delay 1, Duration 4 and elapsed 2, t is 1: a quarter of the way.
    animation.OnUpdate(Mathf::Lerp(animation.From, animation.To, float(t / animation.Duration)));
    return false;
}

void ValueAnimator::Run(ValueAnimation animation) {
    Check(animation);
    if (animation.Delay == 0 && Step(animation, 0)) return;
    m_running.push_back({std::move(animation), Time::TimeAsDouble()});
}

void ValueAnimator::Update() {
    // Callbacks may start animations (they join m_running and step from the next frame on) or end
    // this component, so the current ones are stepped from a list of their own.
    const Ref<ValueAnimator> self(this);
    std::vector<Running> current = std::exchange(m_running, {});
    std::vector<Running> kept;
    const double now = Time::TimeAsDouble();
    for (Running& running : current) {
        if (!Step(running.animation, now - running.startTime)) kept.push_back(std::move(running));
        // A callback ended this component, so m_running must not be touched again.
        if (!self) return;
    }
    // m_running now holds only what callbacks started during the loop; appending it keeps the
    // order of starting.
    kept.insert(kept.end(), std::make_move_iterator(m_running.begin()), std::make_move_iterator(m_running.end()));
    m_running = std::move(kept);
}

} // namespace fig::editor
