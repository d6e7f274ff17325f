#pragma once
// A scene camera for the navigation core tests: `distance` behind a pivot at `pivot`, looking
// along +z at it, with its target pose equal to its pose.
#include "editor/scene/NavigationState.h"
#include "tests/editor/handles/DragTestHelpers.h"

namespace fig::editor::test {

inline NavigationState LookingAtPivot(float distance = 10, Vector3 pivot = Vector3::Zero) {
    NavigationState s;
    s.pivot = s.secondaryPivot = pivot;
    s.cameraPosition = s.targetPosition = pivot - Vector3::Forward * distance;
    s.orbitDistance = distance;
    return s;
}

// The camera sits orbitDistance behind the pivot along its view direction.
inline void ExpectOnOrbit(const NavigationState& s, const char* name) {
    ExpectNear(s.cameraPosition, s.pivot - s.Forward() * s.orbitDistance, name);
}

} // namespace fig::editor::test
