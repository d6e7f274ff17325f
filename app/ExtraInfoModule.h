#pragma once
// ExtraInfoModule: the privacy-information panels, kept alive across scene loads. The object holds
// two child panels: "ExtraInfoPanel" (the list of documents, with the buttons "btnPermissionList",
// "btnPersonalInfo" and "btnInfoList") and "ShowInfoPanel" (one document in txtContent, with its
// scroll bar).
//
// Lifecycle:
//   Awake  when another module lives, destroys its own object and does nothing else. Otherwise it
//          becomes Instance, survives scene loads, finds the two panels and wires the three document
//          buttons (→ OpenShowInfoPanel with the button's name) and the two close buttons.
// Missing panels, buttons, text or scroll bar are skipped silently.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/Text.h"

namespace fig {

class ExtraInfoModule final : public Behaviour {
    FIG_OBJECT(ExtraInfoModule, Behaviour)
public:
    Ref<Button> btnCloseExtraInfoPanel;
    Ref<Button> btnCloseShowInfoPanel;
    Ref<Text> txtContent;
    Ref<ScrollBar> sbContentScrollbar;

    // The live module; null when none is.
    static ExtraInfoModule* Instance() { return instance.Get(); }

    void Awake() override;

    // ---- button bindings
    // Shows the live module's list panel (this one may be a copy about to go).
    void ShowExtraInfoPanel();
    void CloseExtraInfoPanel();
    void CloseShowInfoPanel();
    // Puts the document of a list button into txtContent ("未找到文本" is logged for any other name)
    // and swaps the list panel for the document panel.
    void OpenShowInfoPanel(const std::string& buttonName);
    void SetContentString(const std::string& content);

    // The text resource of a list button's document; empty for any other name.
    static std::string DocumentOf(const std::string& buttonName);

private:
    void WireDocumentButtons();

    static Ref<ExtraInfoModule> instance;
    Ref<Transform> extraInfoPanel;
    Ref<Transform> showInfoPanel;
};

} // namespace fig
