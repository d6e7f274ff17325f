#pragma once
// One hidden window with a GL ES context for a whole test binary, made on first use and kept until
// the process ends (Mesa expects its context to outlive SDL's teardown). Pins the graphics drivers
// for the leak checker and registers the renderer's types.
#include <string>

namespace fig::test {

// True when the context exists; otherwise `error` says why it could not be made.
bool EnsureOffscreenContext(int width, int height, std::string& error);

// Loses the context the way a phone does: deletes it behind the renderer's back and, with
// `makeNew`, makes a new one current on the same window (as SDL does before it reports the reset).
// The renderer goes on holding the dead one until GraphicsContext::AdoptCurrentContext or Restore.
// False with `error` when no new context could be made.
bool LoseOffscreenContext(bool makeNew, std::string& error);

} // namespace fig::test
