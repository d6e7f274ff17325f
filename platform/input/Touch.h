#pragma once
// Touch: one finger on the screen as the input state reports it for the current frame.
#include "platform/math/Vector2.h"

namespace fig {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

enum class TouchType { Direct = 0, Indirect = 1, Stylus = 2 };

struct Touch {
    int fingerId = 0;      // small number, unique among the fingers down; reused after a finger lifts
    Vector2 position;      // pixels, origin at the bottom left
    Vector2 deltaPosition; // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1; // 2 for the second tap of a double tap, and so on
    TouchType type = TouchType::Direct;
};

} // namespace fig
