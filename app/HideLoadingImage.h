#pragma once
// HideLoadingImage: before the first frame, colours the Image of its object with hideColor on the
// MI store platform and with showColor on any other (no Image: nothing happens).
#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"

namespace fig {

class HideLoadingImage final : public Behaviour {
    FIG_OBJECT(HideLoadingImage, Behaviour)
public:
    Color hideColor = Color::Black;
    Color showColor = Color::White;

    void Start() override;
};

} // namespace fig
