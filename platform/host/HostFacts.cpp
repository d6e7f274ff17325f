/*
 * Reads the display density and the preference folder through SDL and the environment. DisplayDpi
 * does the querying and logging, and leaves the choice between the values to ChooseDpi.
 */
#include "platform/host/HostFacts.h"

#include "platform/core/Log.h"
#include "platform/core/NumberText.h"

#include <cmath>
#include <cstdlib>

namespace fig {

// An empty setting counts as unset, without a warning. A setting of "-5" fills `warning` and falls
// through to the platform's value, then to FallbackDpi.
float ChooseDpi(const char* setting, std::optional<float> platformDpi, std::string& warning) {
    if (setting && *setting) {
        const ParsedNumber<float> dpi = ParseNumber<float>(setting);
        if (dpi && dpi.value > 0) return dpi.value;
        warning = "FIGURINE_DPI '" + std::string(setting) + "' is not a positive number of dots per inch";
    }
    if (platformDpi && std::isfinite(*platformDpi) && *platformDpi > 0) return *platformDpi;
    return FallbackDpi;
}

float DisplayDpi(SDL_Window* window, bool offscreen) {
    std::optional<float> reported;
    if (window && !offscreen) {
        const int display = SDL_GetWindowDisplayIndex(window);
        float diagonal = 0;
        if (display >= 0 && SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) == 0) reported = diagonal;
    }
    std::string warning;
    const float dpi = ChooseDpi(std::getenv("FIGURINE_DPI"), reported, warning);
    if (!warning.empty()) Log::Warning("{0}; using {1}", warning, dpi);
    return dpi;
}

std::filesystem::path PreferencePath() {
    char* path = SDL_GetPrefPath("", "figurine");
    if (!path) return {};
    // The path copies the text, so SDL's buffer can be freed before returning.
    std::filesystem::path folder(path);
    SDL_free(path);
    return folder;
}

} // namespace fig
