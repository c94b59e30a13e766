#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioBackend.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Clock.hpp"
#include "platform/gles/FontLocator.hpp"
#include "platform/gles/GlCalls.hpp"
#include "platform/gles/Picture.hpp"
#include "platform/sdl/EventMapper.hpp"
#include "platform/sdl/LoopProbe.hpp"
#include "platform/sdl/MeasuredClock.hpp"
#include "platform/sdl/SdlWindow.hpp"

namespace glumo {

class Engine;
class GlRenderer;
class Log;
class VolumeMixer;

// The desktop platform: an SDL2 window with an OpenGL ES 3 renderer, real time on the steady
// clock, SDL's events as touches, focus and quit, the clipboard and SDL's web-address opener
// for the platform services, and screenshots of the frame.
class SdlPlatform {
public:
    explicit SdlPlatform(Log& log);
    ~SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // Opens the window; false (with one clear line on stderr) when there is no display.
    [[nodiscard]] bool Open(int width = SdlWindow::kDefaultWidth, int height = SdlWindow::kDefaultHeight);
    // The same, placed as asked (see SdlWindow::Open).
    [[nodiscard]] bool Open(const WindowPlacement& placement);
    // SDL's video started ahead of the window (see SdlWindow::StartVideo).
    [[nodiscard]] bool StartVideo() { return window_.StartVideo(); }
    // The window's placement to remember: size and place out of full screen, and full screen.
    [[nodiscard]] WindowPlacement windowPlacement() const { return window_.placement(); }
    // The player's volumes (0..100, both full to start with), full screen and reduced motion, as
    // the preferences keep them; a run hands them to the game and applies what it changes (the
    // settings panel, F11) by the next frame.
    void SetSettings(const PlayerSettings& settings) { settings_ = settings; }
    // As the last run left them.
    [[nodiscard]] const PlayerSettings& settings() const { return settings_; }
    // The sound card's backend (OpenAL, or silence without a device) under those volumes, which
    // follow the settings while the engine that owns it lives.
    [[nodiscard]] std::unique_ptr<AudioBackend> CreateAudio();
    // Whether the game is asked for its first-run hints while it runs here; after a run, whether
    // it still wants them (false once a hint has been seen).
    void SetShowHints(bool show) { showHints_ = show; }
    [[nodiscard]] bool showHints() const { return showHints_; }
    [[nodiscard]] MeasuredClock& clock() { return clock_; }
    // Runs frames until the window closes, the game quits, the given real seconds pass or the
    // probe is satisfied.
    // beforeFrame, when set, runs before each frame (the automation feeds its input there).
    void Run(Engine& engine, std::optional<double> seconds, const std::function<void()>& beforeFrame = {});
    // Runs exactly that many frames (or fewer if the game quits), unpaced.
    void RunFrames(Engine& engine, int frames);
    // Tells the probe of the points of every frame from now on (nullptr: none), and stops Run
    // once it is satisfied. The probe must outlive its use.
    void SetProbe(LoopProbe* probe) { probe_ = probe != nullptr ? probe : &idle_; }

    // Whether drawn frames stay readable for Capture and screenshots (on by default). Off, they go
    // straight into the window, a full-screen copy a frame less for a software renderer; a
    // scheduled screenshot keeps them all the same.
    void KeepFrames(bool keep) { keepFrames_ = keep; }
    // Writes the last drawn frame as a PNG file; false (logged) before the first frame, when
    // frames are not kept, or when the file cannot be written.
    bool SaveScreenshot(const std::string& file);
    // Saves a screenshot at the end of the first frame drawn once Run has lasted that many seconds.
    void ScheduleScreenshot(double afterSeconds, std::string file);
    // Screenshots that could not be written, scheduled or asked for.
    [[nodiscard]] int failedScreenshots() const { return failedScreenshots_; }
    // Watching a replay: the window's keys, mouse, focus and size no longer reach the game (the
    // replay brings its own); Escape and closing the window end it, F11 still toggles full screen.
    void SetWatchOnly(bool watch) { watchOnly_ = watch; }
    // Whether web addresses go to the desktop's browser (on by default); off, they are only logged.
    void SetOpensWebAddresses(bool open) { openWebAddresses_ = open; }
    // The last drawn frame; none before the first.
    [[nodiscard]] std::optional<Picture> Capture() const;
    // The GL calls the last frame drawn made (all zero before the first).
    [[nodiscard]] GlCalls::Counts lastFrameCalls() const;

private:
    // Hooks the engine up to the window for a run, and lets go of it afterwards.
    bool Attach(Engine& engine);
    void Detach(Engine& engine);
    // One frame: events, the engine's frame drawn, the picture on the window, due screenshots.
    void Frame(Engine& engine, const std::function<void()>& beforeFrame);
    // After a scene load, and a few seconds after it and after the start, gives freed memory back.
    void TrimAfterLoads(bool loaded);
    void PumpEvents(Engine& engine);
    void WatchEvents(Engine& engine);
    // Full screen as the window is now (the player may have changed it through the desktop), then
    // the settings the game changed applied: the volumes to the mixer, full screen to the window.
    void ApplySettings(Engine& engine);
    void InstallServices(Engine& engine, bool install);

    Log& log_;
    MeasuredClock clock_;
    SdlWindow window_;
    std::unique_ptr<GlRenderer> renderer_;
    EventMapper events_;
    glm::ivec2 drawable_{0};
    double runStart_ = 0.0;
    int appliedSync_ = -1;
    std::optional<double> screenshotAfter_;
    std::string screenshotFile_;
    int failedScreenshots_ = 0;
    bool openWebAddresses_ = true;
    bool keepFrames_ = true;
    bool showHints_ = false;
    bool watchOnly_ = false;
    PlayerSettings settings_;
    PlayerSettings applied_;
    VolumeMixer* mixer_ = nullptr;  // the backend CreateAudio made, owned by the engine
    LoopProbe idle_;
    LoopProbe* probe_ = &idle_;
    // When to give freed memory back to the system next (0: not due), and whether the first
    // time since the start is planned.
    double trimAt_ = 0.0;
    bool trimmedSinceStart_ = false;
    // Game pads are looked for once the first frame is shown.
    bool padsStarted_ = false;
    // The sound device, opened on a worker while the renderer starts.
    std::future<std::unique_ptr<AudioBackend>> audioAhead_;
};

}  // namespace glumo
