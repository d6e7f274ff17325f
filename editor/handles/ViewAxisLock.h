#pragma once
// WithViewAxisLock: the lock a handle applies in a view that looks straight along one of its axes.
// In XYZ3D it is the lock itself; otherwise a copy (a new lock when there is none) that also sets the
// flag of the axis pointing at the viewer: z in XY2D, y in XZ2D, x in YZ2D.
#include "editor/handles/BaseHandle.h"

#include <memory>

namespace fig::editor {

using LockFlag = bool LockObject::Flags::*;

std::shared_ptr<LockObject> WithViewAxisLock(const std::shared_ptr<LockObject>& lock, BaseHandle::Mode mode,
                                             LockFlag x, LockFlag y, LockFlag z);

} // namespace fig::editor
