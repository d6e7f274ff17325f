#pragma once
// Facts about the device that the host reads from the platform (SDL) and hands to the engine at
// start: the app's preference folder (Application::PersistentDataPath) and the display's density
// (Screen::SetDpi).
//
// Density: FIGURINE_DPI when it is a positive number; else what SDL reports for the window's
// display; else FallbackDpi, which offscreen (headless) runs always get. 160 is the phone's
// baseline density (Android's mdpi, where one density-independent pixel is one pixel): the app is
// laid out for phones, and a desktop driver that reports no density is most often a virtual one.
#include "platform/core/Screen.h"

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>

namespace fig {

constexpr float FallbackDpi = Screen::DefaultDpi;

// The density from a setting's text (null when unset) and the platform's report; `warning` says
// why a bad setting was passed over.
float ChooseDpi(const char* setting, std::optional<float> platformDpi, std::string& warning);

// The density of the window's display as above; a bad FIGURINE_DPI is logged as a warning.
float DisplayDpi(SDL_Window* window, bool offscreen);

// SDL's preference path for the app ("figurine", no organisation folder: on Linux that is
// $XDG_DATA_HOME/figurine or ~/.local/share/figurine, the folder earlier versions used); empty when
// SDL gives none.
std::filesystem::path PreferencePath();

} // namespace fig
