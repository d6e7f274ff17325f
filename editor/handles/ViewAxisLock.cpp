/*
 * Adds a flat view's locked axis to a copy of the given lock, which itself stays unchanged.
 */
#include "editor/handles/ViewAxisLock.h"

namespace fig::editor {

std::shared_ptr<LockObject> WithViewAxisLock(const std::shared_ptr<LockObject>& lock, BaseHandle::Mode mode,
                                             LockFlag x, LockFlag y, LockFlag z) {
    if (mode == BaseHandle::Mode::XYZ3D) return lock;
    auto copy = lock ? std::make_shared<LockObject>(*lock) : std::make_shared<LockObject>();
    LockObject::Flags& f = copy->OwnFlags();
    // Flags already set stay set; YZ2D takes the final branch, x.
    f.*(mode == BaseHandle::Mode::XY2D ? z : mode == BaseHandle::Mode::XZ2D ? y : x) = true;
    return copy;
}

} // namespace fig::editor
