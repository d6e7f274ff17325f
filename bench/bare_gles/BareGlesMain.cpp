// The floor for the startup benchmark: the least a program does to show a first frame with SDL and
// OpenGL ES 3.0 offscreen, as figurine does: start SDL video, open a 540x960 window with the same
// attributes (RGBA8, no depth or stencil), make the context, clear, present, shut down. Like
// figurine, it reports the moment after its first present to the descriptor
// FIGURINE_FIRST_FRAME_FD names (platform/host/FirstFrameReport.h).
#include <SDL.h>
#include <GLES3/gl3.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

void SetContextAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

long long MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

void ReportFirstFrame(long long presented) {
    const char* value = std::getenv("FIGURINE_FIRST_FRAME_FD");
    if (!value) return;
    char* end = nullptr;
    errno = 0;
    const long fd = std::strtol(value, &end, 10);
    if (*value == '\0' || *end != '\0' || errno != 0 || fd < 0 || fd > INT_MAX) {
        std::fprintf(stderr, "bare-gles: FIGURINE_FIRST_FRAME_FD='%s' is ignored: not a file descriptor number\n",
                     value);
        return;
    }
    if (dprintf(int(fd), "%lld\n", presented) < 0)
        std::fprintf(stderr, "bare-gles: FIGURINE_FIRST_FRAME_FD: cannot write to file descriptor %ld: %s\n", fd,
                     std::strerror(errno));
}

int Fail(const char* what) {
    std::fprintf(stderr, "bare-gles: %s: %s\n", what, SDL_GetError());
    SDL_Quit();
    return 1;
}

} // namespace

int main() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return Fail("SDL_Init");
    SetContextAttributes();
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, SDL_WINDOW_OPENGL);
    if (!window) return Fail("SDL_CreateWindow");
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) return Fail("SDL_GL_CreateContext");
    glClearColor(0.2f, 0.3f, 0.4f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    ReportFirstFrame(MonotonicNanoseconds());
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
