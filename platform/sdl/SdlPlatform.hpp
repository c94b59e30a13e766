#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Clock.hpp"
#include "platform/sdl/EventMapper.hpp"
#include "platform/sdl/FrameStats.hpp"
#include "platform/sdl/Picture.hpp"
#include "platform/sdl/SdlWindow.hpp"

namespace glumo {

class Engine;
class GlRenderer;
class Log;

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
    [[nodiscard]] SteadyClock& clock() { return clock_; }
    // Runs frames until the window closes, the game quits or the given real seconds pass.
    // beforeFrame, when set, runs before each frame (the automation feeds its input there).
    void Run(Engine& engine, std::optional<double> seconds, const std::function<void()>& beforeFrame = {});
    // Runs exactly that many frames (or fewer if the game quits), unpaced.
    void RunFrames(Engine& engine, int frames);
    // Makes Run stop after that many frames, recording afresh each frame's CPU time in frameStats():
    // update is the engine's frame without its renderer callback, render is that callback
    // plus showing the picture on the window.
    void MeasureFrames(int frames);
    // The CPU time of the frames measured so far.
    [[nodiscard]] const FrameStats& frameStats() const { return frameStats_; }

    // Writes the last drawn frame as a PNG file; false (logged) before the first frame or when
    // the file cannot be written.
    bool SaveScreenshot(const std::string& file);
    // Saves a screenshot at the end of the first frame drawn once Run has lasted that many seconds.
    void ScheduleScreenshot(double afterSeconds, std::string file);
    // Screenshots that could not be written, scheduled or asked for.
    [[nodiscard]] int failedScreenshots() const { return failedScreenshots_; }
    // Whether web addresses go to the desktop's browser (on by default); off, they are only logged.
    void SetOpensWebAddresses(bool open) { openWebAddresses_ = open; }
    // The last drawn frame; none before the first.
    [[nodiscard]] std::optional<Picture> Capture() const;

private:
    // Hooks the engine up to the window for a run, and lets go of it afterwards.
    bool Attach(Engine& engine);
    void Detach(Engine& engine);
    // One frame: events, the engine's frame drawn, the picture on the window, due screenshots.
    void Frame(Engine& engine, const std::function<void()>& beforeFrame);
    void PumpEvents(Engine& engine);
    void InstallServices(Engine& engine, bool install);

    Log& log_;
    SteadyClock clock_;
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
    std::optional<int> measureFrames_;
    double renderCpu_ = 0.0;  // CPU seconds in the renderer callback this frame
    FrameStats frameStats_;
    std::optional<double> lastFrameEnd_;  // real time at the end of the last measured frame
    double otherThreadsCpu_ = 0.0;        // CPU seconds of the process's other threads by then
};

}  // namespace glumo
