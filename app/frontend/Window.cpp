#include "app/frontend/Window.h"

#include <dlfcn.h>
#include <link.h>
#include <malloc.h>

#include <cstdlib>

#include <GL/glew.h>
#include <SDL2/SDL.h>

#include "engine/log/Log.h"

namespace engine {
namespace {

// Keeps every library loaded so far (the GL loader and Mesa's driver among them) loaded until the
// process ends, even after SDL lets go of them: a second window need not load the driver again, and
// the few blocks the driver never frees are reported under its name, which the leak checks of the
// window tests suppress, instead of under an unloaded, nameless module.
void PinLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            if (info->dlpi_name && *info->dlpi_name) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

bool HasValue(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

}  // namespace

Window::Window(const std::string& title, int width, int height) {
    // Mesa's software renderer allocates and frees large blocks on every draw; returning them to the
    // system each time cost more page faults than the drawing itself. Keep freed memory in the process.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    // With neither display nor a driver asked for, SDL would try the console's graphics device and
    // end up with no window at all.
    if (!HasValue("SDL_VIDEODRIVER") && !HasValue("DISPLAY") && !HasValue("WAYLAND_DISPLAY")) {
        error_ = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = std::string("cannot start the video system: ") + SDL_GetError();
        return;
    }
    // Fingers arrive as touch events; SDL must not also pass them off as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error_ = std::string("cannot open a window: ") + SDL_GetError();
        return;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window_);
    if (!context) {
        error_ = std::string("cannot create an OpenGL 3.3 core context: ") + SDL_GetError();
        return;
    }
    glewExperimental = GL_TRUE;
    const GLenum glew = glewInit();
    // Under EGL (the offscreen driver) GLEW loads every function and then reports that it found no GLX
    // display; that is not a failure.
    if (glew != GLEW_OK && glew != GLEW_ERROR_NO_GLX_DISPLAY) {
        error_ = std::string("cannot load OpenGL functions: ") +
                 reinterpret_cast<const char*>(glewGetErrorString(glew));
        SDL_GL_DeleteContext(context);
        return;
    }
    context_ = context;
    PinLoadedLibraries();
    // The frame loop paces itself to the game's frame rate.
    SDL_GL_SetSwapInterval(0);
    Log::Info("OpenGL {} on {}", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Size(int& width, int& height) const { SDL_GetWindowSize(window_, &width, &height); }

void Window::DrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

void Window::Present() { SDL_GL_SwapWindow(window_); }

std::vector<std::uint8_t> Window::ReadPixels(int width, int height) const {
    const auto rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> bottomUp(rowBytes * static_cast<std::size_t>(height));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<std::uint8_t> topDown(bottomUp.size());
    for (int y = 0; y < height; ++y)
        std::copy_n(bottomUp.data() + rowBytes * static_cast<std::size_t>(height - 1 - y), rowBytes,
                    topDown.data() + rowBytes * static_cast<std::size_t>(y));
    return topDown;
}

}  // namespace engine
