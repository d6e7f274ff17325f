// The process-wide host where there is no Android activity: the stand-in, set up from the file next
// to the settings store and from the environment.
#include <cstdlib>

#include "platform/android/DesktopHostActivity.h"
#include "platform/storage/SettingsStore.h"

namespace fig {

HostActivity& detail::PlatformHostActivity() {
    static DesktopHostActivity host(DesktopHostSettings::Load(
        SettingsStore::Default().File().parent_path(), [](const char* name) { return std::getenv(name); }));
    return host;
}

} // namespace fig
