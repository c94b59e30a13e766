#pragma once

#include <glm/vec2.hpp>
#include <optional>

#include "platform/sdl/WindowPlacement.hpp"

struct SDL_Window;

namespace glumo {

class Log;

// The game's window with its OpenGL ES 3.0 context (GLX on X11 where the driver offers it, else EGL).
// Starting SDL and the window fails with one line on stderr that points to --headless, so a machine without a
// display says what to do instead of crashing.
class SdlWindow {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;
    // The name the installed launcher, icon and metadata go by.
    static constexpr const char* kAppId = "example.glumo.Glumo";

    explicit SdlWindow(Log& log) : log_(log) {}
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Starts SDL's video, once (Open does when it has not been): some 13 ms that need nothing of
    // the game, so the program may start it while other work waits on the disk. False, with one
    // clear line on stderr, when there is no display to play on.
    [[nodiscard]] bool StartVideo();
    // Starts SDL's video and opens a resizable window of that size with a current context.
    [[nodiscard]] bool Open(int width, int height);
    // The same, placed as asked: without a size it fits the screen it opens on, standing (nine by
    // sixteen) and 85% of the screen's usable height; a position off every screen is centred, and
    // one partly off the usable area moves (and shrinks) as little as it takes to lie inside it.
    [[nodiscard]] bool Open(const WindowPlacement& placement);
    // The size and position of the window's own area (its frame aside) as last seen out of full screen, and
    // whether it is in full screen now: what to open with next time.
    [[nodiscard]] WindowPlacement placement() const;
    [[nodiscard]] bool open() const { return context_ != nullptr; }
    // The size in pixels that is drawn (larger than the window's on a high-density screen).
    [[nodiscard]] glm::ivec2 drawableSize() const;
    // Between the window and full screen at the desktop's resolution.
    void ToggleFullscreen();
    void SetFullscreen(bool full);
    [[nodiscard]] bool fullscreen() const;
    // Vertical sync intervals per frame (0 off); a driver that refuses is logged once.
    void SetSwapInterval(int intervals);
    void Swap();

private:
    // The game's icon on the window, for the task bar and the window switcher.
    void SetIcon();
    // Puts the window's own area at that place once the window manager has framed it, the frame
    // kept on the usable area.
    void KeepPlace(glm::ivec2 position, glm::ivec2 size);

    Log& log_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool sdlStarted_ = false;
    std::optional<bool> videoStarted_;  // what StartVideo found, once it has run
    bool swapRefusedReported_ = false;
    WindowPlacement windowed_;  // the placement out of full screen, as last seen
};

}  // namespace glumo
