/*
 * Plays the part of the phone's activity: it logs a call, checks it against a fixed table of
 * method names and argument counts, and answers a rewarded ad with a delayed host message.
 * Failures are thrown as std::invalid_argument, which HostActivity's public calls catch and log.
 * The settings taken at construction decide what is answered and when.
 */
#include "platform/android/DesktopHostActivity.h"

#include <stdexcept>
#include <utility>

#include "platform/android/HostMessages.h"
#include "platform/android/TextEncoding.h"
#include "platform/core/Log.h"

namespace fig {

namespace {

constexpr std::string_view RewardedAdMethod = "ADShowReward";

struct MethodSignature {
    std::string_view name;
    size_t argumentCount;
};

constexpr MethodSignature Methods[] = {
    {RewardedAdMethod, 1},
    {"ADShowKaiPing", 0},
    {"ADShowBanner", 0},
    {"ADShowNative", 0},
    {"ADShowNative_IntervalTime", 0},
    {"ADShowNative_IntervalNumber", 0},
    {"ADShowChaPing", 0},
    {"ADShowQuit", 0},
    {"MoreExciting", 0},
    {"ADShowMobileType", 0},
    {"YinSiZhengCe", 0},
    {"CloseAD", 0},
    {"OpenAD", 0},
    {"SignOutOnlyAccount", 0},
    {"DisableShowBanner", 0},
    {"EnableShowBanner", 0},
    {"DestroyNativeAd", 0},
};

const MethodSignature* FindMethod(std::string_view name) {
    for (const MethodSignature& method : Methods)
        if (method.name == name) return &method;
    return nullptr;
}

// Builds text such as ADShowReward("Reward"); the separator goes before each argument but the
// first, so an empty list gives "()".
std::string CallText(std::string_view method, const std::vector<std::string>& args) {
    std::string text = std::string(method) + "(";
    for (size_t i = 0; i < args.size(); ++i)
        text += (i ? ", " : "") + QuotedForLog(args[i], 200);
    return text + ")";
}

} // namespace

DesktopHostActivity::DesktopHostActivity(DesktopHostSettings settings) : m_settings(std::move(settings)) {
    if (m_settings.adTagAtStart) HostMessages::Post({m_settings.bridgeObject, "SetAdTagToTrue", ""});
}

void DesktopHostActivity::Invoke(std::string_view method, const std::vector<std::string>& args) {
    // Logged before the checks, so a refused call leaves a trace with its arguments too.
    Log::Info("Host activity: {0}", CallText(method, args));
    const MethodSignature* signature = FindMethod(method);
    if (!signature) throw std::invalid_argument("the activity has no method of that name");
    if (args.size() != signature->argumentCount)
        throw std::invalid_argument(
            Format("the method takes {0} string arguments, not {1}", signature->argumentCount, args.size()));
    // Reached only with a known name and the right count, so a refused call gets no reply.
    if (method == RewardedAdMethod) AnswerRewardedAd();
}

std::string DesktopHostActivity::ReadStaticString(std::string_view field) {
    if (field != "platformName") {
        Log::Info("Host activity: read {0}", field);
        throw std::invalid_argument("the activity has no static string field of that name");
    }
    Log::Info("Host activity: read platformName = {0}", QuotedForLog(m_settings.platformName));
    return m_settings.platformName;
}

// The failure text doubles as the switch: when it is empty the reply is "Reward", when it is
// "busy" the reply is "busy". The message is only queued here, so the app's call returns before
// the answer arrives.
void DesktopHostActivity::AnswerRewardedAd() {
    const std::string reply = m_settings.rewardFailure.empty() ? "Reward" : m_settings.rewardFailure;
    HostMessages::PostDelayed({m_settings.bridgeObject, "ReceiveRewardFromAndroid", reply},
                              m_settings.rewardDelaySeconds);
}

} // namespace fig
