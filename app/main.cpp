// figurine: the pose app's program.
#include "app/PoseApp.h"
#include "app/PoseLibrary.h"
#include "app/ads/AdEmpty.h"
#include "platform/core/SceneManager.h"
#include "platform/host/CommandLine.h"
#include "platform/host/Host.h"
#include "platform/host/HostFacts.h"
#include "platform/storage/SettingsStore.h"

#include "platform/core/AddressSanitizer.h"

#include <SDL_main.h> // on Android, renames main to SDL_main, which SDL's activity calls

#include <cstdio>
#include <string>
#include <vector>

#if defined(FIG_ADDRESS_SANITIZER)
// Leaks of system libraries that the program cannot free: D-Bus (X11 sessions) and fontconfig's
// caches.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libfontconfig.so\n";
}
// The leak checker's record of dynamic thread-local blocks goes wrong with the GL driver's
// libraries on this C library (its tracer then crashes at exit, depending on memory layout).
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

int main(int argc, char** argv) {
    fig::CommandLineResult parsed = fig::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.Ok()) {
        std::fprintf(stderr, "figurine: %s\n\n%s", parsed.error.c_str(), fig::CommandLine::Usage().c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(fig::CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    fig::RegisterPoseApp();
    // The app's scenes in build order: the menu opens first, and the ad bridge's first-scene rule
    // reads the build index.
    fig::SceneManager::SetBuildScenes({"Menu", "Game"});
    // The settings store opens before the scene, so reward unlocks are there from the first frame
    // and a damaged file is put aside (and reported) before anything reads it.
    fig::SettingsStore::SetFolder(fig::PreferencePath());
    fig::SettingsStore::Default();
    fig::AdEmpty::SetKeepEngineLog(parsed.options.keepLog);
    fig::PoseLibrary::OpenAtStart(parsed.options.posePath);
    return fig::Host(parsed.options).Run();
}
