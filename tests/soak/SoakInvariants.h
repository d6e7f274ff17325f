#pragma once
// The invariants the soak run checks after every frame, over every object of the active scene
// (active or not, since the editor's state lives on while its root's object is off):
//   - every editor root's selection holds only live objects, and its active object is live or none;
//   - every editor root's undo history holds at most RuntimeUndo::Limit entries;
//   - every IK weight of every BipedIK lies in [0, 1];
//   - no transform has a NaN or an infinity in its local position, rotation or scale.
// Each break is one line naming the object and what is wrong; none means all hold.
#include <string>
#include <vector>

namespace fig {
class Scene;
}

namespace fig::soak {

std::vector<std::string> CheckInvariants(const Scene& scene);

} // namespace fig::soak
