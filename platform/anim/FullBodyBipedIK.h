#pragma once
// FullBodyBipedIK: a placeholder for a full-body solver. Scenes may carry and link it; it solves
// nothing (BipedIK does the character's IK).
#include "platform/core/Behaviour.h"

namespace fig {

class FullBodyBipedIK : public Behaviour {
    FIG_OBJECT(FullBodyBipedIK, Behaviour)
};

} // namespace fig
