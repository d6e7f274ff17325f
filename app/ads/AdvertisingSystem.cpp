/*
 * Turns each ad operation into one call of a host activity method, all through Call. The
 * operations hold no state and return nothing, so nothing here tells a caller whether an ad was
 * shown. Method names and log lines are separate arguments and need not agree.
 */
#include "app/ads/AdvertisingSystem.h"

#include "platform/android/HostActivity.h"
#include "platform/core/Log.h"

namespace fig {

void AdvertisingSystem::Call(std::string_view method, std::string_view logLine, const std::vector<std::string>& args) {
    // Logged before the call, so the line appears even when the call fails.
    if (!logLine.empty()) Log::Info(logLine);
    // The host reports a failed call itself; the app carries on regardless.
    (void)HostActivity::Current().CallMethod(method, args);
}

void AdvertisingSystem::ADShowKaiPing() { Call("ADShowKaiPing", "ADShowKaiPing"); }
void AdvertisingSystem::ADShowBanner() { Call("ADShowBanner", "ADShowBanner"); }
void AdvertisingSystem::ADShowReward(const std::string& award) { Call("ADShowReward", "ADShowReward:" + award, {award}); }
void AdvertisingSystem::ADShowNative() { Call("ADShowNative", "ADShowNative"); }
void AdvertisingSystem::ADShowNative_IntervalTime() { Call("ADShowNative_IntervalTime", "ADShowNative_IntervalTime"); }
void AdvertisingSystem::ADShowNative_IntervalNumber() {
    Call("ADShowNative_IntervalNumber", "ADShowNative_IntervalNumber");
}
void AdvertisingSystem::ADShowChaPing() { Call("ADShowChaPing", "ADShowChaPing"); }
// An empty log line keeps this call silent.
void AdvertisingSystem::ADShowQuit() { Call("ADShowQuit", {}); }
// The host method is MoreExciting, without the prefix the log line has.
void AdvertisingSystem::ADShowMoreExciting() { Call("MoreExciting", "ADShowMoreExciting"); }
void AdvertisingSystem::ADShowMobileType() { Call("ADShowMobileType", "ADShowMobileType"); }
void AdvertisingSystem::YinSiZhengCe() { Call("YinSiZhengCe", "YinSiZhengCe"); }
void AdvertisingSystem::CloseAD() { Call("CloseAD", {}); }
void AdvertisingSystem::OpenAD() { Call("OpenAD", {}); }

} // namespace fig
