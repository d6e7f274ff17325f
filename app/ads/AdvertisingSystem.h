#pragma once
// AdvertisingSystem: one static operation per ad method of the host activity. Each writes its log
// line (where it has one) and calls the activity method of its name; a failed call is ignored, so
// the app carries on as if the call had been made.
//
//   AdvertisingSystem::ADShowReward("Reward"); // logs "ADShowReward:Reward", calls "ADShowReward"
#include <string>
#include <string_view>
#include <vector>

namespace fig {

class AdvertisingSystem {
public:
    static void ADShowKaiPing();
    static void ADShowBanner();
    static void ADShowReward(const std::string& award);
    static void ADShowNative();
    static void ADShowNative_IntervalTime();
    static void ADShowNative_IntervalNumber();
    static void ADShowChaPing();
    static void ADShowQuit();
    static void ADShowMoreExciting();
    static void ADShowMobileType();
    static void YinSiZhengCe();
    static void CloseAD();
    static void OpenAD();

    // Logs `logLine` unless it is empty, then calls `method` on the host activity with `args`.
    static void Call(std::string_view method, std::string_view logLine, const std::vector<std::string>& args = {});
};

} // namespace fig
