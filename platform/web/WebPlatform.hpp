#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioBackend.hpp"
#include "platform/sdl/EventMapper.hpp"
#include "platform/web/WebClock.hpp"

namespace glumo {

class Engine;
class GlRenderer;
class Log;

// The browser platform: the page's canvas with a WebGL 2 context (GL ES 3 for the renderer of
// platform/gles), SDL's events of the page as touches, keys and focus, sound through OpenAL on
// Web Audio, and a loop the browser owns: one frame per animation frame, never a sleep or a spin.
// A hidden page is a focus loss, as a phone's app going to the background.
class WebPlatform {
public:
    // The most device pixels per CSS pixel drawn: a phone's 3x costs more than it shows.
    static constexpr double kMaxPixelRatio = 2.0;
    // A page is closed by its tab: ending the loop would only leave it frozen.
    static constexpr bool kCanQuit = false;

    explicit WebPlatform(Log& log);
    ~WebPlatform();
    WebPlatform(const WebPlatform&) = delete;
    WebPlatform& operator=(const WebPlatform&) = delete;

    // Opens the canvas and its WebGL 2 context; false, logged, when the browser has none.
    [[nodiscard]] bool Open();
    [[nodiscard]] WebClock& clock() { return clock_; }
    // Web Audio through OpenAL (silence where the page has none).
    [[nodiscard]] std::unique_ptr<AudioBackend> CreateAudio() const;
    // Hands the frames to the browser and never returns: the stack below stays as it is, so what
    // the caller made lives as long as the page. `seconds` is not used (a page runs until closed).
    [[noreturn]] void Run(Engine& engine, std::optional<double> seconds,
                          const std::function<void()>& beforeFrame = {});
    // What the page's tests read of the game (the state dump as JSON); see WebHooks.
    void SetStateReader(std::function<std::string()> reader);

private:
    static void FrameThunk(void* self);
    void Frame();
    void PumpEvents();
    // The canvas in device pixels: its CSS size times the pixel ratio, capped.
    void FitCanvas();
    void SetFocus(bool visible, bool focused);

    Log& log_;
    WebClock clock_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<GlRenderer> renderer_;
    EventMapper events_;
    Engine* engine_ = nullptr;
    std::function<void()> beforeFrame_;
    glm::ivec2 drawable_{0};
    bool visible_ = true;
    bool focused_ = true;
};

}  // namespace glumo
