#pragma once
// ExtraInfoButton: on a UI button that opens the privacy list. Each click shows the live module's
// list panel (ExtraInfoModule::Instance). A scene loaded again brings its own module, which gives
// way to the one kept from the first load; a button bound to that copy in the scene file would go
// dead with it, so the button asks for the live module when clicked instead.
//
// Lifecycle:
//   Awake  listens to the Button on its own object (none: nothing to do).
#include "platform/core/Behaviour.h"

namespace fig {

class ExtraInfoButton final : public Behaviour {
    FIG_OBJECT(ExtraInfoButton, Behaviour)
public:
    void Awake() override;
    void ShowLivePanel();
};

} // namespace fig
