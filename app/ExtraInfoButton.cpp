/*
 * Forwards a click on its own object's Button to whichever ExtraInfoModule is live at that moment;
 * with none, the click does nothing.
 */
#include "app/ExtraInfoButton.h"

#include "app/ExtraInfoModule.h"
#include "platform/ui/Button.h"

namespace fig {

FIG_DEFINE_TYPE(ExtraInfoButton, t) { (void)t; }

void ExtraInfoButton::Awake() {
    if (Button* button = GetComponent<Button>()) button->onClick.Add(this, &ExtraInfoButton::ShowLivePanel);
}

void ExtraInfoButton::ShowLivePanel() {
    if (ExtraInfoModule* live = ExtraInfoModule::Instance()) live->ShowExtraInfoPanel();
}

} // namespace fig
