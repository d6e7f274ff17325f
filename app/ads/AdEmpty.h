#pragma once
// AdEmpty: the one ad bridge of the process, kept across scene loads. It knows the store platform
// (the host activity's "platformName"), owns the reward and loop dialogs, pauses the game (time
// scale 0) while a rewarded ad is requested, and runs the reward action when the host reports
// success through ReceiveRewardFromAndroid("Reward").
//
// Lifecycle:
//   Awake   logs "awake()...". A second bridge logs "销毁自身" and destroys its own object. The first
//           logs "赋值自身instance", becomes Instance(), survives scene loads, has host messages
//           delivered at every frame start and reads "platformName" ("MI", "VIVO", "OPPO"; any other
//           value, or a failed read, leaves the platform as it was).
//   Start   switches the engine log off for the whole app, unless SetKeepEngineLog(true) was called
//           (the program's --keep-log).
//
// Rewarded ads: ShowRewardPanel stores the action as onReward and either asks for the ad at once
// (time scale 0) or shows the reward dialog, whose "Button_Yes" asks for it. With AdTag false (no
// real ads) ADShowReward reports success at once. ReceiveRewardFromAndroid runs and clears onReward
// only for exactly "Reward" with no "fail" in it, and always restores the time scale to 1.
//
// Scene content under the bridge: "CustomCanvas" (a child of that name, else the object tagged
// "CustomCanvas") holding "Panel/RewardDialog" (with "Text_Dialog") and "Panel/LoopDialog", each with
// the buttons "Button_No" and "Button_Yes", wired the first time the dialog is looked up. Missing
// parts are skipped silently.
//
// The host may call ReceiveRewardFromAndroid, SetAdTagToTrue and ShowLoopDialog; scene bindings may
// call the dialog buttons and the ad requests by name.
#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace fig {

class SceneObject;

class AdEmpty : public Behaviour {
    FIG_OBJECT(AdEmpty, Behaviour)
public:
    enum class platformName { VIVO = 0, MI = 1, OPPO = 2 };

    // The live bridge, or null.
    static AdEmpty* Instance() { return s_instance.Get(); }
    static platformName CurrentPlatform() { return platform; }
    static inline platformName platform = platformName::VIVO;
    // Keeps the engine log on when the bridge starts (for debugging a scene).
    static void SetKeepEngineLog(bool keep) { s_keepEngineLog = keep; }

    bool AdTag = false;
    std::function<void()> onReward;
    Ref<SceneObject> Loading1;
    Ref<SceneObject> Loading2;
    // Stored settings that nothing reads.
    float delayShowTime = 300;
    float loopShowTime = 30;
    platformName testPlatform = platformName::VIVO;

    void Awake() override;
    void Start() override;

    // Rewarded ads.
    void ShowRewardPanel(const std::string& dialog, std::function<void()> action);
    // Grants nothing: shows the dialog and asks for the ad at once.
    void ShowRewardPanel(std::string dialog);
    void ADShowReward(std::string award);
    void ReceiveRewardFromAndroid(std::string rewardIndex);
    void SetAdTagToTrue() { AdTag = true; }

    void ShowLoopDialog();
    // Shows the panel for 4 seconds of real time.
    void Loading(Ref<SceneObject> panel);

    // Dialog buttons.
    void Btn_No();
    void Btn_Yes();
    void Btn_NoLoop();
    void Btn_YesLoop();

    // Ad requests with platform rules.
    void ADShowNative(bool apply);
    void ADShowChaPing();

    // Forwarded to AdvertisingSystem as they are.
    void ADShowKaiPing();
    void ADShowBanner();
    void ADShowNative_IntervalTime();
    void ADShowNative_IntervalNumber();
    void ADShowQuit();
    void ADShowMoreExciting();
    void ADShowMobileType();
    void YinSiZhengCe();
    void CloseAD();
    void OpenAD();
    void SignoutOnlyAccount();
    void Btn_DisableShowBanner();
    void Btn_EnableShowBanner();
    void Btn_CloseNativeAd();

    static void ADShowKaiPing_Static();
    static void ADShowBanner_Static();
    static void ADShowNative_Static();
    static void ADShowNative_IntervalTime_Static();
    static void ADShowNative_IntervalNumber_Static();
    static void ADShowChaPing_Static();
    static void ADShowQuit_Static();
    static void ADShowMoreExciting_Static();
    static void ADShowMobileType_Static();
    static void YinSiZhengCe_Static();

private:
    void ReadPlatform();
    SceneObject* Canvas();
    // The dialog at "Panel/<name>" under the canvas, its buttons wired on first lookup.
    SceneObject* Dialog(Ref<SceneObject>& cache, const char* name, void (AdEmpty::*no)(), void (AdEmpty::*yes)());
    SceneObject* RewardDialog();
    void ShowRewardDialog(const std::string& text);
    SceneObject* LoopDialog();
    void WireButton(SceneObject& dialog, const char* name, void (AdEmpty::*handler)());
    static void SetActive(SceneObject* object, bool active);
    // Whether the active scene is the one the bridge was made in (the first scene of the run).
    bool InFirstScene() const;

    static inline Ref<AdEmpty> s_instance;
    static inline bool s_keepEngineLog = false;

    Ref<SceneObject> m_canvas;
    Ref<SceneObject> m_rewardDialog;
    Ref<SceneObject> m_loopDialog;
    std::string m_firstScenePath;
};

} // namespace fig
