#include "platform/sdl/SdlWindow.hpp"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "engine/log/Log.hpp"

namespace glumo {

SdlWindow::~SdlWindow() {
    if (context_ != nullptr) SDL_GL_DeleteContext(context_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_Quit();
}

bool SdlWindow::Open(int width, int height) {
    // Set before SDL starts: the mouse's left button becomes finger events, fingers never become
    // mouse events, so the game sees each press once and only as a touch.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "glumo: cannot open a window (%s); use --headless to run without a display\n",
                     SDL_GetError());
        return false;
    }
    sdlStarted_ = true;
    // Without a display SDL quietly falls back to an invisible window; unless that was asked
    // for by name, it is no place to play.
    const char* current = SDL_GetCurrentVideoDriver();
    const std::string_view driver = current != nullptr ? current : "";
    const bool chosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    if (!chosen && (driver == "offscreen" || driver == "dummy")) {
        std::fprintf(stderr, "glumo: no display found; use --headless to run without a window\n");
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    width = std::clamp(width, 1, 16384);
    height = std::clamp(height, 1, 16384);
    window_ = SDL_CreateWindow("Glumo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
        std::fprintf(stderr, "glumo: cannot open a window (%s); use --headless to run without a display\n",
                     SDL_GetError());
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
        std::fprintf(
            stderr,
            "glumo: cannot create an OpenGL ES 3 context (%s); use --headless to run without a display\n",
            SDL_GetError());
        return false;
    }
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const glm::ivec2 drawable = drawableSize();
    log_.Info("window open: {}x{} ({}x{} pixels), {}", width, height, drawable.x, drawable.y,
              version != nullptr ? version : "unknown OpenGL ES");
    return true;
}

glm::ivec2 SdlWindow::drawableSize() const {
    if (window_ == nullptr) return glm::ivec2(0);
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

void SdlWindow::ToggleFullscreen() {
    if (window_ == nullptr) return;
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        log_.Error("window: cannot {} full screen ({})", full ? "leave" : "enter", SDL_GetError());
    }
}

void SdlWindow::SetSwapInterval(int intervals) {
    if (SDL_GL_SetSwapInterval(std::clamp(intervals, 0, 4)) != 0 && !swapRefusedReported_) {
        log_.Info(
            "window: the driver does not take a swap interval of {} ({}); frames are paced by the clock",
            intervals, SDL_GetError());
        swapRefusedReported_ = true;
    }
}

void SdlWindow::Swap() {
    if (window_ != nullptr) SDL_GL_SwapWindow(window_);
}

}  // namespace glumo
