#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct SDL_Window;

namespace engine {

// The SDL window with its OpenGL 3.3 core context. Construction may fail (no display, no GL): then
// Ok() is false and Error() says why.
class Window {
public:
    Window(const std::string& title, int width, int height);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool Ok() const { return context_ != nullptr; }
    const std::string& Error() const { return error_; }

    // The window's size in its own units (what mouse positions count in).
    void Size(int& width, int& height) const;
    // Pixels of the GL drawable (differs from the window size on high-density screens).
    void DrawableSize(int& width, int& height) const;
    void Present();
    // The default framebuffer's pixels as RGBA, rows from the top.
    std::vector<std::uint8_t> ReadPixels(int width, int height) const;

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::string error_;
};

}  // namespace engine
