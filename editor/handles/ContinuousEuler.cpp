/*
 * Checks both rotations, then adds the signed Euler angles of the turn between them to the running
 * total.
 */
#include "editor/handles/ContinuousEuler.h"

#include "editor/handles/HandleDragChecks.h"

namespace fig::editor {
namespace {

// 350 becomes -10, so an accumulated 5 moves to -5 instead of 355.
float Signed(float degrees) { return degrees >= 180 ? degrees - 360 : degrees; }

} // namespace

bool ContinuousEuler::Validate() const {
    return handledrag::IsUnit(previous) && handledrag::IsUnit(current) && handledrag::IsFinite(accumulated);
}

bool ContinuousEuler::Run(Vector3& out) const {
    if (!Validate()) return false;
    const Vector3 change = (Quaternion::Inverse(previous) * current).EulerAngles();
    out = accumulated + Vector3(Signed(change.x), Signed(change.y), Signed(change.z));
    return true;
}

} // namespace fig::editor
