#pragma once
// One hidden window with a GL ES context for a whole test binary, made on first use and kept until
// the process ends (Mesa expects its context to outlive SDL's teardown). Pins the graphics drivers
// for the leak checker and registers the renderer's types.
#include <string>

namespace fig::test {

// True when the context exists; otherwise `error` says why it could not be made.
bool EnsureOffscreenContext(int width, int height, std::string& error);

} // namespace fig::test
