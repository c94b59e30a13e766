#include "platform/sdl/SdlWindow.hpp"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <glm/common.hpp>
#include <string_view>
#include <vector>

#include "engine/log/Log.hpp"
#include "platform/sdl/IconPainter.hpp"

namespace glumo {

SdlWindow::~SdlWindow() {
    if (context_ != nullptr) SDL_GL_DeleteContext(context_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_Quit();
}

namespace {

// The usable part of the display holding that point, or of the first display.
SDL_Rect UsableBounds(const std::optional<glm::ivec2>& point) {
    SDL_Rect area{0, 0, 0, 0};
    int display = 0;
    if (point) {
        for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
            SDL_Rect bounds;
            const SDL_Point p{point->x, point->y};
            if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&p, &bounds)) display = i;
        }
    }
    if (SDL_GetDisplayUsableBounds(display, &area) != 0) area = SDL_Rect{0, 0, 0, 0};
    return area;
}

std::vector<glm::ivec2> UsableSizes() {
    std::vector<glm::ivec2> sizes;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect area;
        if (SDL_GetDisplayUsableBounds(i, &area) == 0 && area.w > 0 && area.h > 0)
            sizes.emplace_back(area.w, area.h);
    }
    return sizes;
}

bool OnSomeDisplay(glm::ivec2 point) {
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        const SDL_Point p{point.x, point.y};
        if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&p, &bounds)) return true;
    }
    return false;
}

// The window's own area (its frame aside) moved and shrunk, as little as it takes, to lie inside
// that usable area, so a place remembered from a larger screen or a different panel opens whole.
void ClampInto(const SDL_Rect& usable, glm::ivec2& position, glm::ivec2& size) {
    if (usable.w <= 0 || usable.h <= 0) return;
    size = glm::min(size, glm::ivec2(usable.w, usable.h));
    position.x = std::clamp(position.x, usable.x, usable.x + usable.w - size.x);
    position.y = std::clamp(position.y, usable.y, usable.y + usable.h - size.y);
}

}  // namespace

bool SdlWindow::Open(int width, int height) {
    return Open(
        WindowPlacement{.size = glm::ivec2(width, height), .position = std::nullopt, .fullscreen = false});
}

bool SdlWindow::StartVideo() {
    if (videoStarted_) return *videoStarted_;
    videoStarted_ = false;
    // Set before SDL starts: the mouse's left button becomes finger events, fingers never become
    // mouse events, so the game sees each press once and only as a touch.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // EGL is not forced on X11, so SDL makes the ES context through GLX where the driver offers
    // one: Mesa's software GLX hands frames to the X server in shared memory, not down its socket.
    // The desktop matches the window with the installed launcher by this name. SDL reads it from
    // the environment when its video starts (a hint set now comes too late), so it goes there;
    // a name the player set by hand is left alone.
    setenv("SDL_VIDEO_X11_WMCLASS", kAppId, 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", kAppId, 0);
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
    videoStarted_ = true;
    return true;
}

bool SdlWindow::Open(const WindowPlacement& asked) {
    if (!StartVideo()) return false;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // A size larger than every screen (a bigger screen unplugged since) fits the screen instead.
    const WindowPlacement placement = FitToScreens(asked, UsableSizes());
    if (asked.size && !placement.size) {
        log_.Info(
            "window: the size asked for, {}x{}, is larger than every screen; the window fits the screen",
            asked.size->x, asked.size->y);
    }
    // A position on no screen (one unplugged since) is dropped, so the window never opens unseen.
    std::optional<glm::ivec2> position = placement.position;
    if (position && !OnSomeDisplay(*position + glm::ivec2(40, 20))) position.reset();
    glm::ivec2 size = placement.size.value_or(glm::ivec2(0));
    if (!placement.size) {
        const SDL_Rect usable = UsableBounds(position);
        const int height = usable.h > 0 ? usable.h * 85 / 100 : kDefaultHeight;
        const int width = std::min(height * 9 / 16, usable.w > 0 ? usable.w * 95 / 100 : kDefaultWidth);
        size = glm::ivec2(width, width * 16 / 9);
    }
    size = glm::clamp(size, glm::ivec2(1), glm::ivec2(16384));
    if (position) ClampInto(UsableBounds(position), *position, size);
    const int width = size.x;
    const int height = size.y;
    const int x = position ? position->x : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    const int y = position ? position->y : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    window_ = SDL_CreateWindow(
        "Glumo", x, y, width, height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
            (placement.fullscreen ? static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP) : 0u));
    if (window_ == nullptr) {
        std::fprintf(stderr, "glumo: cannot open a window (%s); use --headless to run without a display\n",
                     SDL_GetError());
        return false;
    }
    SetIcon();
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
        std::fprintf(
            stderr,
            "glumo: cannot create an OpenGL ES 3 context (%s); use --headless to run without a display\n",
            SDL_GetError());
        return false;
    }
    log_.Debug("window: {} at {}, {}",
               placement.size ? "the remembered or given size" : "sized to the screen",
               position ? "the remembered place" : "the middle of the screen",
               placement.fullscreen ? "full screen" : "windowed");
    windowed_ = WindowPlacement{.size = glm::ivec2(width, height), .position = position, .fullscreen = false};
    if (position && !placement.fullscreen) KeepPlace(*position, size);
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

