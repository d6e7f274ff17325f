#pragma once
// AxisEventData: a navigation move, from the arrow keys or a stick: the raw axis values and the
// direction they point in most.
#include "platform/math/Vector2.h"
#include "platform/ui/BaseEventData.h"

namespace fig {

enum class MoveDirection { Left, Up, Right, Down, None };

struct AxisEventData : BaseEventData {
    Vector2 moveVector;
    MoveDirection moveDir = MoveDirection::None;
};

} // namespace fig
