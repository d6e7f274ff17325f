/*
 * Carries ad requests from the game to the host and brings the reward back. A request stores its
 * action in onReward, then goes through ADShowReward; the answer comes in through
 * ReceiveRewardFromAndroid, either from the host or, with AdTag false, inside the request call
 * itself. For that reason any pause and the action have to be in place before the ad is asked for.
 * Dialogs are found lazily under a cached canvas, and their yes buttons lead back into the same
 * request path. The other ads are passed on to AdvertisingSystem, with a platform rule for some.
 */
#include "app/ads/AdEmpty.h"

#include <optional>
#include <utility>

#include "app/ads/AdvertisingSystem.h"
#include "platform/android/HostActivity.h"
#include "platform/android/HostMessages.h"
#include "platform/core/Destroy.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace fig {

FIG_DEFINE_TYPE(AdEmpty, t) {
    t.Field("AdTag", &AdEmpty::AdTag)
        .Field("Loading1", &AdEmpty::Loading1)
        .Field("Loading2", &AdEmpty::Loading2)
        .Field("delayShowTime", &AdEmpty::delayShowTime)
        .Field("loopShowTime", &AdEmpty::loopShowTime)
        .Field("testPlatform", &AdEmpty::testPlatform)
        .Method("ReceiveRewardFromAndroid", &AdEmpty::ReceiveRewardFromAndroid)
        .Method("SetAdTagToTrue", &AdEmpty::SetAdTagToTrue)
        .Method("ShowLoopDialog", &AdEmpty::ShowLoopDialog)
        .Method("ShowRewardPanel", static_cast<void (AdEmpty::*)(std::string)>(&AdEmpty::ShowRewardPanel))
        .Method("ADShowReward", &AdEmpty::ADShowReward)
        .Method("Loading", &AdEmpty::Loading)
        .Method("Btn_No", &AdEmpty::Btn_No)
        .Method("Btn_Yes", &AdEmpty::Btn_Yes)
        .Method("Btn_NoLoop", &AdEmpty::Btn_NoLoop)
        .Method("Btn_YesLoop", &AdEmpty::Btn_YesLoop)
        .Method("ADShowNative", &AdEmpty::ADShowNative)
        .Method("ADShowChaPing", &AdEmpty::ADShowChaPing)
        .Method("ADShowKaiPing", &AdEmpty::ADShowKaiPing)
        .Method("ADShowBanner", &AdEmpty::ADShowBanner)
        .Method("ADShowNative_IntervalTime", &AdEmpty::ADShowNative_IntervalTime)
        .Method("ADShowNative_IntervalNumber", &AdEmpty::ADShowNative_IntervalNumber)
        .Method("ADShowQuit", &AdEmpty::ADShowQuit)
        .Method("ADShowMoreExciting", &AdEmpty::ADShowMoreExciting)
        .Method("ADShowMobileType", &AdEmpty::ADShowMobileType)
        .Method("YinSiZhengCe", &AdEmpty::YinSiZhengCe)
        .Method("CloseAD", &AdEmpty::CloseAD)
        .Method("OpenAD", &AdEmpty::OpenAD)
        .Method("SignoutOnlyAccount", &AdEmpty::SignoutOnlyAccount)
        .Method("Btn_DisableShowBanner", &AdEmpty::Btn_DisableShowBanner)
        .Method("Btn_EnableShowBanner", &AdEmpty::Btn_EnableShowBanner)
        .Method("Btn_CloseNativeAd", &AdEmpty::Btn_CloseNativeAd);
}

