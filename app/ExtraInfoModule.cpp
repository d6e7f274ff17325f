/*
 * Drives two panels that take turns: a list of documents and a view of one document. Awake finds
 * both and wires the buttons; a document button then passes its object name to OpenShowInfoPanel,
 * which turns it into a resource path through DocumentOf, loads the text and swaps the panels.
 * CloseShowInfoPanel clears the view and swaps back. The shared instance reference decides which
 * copy of the module is the live one.
 */
#include "app/ExtraInfoModule.h"

#include "platform/core/Destroy.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/TextAsset.h"
#include "platform/core/Transform.h"

namespace fig {

FIG_DEFINE_TYPE(ExtraInfoModule, t) {
    t.Field("btnCloseExtraInfoPanel", &ExtraInfoModule::btnCloseExtraInfoPanel)
        .Field("btnCloseShowInfoPanel", &ExtraInfoModule::btnCloseShowInfoPanel)
        .Field("txtContent", &ExtraInfoModule::txtContent)
        .Field("sbContentScrollbar", &ExtraInfoModule::sbContentScrollbar)
        .Method("ShowExtraInfoPanel", &ExtraInfoModule::ShowExtraInfoPanel)
        .Method("CloseExtraInfoPanel", &ExtraInfoModule::CloseExtraInfoPanel)
        .Method("CloseShowInfoPanel", &ExtraInfoModule::CloseShowInfoPanel)
        .Method("OpenShowInfoPanel", &ExtraInfoModule::OpenShowInfoPanel)
        .Method("SetContentString", &ExtraInfoModule::SetContentString);
}

Ref<ExtraInfoModule> ExtraInfoModule::instance;

namespace {

// Each name here needs a branch in DocumentOf; without one the button would be wired but open the
// view with no document.
constexpr const char* kDocumentButtons[] = {"btnPermissionList", "btnPersonalInfo", "btnInfoList"};

void SetActive(const Ref<Transform>& panel, bool active) {
    if (panel) panel->GetSceneObject()->SetActive(active);
}

} // namespace

std::string ExtraInfoModule::DocumentOf(const std::string& buttonName) {
    if (buttonName == "btnPermissionList") return "隐私政策清单文本/权限清单";
    if (buttonName == "btnPersonalInfo") return "隐私政策清单文本/个人信息收集";
    if (buttonName == "btnInfoList") return "隐私政策清单文本/第三方共享个人信息清单";
    return {};
}

void ExtraInfoModule::Awake() {
    if (instance && instance.Get() != this) {
        // The return below keeps a second copy from replacing instance or adding listeners.
        Destroy(GetSceneObject());
        return;
    }
    instance = Ref<ExtraInfoModule>(this);
    DontDestroyOnLoad(GetSceneObject());
    extraInfoPanel = Ref<Transform>(GetTransform()->Find("ExtraInfoPanel"));
    showInfoPanel = Ref<Transform>(GetTransform()->Find("ShowInfoPanel"));
    // Must follow the Find calls, since the wiring returns at once while extraInfoPanel is null.
    WireDocumentButtons();
    if (btnCloseExtraInfoPanel) btnCloseExtraInfoPanel->onClick.Add(this, &ExtraInfoModule::CloseExtraInfoPanel);
    if (btnCloseShowInfoPanel) btnCloseShowInfoPanel->onClick.Add(this, &ExtraInfoModule::CloseShowInfoPanel);
}

void ExtraInfoModule::WireDocumentButtons() {
    if (!extraInfoPanel) return;
    // The true argument includes inactive buttons, so the wiring works while the list is hidden.
    for (Button* button : extraInfoPanel->GetComponentsInChildren<Button>(true)) {
        const std::string name = button->GetSceneObject()->Name();
        for (const char* wanted : kDocumentButtons)
            if (name == wanted)
                button->onClick.Add(Event<>::Handler::Owned(this, [this, name] { OpenShowInfoPanel(name); }));
    }
}

void ExtraInfoModule::ShowExtraInfoPanel() {
    if (ExtraInfoModule* live = Instance()) SetActive(live->extraInfoPanel, true);
}

void ExtraInfoModule::CloseExtraInfoPanel() { SetActive(extraInfoPanel, false); }

void ExtraInfoModule::OpenShowInfoPanel(const std::string& buttonName) {
    const std::string document = DocumentOf(buttonName);
    // An empty path skips the load and ends in the same error branch as a failed load.
    const Ref<TextAsset> text = document.empty() ? Ref<TextAsset>() : Resources::Load<TextAsset>(document);
    if (text)
        SetContentString(text->Text());
    else
        Log::Error("未找到文本");
    // The panels are swapped even when no text was found; the view then shows what txtContent
    // already held.
    SetActive(extraInfoPanel, false);
    SetActive(showInfoPanel, true);
}

void ExtraInfoModule::CloseShowInfoPanel() {
    if (sbContentScrollbar) {
        sbContentScrollbar->SetValue(1);
        sbContentScrollbar->SetSize(1);
    }
    // Emptying the text here means that a later document that fails to load opens a blank view,
    // not the previous document.
    SetContentString({});
    SetActive(extraInfoPanel, true);
    SetActive(showInfoPanel, false);
}

void ExtraInfoModule::SetContentString(const std::string& content) {
    if (txtContent) txtContent->SetText(content);
}

} // namespace fig
