#pragma once
// Points the engine log at Android's system log (logcat, tag "Figurine"), one entry per message at
// the matching priority. Only Android builds have it; the host bridge calls it at start.
#ifdef __ANDROID__

namespace fig {

void UseAndroidLog();

} // namespace fig

#endif