void SdlWindow::KeepPlace(glm::ivec2 position, glm::ivec2 size) {
    // The place kept is the window's own area; a window manager puts its frame there instead,
    // which would open the window a title bar lower at every start. Once the frame is on and SDL
    // knows its size, the window is moved again (SDL then counts the frame in), and moved or
    // shrunk so that the frame too stays on the usable area. Without a window manager the window
    // is where it was asked at once.
    const Uint64 until = SDL_GetTicks64() + 400;
    glm::ivec2 now{0};
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    for (;;) {
        SDL_PumpEvents();
        SDL_GetWindowPosition(window_, &now.x, &now.y);
        if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0)
            top = left = bottom = right = 0;
        if (now == position || top > 0 || SDL_GetTicks64() >= until) break;
        SDL_Delay(5);
    }
    const SDL_Rect usable = UsableBounds(position);
    const SDL_Rect inside{usable.x + left, usable.y + top, usable.w - left - right, usable.h - top - bottom};
    glm::ivec2 fitted = size;
    ClampInto(inside, position, fitted);
    if (fitted != size) {
        SDL_SetWindowSize(window_, fitted.x, fitted.y);
        windowed_.size = fitted;
    }
    if (now != position) SDL_SetWindowPosition(window_, position.x, position.y);
    windowed_.position = position;
    log_.Debug("window: framed at {}, {} by a frame of {}, {}, {}, {}; placed at {}, {}", now.x, now.y, top,
               left, bottom, right, position.x, position.y);
}

void SdlWindow::SetIcon() {
    constexpr int kSide = 64;
    std::vector<std::uint8_t> pixels = IconPainter::Paint(kSide);
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kSide, kSide, 32, kSide * 4,
                                                           SDL_PIXELFORMAT_RGBA32);
    if (icon == nullptr) {
        log_.Error("window: no icon ({})", SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

WindowPlacement SdlWindow::placement() const {
    WindowPlacement now = windowed_;
    if (window_ == nullptr) return now;
    const Uint32 flags = SDL_GetWindowFlags(window_);
    now.fullscreen = (flags & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    // Out of full screen (and not minimised) the window's own size and place are the ones to keep.
    if (!now.fullscreen && (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) == 0) {
        glm::ivec2 size;
        glm::ivec2 position;
        SDL_GetWindowSize(window_, &size.x, &size.y);
        SDL_GetWindowPosition(window_, &position.x, &position.y);
        now.size = size;
        now.position = position;
    }
    return now;
}

bool SdlWindow::fullscreen() const {
    return window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlWindow::ToggleFullscreen() {
    SetFullscreen(!fullscreen());
}

void SdlWindow::SetFullscreen(bool full) {
    if (window_ == nullptr || full == fullscreen()) return;
    if (full) windowed_ = placement();  // the window to come back to
    if (SDL_SetWindowFullscreen(window_, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log_.Error("window: cannot {} full screen ({})", full ? "enter" : "leave", SDL_GetError());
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
