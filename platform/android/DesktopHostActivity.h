#pragma once
// DesktopHostActivity: stands in for the phone's host activity where there is none. It logs every
// call ("Host activity: ADShowReward(\"Reward\")") and answers like the activity the app is written
// for, without showing anything:
//
// - It has that activity's methods: "ADShowReward" with one string argument; "ADShowKaiPing",
//   "ADShowBanner", "ADShowNative", "ADShowNative_IntervalTime", "ADShowNative_IntervalNumber",
//   "ADShowChaPing", "ADShowQuit", "MoreExciting", "ADShowMobileType", "YinSiZhengCe", "CloseAD",
//   "OpenAD", "SignOutOnlyAccount", "DisableShowBanner", "EnableShowBanner" and "DestroyNativeAd"
//   without arguments. Any other name or number of arguments fails, as the missing Java method would.
// - Its one static string field is "platformName", from the settings.
// - A rewarded ad ("ADShowReward") is answered after the settings' delay in real time with
//   "ReceiveRewardFromAndroid" on the bridge object, carrying "Reward" or the configured failure text.
// - With adTagAtStart it sends "SetAdTagToTrue" to the bridge object when it is made, so the
//   message arrives at the start of the next frame.
//
// Replies travel as host messages (HostMessages.h), like the real activity's.
#include "platform/android/DesktopHostSettings.h"
#include "platform/android/HostActivity.h"

namespace fig {

class DesktopHostActivity final : public HostActivity {
public:
    explicit DesktopHostActivity(DesktopHostSettings settings);

    bool IsAvailable() const override { return true; }
    const DesktopHostSettings& Settings() const { return m_settings; }

protected:
    void Invoke(std::string_view method, const std::vector<std::string>& args) override;
    std::string ReadStaticString(std::string_view field) override;

private:
    void AnswerRewardedAd();

    DesktopHostSettings m_settings;
};

} // namespace fig
