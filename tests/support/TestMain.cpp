// Test entry point: sets the headless defaults every test binary relies on before anything starts.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/AddressSanitizer.h"

#if defined(FIG_ADDRESS_SANITIZER)
// The leak checker's record of dynamic thread-local blocks goes wrong with the GL driver's
// libraries on this C library (its tracer then crashes at exit, depending on memory layout).
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
// The software GL driver keeps some blocks of the shaders it compiled (and of its code generator)
// past the context's end; they are the driver's, not ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libLLVM-15.so\n";
}
#endif

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
