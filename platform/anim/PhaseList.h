#pragma once
// PhaseList: the behaviours of one type that an engine frame phase steps (animators on the Animator
// phase, IK solvers on the IK phase), in the order they were enabled. Behaviours join in OnEnable and
// leave in OnDisable. One phase hook serves the whole list and exists only while the list is not
// empty, so an engine reset (which destroys every behaviour first) leaves no hook behind and the next
// behaviour to join installs it again.
//
// A step that throws is logged as an exception naming `where`; the other behaviours still run.
#include <algorithm>
#include <exception>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"

namespace fig {

template <class T> class PhaseList {
public:
    using Step = void (T::*)();

    PhaseList(FramePhase phase, const char* where, Step step) : m_phase(phase), m_where(where), m_step(step) {}
    PhaseList(const PhaseList&) = delete;
    PhaseList& operator=(const PhaseList&) = delete;

    void Add(T& behaviour) {
        if (m_members.empty()) m_hook = Engine::AddPhaseHook(m_phase, [this] { Run(); });
        m_members.push_back(Ref<T>(&behaviour));
    }

    void Remove(T& behaviour) {
        const Ref<T> ref(&behaviour);
        std::erase_if(m_members, [&](const Ref<T>& member) { return member == ref; });
        if (m_members.empty()) Engine::RemovePhaseHook(m_hook);
    }

private:
    // Steps a snapshot, so that a step may make behaviours join or leave.
    void Run() {
        m_running = m_members;
        for (const Ref<T>& member : m_running) {
            T* behaviour = member.Get();
            if (!behaviour || !behaviour->IsActiveAndEnabled()) continue;
            try {
                (behaviour->*m_step)();
            } catch (const std::exception& e) {
                Log::Exception(e, m_where);
            }
        }
    }

    FramePhase m_phase;
    const char* m_where;
    Step m_step;
    std::vector<Ref<T>> m_members;
    std::vector<Ref<T>> m_running;
    Engine::HookId m_hook = 0;
};

} // namespace fig
