/*
 * Keeps Mesa's libraries loaded for the life of the process in AddressSanitizer builds, and
 * compiles to an empty function in others.
 */
#include "platform/render/GraphicsDriverPin.h"

#include "platform/core/AddressSanitizer.h"

#if defined(FIG_ADDRESS_SANITIZER)
#include <cstdlib>
#include <dlfcn.h>
#include <string>
#endif

namespace fig {

#if defined(FIG_ADDRESS_SANITIZER)

void PinGraphicsDrivers() {
    // The static initialiser runs the loading once, however often the function is called.
    static const bool pinned = [] {
        for (const char* library : {"libEGL_mesa.so.0", "libGLX_mesa.so.0"})
            dlopen(library, RTLD_NOW | RTLD_NODELETE);
        std::string folders =
            "/usr/lib/x86_64-linux-gnu/dri:/usr/lib/aarch64-linux-gnu/dri:/usr/lib64/dri:/usr/lib/dri";
        if (const char* custom = std::getenv("LIBGL_DRIVERS_PATH"))
            folders = std::string(custom) + ":" + folders;
        // Tries each folder until one driver loads. For "a:b" start goes 0, 2, 4, and 4 is past
        // the size of 3, which ends the loop.
        for (size_t start = 0; start <= folders.size();) {
            const size_t end = std::min(folders.find(':', start), folders.size());
            const std::string driver = folders.substr(start, end - start) + "/swrast_dri.so";
            start = end + 1;
            if (dlopen(driver.c_str(), RTLD_NOW | RTLD_NODELETE)) break;
        }
        return true;
    }();
    (void)pinned;
}

#else

void PinGraphicsDrivers() {}

#endif

} // namespace fig