namespace {

// Sent as the award and compared with the host's answer, so both directions depend on this one
// spelling.
constexpr const char* RewardText = "Reward";

// The operations the host activity invokes on the bridge.
[[maybe_unused]] const bool hostOperationsAllowed = [] {
    for (const char* operation : {"ReceiveRewardFromAndroid", "SetAdTagToTrue", "ShowLoopDialog"})
        HostMessages::AllowOperation("AdEmpty", operation);
    return true;
}();

// The match is exact and case-sensitive: "OPPO" is found, "oppo" gives no value and the caller
// keeps the current platform.
std::optional<AdEmpty::platformName> PlatformFromName(std::string_view name) {
    if (name == "MI") return AdEmpty::platformName::MI;
    if (name == "VIVO") return AdEmpty::platformName::VIVO;
    if (name == "OPPO") return AdEmpty::platformName::OPPO;
    return std::nullopt;
}

FrameRoutine ShowForAWhile(Ref<SceneObject> panel) {
    if (panel) panel->SetActive(true);
    // Real time, so the wait also ends while the time scale is 0. The panel may be gone by then,
    // hence the second test.
    co_await WaitForSecondsRealtime{4};
    if (panel) panel->SetActive(false);
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Lifecycle

void AdEmpty::Awake() {
    Log::Info("awake()...");
    // A duplicate leaves here before it can touch the instance, the first scene's path or the host
    // messages.
    if (s_instance && s_instance.Get() != this) {
        Log::Info("销毁自身");
        Destroy(GetSceneObject());
        return;
    }
    Log::Info("赋值自身instance");
    s_instance = this;
    // Taken once by the surviving bridge; InFirstScene compares the active scene with it later.
    m_firstScenePath = Scene::Active().Path();
    DontDestroyOnLoad(this);
    HostMessages::Install();
    ReadPlatform();
}

void AdEmpty::Start() {
    if (!s_keepEngineLog) Log::SetEnabled(false);
}

void AdEmpty::ReadPlatform() {
    const std::optional<std::string> name = HostActivity::Current().GetStaticString("platformName");
    if (!name) return;
    if (const std::optional<platformName> read = PlatformFromName(*name)) platform = *read;
}

// ---------------------------------------------------------------------------------------------------
// Rewarded ads

void AdEmpty::ShowRewardPanel(const std::string& dialog, std::function<void()> action) {
    if (dialog.empty() || !AdTag) {
        // With AdTag false the reward arrives inside ADShowReward, which sets the time scale back
        // to 1. Pausing or storing the action after that call would leave the game stopped and the
        // action unrun.
        Time::SetTimeScale(0);
        onReward = std::move(action);
        ADShowReward(RewardText);
        return;
    }
    // The game keeps running while the dialog is up; the pause comes with Btn_Yes.
    ShowRewardDialog(dialog);
    onReward = std::move(action);
}

void AdEmpty::ShowRewardPanel(std::string dialog) {
    // Replaces any action left from an earlier request, which this ad would otherwise run.
    onReward = [] {};
    ShowRewardDialog(dialog);
    ADShowReward(RewardText);
}

void AdEmpty::ADShowReward(std::string award) {
    if (AdTag) {
        AdvertisingSystem::ADShowReward(award);
        return;
    }
    Log::Info("ADShowReward:" + award);
    ReceiveRewardFromAndroid(award);
}

void AdEmpty::ReceiveRewardFromAndroid(std::string rewardIndex) {
    // "Reward" passes, while "Rewardfail" or "reward" does not; a refused answer leaves the action
    // stored but still ends the pause.
    if (rewardIndex.find("fail") == std::string::npos && rewardIndex == RewardText) {
        // Taken out first: the action may ask for the next reward.
        std::function<void()> action = std::exchange(onReward, nullptr);
        // Empty when a second success report comes in for one request, so the reward is granted
        // once.
        if (action) action();
    }
    Time::SetTimeScale(1);
}

// ---------------------------------------------------------------------------------------------------
// Dialogs

void AdEmpty::ShowRewardDialog(const std::string& text) {
    // A missing dialog shows nothing, while a missing label only loses the text. The text is set
    // before the dialog is shown, so the previous one is not seen.
    SceneObject* dialog = RewardDialog();
    if (!dialog) return;
    if (Transform* child = dialog->GetTransform()->Find("Text_Dialog"))
        if (Text* label = child->GetSceneObject()->GetComponent<Text>()) label->SetText(text);
    dialog->SetActive(true);
}

void AdEmpty::Btn_Yes() {
    Time::SetTimeScale(0);
    SetActive(RewardDialog(), false);
    ADShowReward(RewardText);
}

void AdEmpty::Btn_No() {
    SetActive(RewardDialog(), false);
}

void AdEmpty::ShowLoopDialog() {
    // The loop dialog is held back in the first scene, together with the native ad that goes with
    // it.
    if (InFirstScene()) return;
    ADShowNative(true);
    SetActive(LoopDialog(), true);
}

void AdEmpty::Btn_NoLoop() {
    SetActive(LoopDialog(), false);
    // Refusing the loop dialog still leads to an ad request, a native one on OPPO.
    ADShowChaPing();
}

void AdEmpty::Btn_YesLoop() {
    Time::SetTimeScale(0);
    SetActive(LoopDialog(), false);
    // This ad grants nothing. An action kept from a refused reward dialog would run here if it
    // were not replaced.
    onReward = [] {};
    ADShowReward(RewardText);
}

void AdEmpty::Loading(Ref<SceneObject> panel) {
    StartRoutine(ShowForAWhile(panel));
}

bool AdEmpty::InFirstScene() const {
    return Scene::Active().Path() == m_firstScenePath;
}

SceneObject* AdEmpty::Canvas() {
    // Only a successful search is cached, so a canvas that turns up with a later scene can still
    // be found.
    if (!m_canvas) {
        Transform* child = GetTransform()->Find("CustomCanvas");
        m_canvas = child ? child->GetSceneObject() : Scene::Active().FindWithTag("CustomCanvas");
    }
    return m_canvas.Get();
}

SceneObject* AdEmpty::Dialog(Ref<SceneObject>& cache, const char* name, void (AdEmpty::*no)(), void (AdEmpty::*yes)()) {
    // The early return also keeps the buttons from being wired again; a second listener would run
    // the handler twice per click.
    if (cache) return cache.Get();
    SceneObject* canvas = Canvas();
    // For "RewardDialog" the path is "Panel/RewardDialog". A failed lookup is not cached and is
    // tried again on the next call.
    Transform* found = canvas ? canvas->GetTransform()->Find(std::string("Panel/") + name) : nullptr;
    if (!found) return nullptr;
    cache = found->GetSceneObject();
    WireButton(*cache, "Button_No", no);
    WireButton(*cache, "Button_Yes", yes);
    return cache.Get();
}

SceneObject* AdEmpty::RewardDialog() {
    return Dialog(m_rewardDialog, "RewardDialog", &AdEmpty::Btn_No, &AdEmpty::Btn_Yes);
}

SceneObject* AdEmpty::LoopDialog() {
    return Dialog(m_loopDialog, "LoopDialog", &AdEmpty::Btn_NoLoop, &AdEmpty::Btn_YesLoop);
}

void AdEmpty::WireButton(SceneObject& dialog, const char* name, void (AdEmpty::*handler)()) {
    if (Transform* child = dialog.GetTransform()->Find(name))
        if (Button* button = child->GetSceneObject()->GetComponent<Button>()) button->onClick.Add(this, handler);
}

// Accepts null, so callers can pass the result of a dialog lookup straight in.
void AdEmpty::SetActive(SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

// ---------------------------------------------------------------------------------------------------
// Ad requests

void AdEmpty::ADShowNative(bool apply) {
    AdvertisingSystem::ADShowNative();
    if (platform != platformName::MI && !apply) Log::Info("非小米平台，原生已禁用");
}

void AdEmpty::ADShowChaPing() {
    // OPPO gets a native ad in place of this one; this member applies the swap,
    // ADShowChaPing_Static does not.
    if (platform == platformName::OPPO) {
        AdvertisingSystem::ADShowNative();
        Log::Info("OPPO平台插屏自动转化为原生");
        return;
    }
    AdvertisingSystem::ADShowChaPing();
}

void AdEmpty::ADShowKaiPing() { AdvertisingSystem::ADShowKaiPing(); }
void AdEmpty::ADShowBanner() { AdvertisingSystem::ADShowBanner(); }
void AdEmpty::ADShowNative_IntervalTime() { AdvertisingSystem::ADShowNative_IntervalTime(); }
void AdEmpty::ADShowNative_IntervalNumber() { AdvertisingSystem::ADShowNative_IntervalNumber(); }
void AdEmpty::ADShowQuit() { AdvertisingSystem::ADShowQuit(); }
void AdEmpty::ADShowMoreExciting() { AdvertisingSystem::ADShowMoreExciting(); }
void AdEmpty::ADShowMobileType() { AdvertisingSystem::ADShowMobileType(); }
void AdEmpty::YinSiZhengCe() { AdvertisingSystem::YinSiZhengCe(); }

void AdEmpty::CloseAD() {
    Log::Info("关闭广告");
    AdvertisingSystem::CloseAD();
}

void AdEmpty::OpenAD() {
    Log::Info("打开广告");
    AdvertisingSystem::OpenAD();
}

// These go straight to Call, as AdvertisingSystem has no named operation for them. Here the empty
// line means no log.
void AdEmpty::SignoutOnlyAccount() { AdvertisingSystem::Call("SignOutOnlyAccount", {}); }
void AdEmpty::Btn_DisableShowBanner() { AdvertisingSystem::Call("DisableShowBanner", "DisableShowBanner"); }
void AdEmpty::Btn_EnableShowBanner() { AdvertisingSystem::Call("EnableShowBanner", "EnableShowBanner"); }
void AdEmpty::Btn_CloseNativeAd() { AdvertisingSystem::Call("DestroyNativeAd", "CloseNativeAd"); }

// The static versions work without a live bridge and apply none of its platform rules.
void AdEmpty::ADShowKaiPing_Static() { AdvertisingSystem::ADShowKaiPing(); }
void AdEmpty::ADShowBanner_Static() { AdvertisingSystem::ADShowBanner(); }
void AdEmpty::ADShowNative_Static() { AdvertisingSystem::ADShowNative(); }
void AdEmpty::ADShowNative_IntervalTime_Static() { AdvertisingSystem::ADShowNative_IntervalTime(); }
void AdEmpty::ADShowNative_IntervalNumber_Static() { AdvertisingSystem::ADShowNative_IntervalNumber(); }
void AdEmpty::ADShowChaPing_Static() { AdvertisingSystem::ADShowChaPing(); }
void AdEmpty::ADShowQuit_Static() { AdvertisingSystem::ADShowQuit(); }
void AdEmpty::ADShowMoreExciting_Static() { AdvertisingSystem::ADShowMoreExciting(); }
void AdEmpty::ADShowMobileType_Static() { AdvertisingSystem::ADShowMobileType(); }
void AdEmpty::YinSiZhengCe_Static() { AdvertisingSystem::YinSiZhengCe(); }

} // namespace fig
