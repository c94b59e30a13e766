#include "engine/core/Engine.hpp"

#include "engine/core/Clock.hpp"
#include "engine/log/Log.hpp"

namespace glumo {

Engine::Engine(Clock& clock, Log& log, SettingsStore& store, std::uint64_t seed)
    : clock_(clock),
      log_(log),
      store_(store),
      time_(clock),
      random_(seed),
      routines_(time_, log),
      scene_(*this),
      scenes_(scene_, log),
      lastFrameStart_(clock.Now()) {}

Engine::~Engine() { Shutdown(); }

void Engine::Frame() {
    const double now = clock_.Now();
    const double measured = now - lastFrameStart_;
    lastFrameStart_ = now;
    Frame(measured);
}

void Engine::Frame(double measuredDelta) {
    time_.BeginFrame(measuredDelta);

    // (1) platform events: focus, quit, SDK callbacks from other threads
    mainThread_.Drain();
    // (2) Start of everything enabled since the last frame
    scene_.RunStarts();
    // (3) fixed steps from the accumulator of scaled time
    for (int steps = time_.TakeFixedSteps(); steps > 0; --steps) {
        time_.BeginFixedStep();
        scene_.RunFixedUpdates();
        time_.EndFixedStep();
    }
    // (4) per-frame updates
    scene_.RunUpdates();
    // (5) routines whose wait is over
    routines_.ResumeDue();
    // (6) tweens
    // (7) late updates
    scene_.RunLateUpdates();
    // (8) render
    if (render_) render_();
    // (9) routines waiting for the end of the frame
    routines_.ResumeEndOfFrame();
    // (10) a requested scene load, then deferred destroys
    scenes_.PerformPendingLoad();
    scene_.FlushDestroys();
}

void Engine::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    scene_.SendApplicationQuit();
    scene_.DestroyAll();
}

void Engine::PostFocusChanged(bool focused) {
    mainThread_.Post([this, focused] {
        if (application_.focused_ == focused) return;
        application_.focused_ = focused;
        scene_.SendApplicationFocus(focused);
    });
}

void Engine::PostQuit() {
    mainThread_.Post([this] { application_.Quit(); });
}

}  // namespace glumo
