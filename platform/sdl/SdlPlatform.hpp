#pragma once

#include <functional>
#include <optional>

#include "engine/core/Clock.hpp"

struct SDL_Window;

namespace glumo {

class Engine;
class Log;

// The desktop platform: an SDL2 window with an OpenGL ES 3 context, real time, SDL events.
class SdlPlatform {
public:
    explicit SdlPlatform(Log& log) : log_(log) {}
    ~SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // Opens the window; false (with one clear line on stderr) when there is no display.
    [[nodiscard]] bool Open(int width = 540, int height = 960);
    [[nodiscard]] SteadyClock& clock() { return clock_; }
    // Runs frames until the window closes, the game quits or the given real seconds pass.
    // beforeFrame, when set, runs before each frame (the automation feeds its input there).
    void Run(Engine& engine, std::optional<double> seconds, const std::function<void()>& beforeFrame = {});

private:
    void PumpEvents(Engine& engine);

    Log& log_;
    SteadyClock clock_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool sdlStarted_ = false;
};

}  // namespace glumo
