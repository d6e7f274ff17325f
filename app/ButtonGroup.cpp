/*
 * Runs a two-step choice keyed by object names. A click on a listed button goes to Select, which
 * opens the tip and binds the yes button to that name; the confirming click goes to OnYes, which
 * compares the name with each panel's. No panel changes before that, so OnNo only has to close the
 * tip.
 */
#include "app/ButtonGroup.h"

#include "app/AudioManager.h"
#include "app/ads/AdEmpty.h"
#include "platform/core/Log.h"

namespace fig {

FIG_DEFINE_TYPE(ButtonGroup, t) {
    t.Field("buttonList", &ButtonGroup::buttonList)
        .Field("subButtonList", &ButtonGroup::subButtonList)
        .Field("tipPanel", &ButtonGroup::tipPanel)
        .Field("tipText", &ButtonGroup::tipText)
        .Field("no", &ButtonGroup::no)
        .Field("yes", &ButtonGroup::yes)
        .Method("OnNo", &ButtonGroup::OnNo);
}

namespace {

void PlayClick() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClickSFX();
}

} // namespace

void ButtonGroup::Awake() {
    if (buttonList.empty())
        for (Button* button : GetComponentsInChildren<Button>(true)) buttonList.emplace_back(button);
    if (no) no->onClick.Add(this, &ButtonGroup::OnNo);
}

void ButtonGroup::Start() {
    for (const Ref<Button>& button : buttonList) {
        if (!button) continue;
        const std::string name = button->GetSceneObject()->Name();
        // The name is captured by value at Start, so renaming the button object later does not
        // change its category.
        button->onClick.Add(Event<>::Handler::Owned(this, [this, name] { Select(name); }));
    }
}

void ButtonGroup::Select(const std::string& name) {
    SetTipShown(true);
    if (tipText) tipText->SetText("切换至 <color=#66CCFF>" + name + "</color> ?");
    if (yes) {
        // Drops the previous choice's handler; picking A, then B, then yes would otherwise run
        // OnYes for A and again for B.
        yes->onClick.Clear();
        yes->onClick.Add(Event<>::Handler::Owned(this, [this, name] { OnYes(name); }));
    }
    if (AdEmpty* ads = AdEmpty::Instance()) ads->ADShowNative(true);
    PlayClick();
}

void ButtonGroup::OnYes(const std::string& name) {
    Log::Info("打开" + name);
    // The match is exact, so a name without a panel of its own turns every listed panel off.
    for (const Ref<SceneObject>& panel : subButtonList)
        if (panel) panel->SetActive(panel->Name() == name);
    SetTipShown(false);
    PlayClick();
}

void ButtonGroup::OnNo() {
    SetTipShown(false);
    PlayClick();
}

void ButtonGroup::SetTipShown(bool shown) {
    if (tipPanel) tipPanel->SetActive(shown);
}

} // namespace fig
