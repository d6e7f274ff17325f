#pragma once
// DesktopHostSettings: how the desktop stand-in for the host activity behaves. They are read from
// "host-activity.json" in the app's preference folder (next to the settings store), then from the
// environment, which wins:
//
//   JSON key             environment variable            default
//   platformName         FIGURINE_PLATFORM_NAME          "Desktop"
//   adTagAtStart         FIGURINE_HOST_AD_TAG            false    (true/false, 1/0)
//   rewardDelaySeconds   FIGURINE_HOST_REWARD_DELAY      1        (real seconds, 0 to 3600)
//   rewardFailure        FIGURINE_HOST_REWARD_FAILURE    ""       (empty: rewarded ads succeed)
//   bridgeObject         FIGURINE_HOST_BRIDGE_OBJECT     "AdEmpty"
//
// An empty environment variable counts as unset; a bad one is logged as a warning naming the
// variable, and the setting keeps its earlier value. A missing file is no problem. A file that is
// larger than MaxFileBytes or not a JSON object, or has an unknown key or a value of the wrong type
// or range, is refused whole: an error names the file, the key and what it must be, and none of the
// file's values is used.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace fig {

struct DesktopHostSettings {
    static constexpr std::string_view FileName = "host-activity.json";
    static constexpr size_t MaxFileBytes = 64 * 1024;

    // The activity's "platformName" field.
    std::string platformName = "Desktop";
    // Whether the stand-in reports at start that ads are usable (SetAdTagToTrue).
    bool adTagAtStart = false;
    // How long a rewarded ad takes before the stand-in reports back.
    double rewardDelaySeconds = 1;
    // What a rewarded ad reports instead of "Reward"; empty for success.
    std::string rewardFailure;
    // The scene object the activity sends its messages to.
    std::string bridgeObject = "AdEmpty";

    // Looks up an environment variable; null when unset.
    using Environment = std::function<const char*(const char*)>;

    // The file in `folder` (none when the folder is empty), then the environment.
    static DesktopHostSettings Load(const std::filesystem::path& folder, const Environment& environment);

    // Applies the settings file's text. Returns false, with `error` saying what is wrong ("\"bridgeObject\"
    // must be an object name"), and changes nothing when any of it is bad.
    bool ApplyFileText(std::string_view text, std::string& error);
};

} // namespace fig
