/*
 * Connects a behaviour to Lifecycle, which is told of enabling and destruction, and to
 * RoutineScheduler, which runs its routines. m_routineCount lets a behaviour without routines skip
 * the scheduler when stopping or being destroyed.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/Lifecycle.h"
#include "platform/core/Log.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/SceneObject.h"

namespace fig {

FIG_DEFINE_TYPE(Behaviour, builder) {}

Behaviour::~Behaviour() {
    if (m_routineCount) RoutineScheduler::StopAll(*this);
    Lifecycle::Forget(*this);
}

void Behaviour::SetEnabled(bool enabled) {
    // Setting the same value again ends here, so Lifecycle hears only of real changes.
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    Lifecycle::EnabledChanged(*this);
}

bool Behaviour::IsActiveAndEnabled() const { return m_enabled && GetSceneObject()->ActiveInHierarchy(); }

RoutineHandle Behaviour::StartRoutine(FrameRoutine routine) {
    // m_enabled is not tested: a disabled behaviour on an active object may still start routines.
    if (!GetSceneObject()->ActiveInHierarchy() || IsBeingDestroyed()) {
        Log::Warning("Routine couldn't be started because the object '{0}' is inactive", Name());
        return {};
    }
    return RoutineScheduler::Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    if (handle && m_routineCount) RoutineScheduler::Stop(*this, handle);
}

void Behaviour::StopAllRoutines() {
    if (m_routineCount) RoutineScheduler::StopAll(*this);
}

} // namespace fig
