// Preloaded into a program, this stops it as soon as its first frame is drawn to the last pixel.

#include <GLES2/gl2.h>
#include <SDL.h>
#include <dlfcn.h>

#include <csignal>

[[gnu::visibility("default")]] void SDL_GL_SwapWindow(SDL_Window* window) {
    reinterpret_cast<decltype(&SDL_GL_SwapWindow)>(::dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"))(window);
    glFinish();
    std::raise(SIGSTOP);
}
