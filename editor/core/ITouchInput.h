#pragma once
// ITouchInput: the touches as the editor reads them (see IInput).
#include "platform/input/Touch.h"

namespace fig::editor {

class ITouchInput {
public:
    virtual ~ITouchInput() = default;

    virtual bool IsTouchSupported() const = 0;
    virtual int TouchCount() const = 0;
    // std::out_of_range unless 0 <= index < TouchCount().
    virtual Touch GetTouch(int index) const = 0;
};

} // namespace fig::editor
