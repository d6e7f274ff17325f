// Feeds arbitrary text to the desktop host stand-in's settings file reader. It must never crash;
// text it accepts must leave every setting in its allowed range, and text it refuses must say why
// and change nothing.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/android/DesktopHostSettings.h"

namespace {

void Require(bool condition) {
    if (!condition) __builtin_trap();
}

bool Same(const fig::DesktopHostSettings& a, const fig::DesktopHostSettings& b) {
    return a.platformName == b.platformName && a.adTagAtStart == b.adTagAtStart &&
           a.rewardDelaySeconds == b.rewardDelaySeconds && a.rewardFailure == b.rewardFailure &&
           a.bridgeObject == b.bridgeObject;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const fig::DesktopHostSettings before;
    fig::DesktopHostSettings settings;
    std::string error;
    if (!settings.ApplyFileText(text, error)) {
        Require(!error.empty());
        Require(Same(settings, before));
        return 0;
    }
    Require(error.empty());
    Require(std::isfinite(settings.rewardDelaySeconds) && settings.rewardDelaySeconds >= 0 &&
            settings.rewardDelaySeconds <= 3600);
    Require(!settings.bridgeObject.empty());
    return 0;
}
