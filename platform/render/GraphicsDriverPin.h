#pragma once
// PinGraphicsDrivers: under AddressSanitizer, loads Mesa's EGL/GLX libraries and software driver
// once and for all (RTLD_NODELETE) before SDL starts. SDL_Quit would otherwise unload them, and the
// leak checker then reports their still-reachable allocations as leaks of an unknown module.
// Without the sanitizer it does nothing.
namespace fig {

void PinGraphicsDrivers();

} // namespace fig
