#pragma once
// ButtonGroup: the category switcher. Each category button asks for confirmation in a tip
// ("切换至 <name> ?"); "yes" switches on the sub-button panel named like the category and every other
// panel off, "no" only closes the tip.
//
// Lifecycle:
//   Awake  fills buttonList with every Button under this component (inactive ones included) when
//          the scene gave none, and listens to `no`.
//   Start  listens to every button of buttonList (→ the tip for the button's name).
// `yes` is rewired each time the tip opens, so one confirmation opens exactly one panel. Each step
// plays the click sound; opening the tip also asks the live ad bridge for a native ad. Missing
// buttons, panels, texts, the bridge or the click sound are skipped silently.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace fig {

class ButtonGroup final : public Behaviour {
    FIG_OBJECT(ButtonGroup, Behaviour)
public:
    std::vector<Ref<Button>> buttonList;
    std::vector<Ref<SceneObject>> subButtonList;
    Ref<SceneObject> tipPanel;
    Ref<Text> tipText;
    Ref<Button> no;
    Ref<Button> yes;

    void Awake() override;
    void Start() override;

    // The tip for a category: its text, `yes` bound to OnYes(name), a native ad, the click sound.
    void Select(const std::string& name);
    // Shows the panel named `name` alone and closes the tip.
    void OnYes(const std::string& name);
    void OnNo();

private:
    void SetTipShown(bool shown);
};

} // namespace fig
