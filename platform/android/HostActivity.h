#pragma once
// HostActivity: the app's way to the activity that hosts it. The app calls void methods of the
// activity by name with string arguments and reads its static string fields:
//
//   HostActivity::Current().CallMethod("ADShowReward", {"Reward"});
//   std::optional<std::string> name = HostActivity::Current().GetStaticString("platformName");
//
// The way back (the activity invoking operations on scene objects) is HostMessages.
//
// No failure escapes: a refused name, a missing host or a call that fails on the host's side is
// logged as an error naming the method or field and reported as false / nullopt. Method and field
// names must be Java identifiers (ASCII letters, digits, '_' and '$', not starting with a digit).
// Main thread only.
//
// Current() is the process-wide host: on Android the activity reached through JNI, elsewhere the
// desktop stand-in (DesktopHostActivity). SetCurrent puts another in its place.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fig {

class HostActivity {
public:
    virtual ~HostActivity() = default;

    bool CallMethod(std::string_view method, const std::vector<std::string>& args = {});
    std::optional<std::string> GetStaticString(std::string_view field);
    // Whether there is a host to talk to; calls on one that is not available fail.
    virtual bool IsAvailable() const = 0;

    static HostActivity& Current();
    // Makes `host` the current one (it must outlive that); null returns to the platform's own.
    static void SetCurrent(HostActivity* host);

protected:
    // The host's side of the calls; each throws (any std::exception, with the reason) on failure.
    virtual void Invoke(std::string_view method, const std::vector<std::string>& args) = 0;
    virtual std::string ReadStaticString(std::string_view field) = 0;
};

namespace detail {
// The platform's own host (DesktopDefaultHost.cpp, or jni/JniHostActivity.cpp on Android).
HostActivity& PlatformHostActivity();
} // namespace detail

} // namespace fig
