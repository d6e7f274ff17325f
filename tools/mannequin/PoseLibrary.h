#pragma once
// PoseLibrary: the nine poses the app offers, "POSE0" (the rest pose) to "POSE8".
#include "tools/mannequin/Body.h"
#include "tools/mannequin/Pose.h"
#include "tools/mannequin/Skeleton.h"

#include <vector>

namespace fig::mannequin {

std::vector<Pose> MakePoses(const Skeleton& skeleton, const Body& body);

} // namespace fig::mannequin
