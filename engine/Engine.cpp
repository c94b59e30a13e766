#include "engine/Engine.hpp"

#include "engine/core/Clock.hpp"
#include "engine/log/Log.hpp"
#include "engine/store/SettingsStore.hpp"

namespace glumo {

Engine::Engine(Clock& clock, Log& log, SettingsStore& store, std::uint64_t seed)
    : platformClock_(clock),
      frameClock_(clock),
      log_(log),
      store_(store),
      time_(frameClock_),
      random_(seed),
      routines_(time_, log),
      services_{time_,    random_,      store_, log_,   application_, scenes_, routines_,     tweens_,
                physics_, renderWorld_, ui_,    audio_, sdk_,         input_,  platformClock_},
      scene_(services_),
      // Each scene sets which collision layers meet from the same start.
      scenes_(scene_, log, [this] { physics_.ResetLayers(); }) {
    input_.SetJournal(&journal_);
    ui_.SetJournal(&journal_);
    sdk_.SetJournal(&journal_);
}

Engine::~Engine() {
    Shutdown();
}

void Engine::Frame() {
    const std::int64_t ticks = frameClock_.Advance();
    RunFrame(FrameClock::Seconds(ticks), ticks);
}

void Engine::Frame(double measuredDelta) {
    RunFrame(measuredDelta, frameClock_.Advance());
}

void Engine::RunFrame(double measuredDelta, std::int64_t ticks) {
    FrameRecorder* recorder = journal_.recorder();
    if (recorder != nullptr) recorder->FrameBegins(ticks);
    journal_.inFrame_ = true;
    time_.BeginFrame(measuredDelta);

    // (1) platform events: focus, quit, SDK callbacks from other threads
    Pass(FramePass::Events, [this] {
        sdk_.Tick();
        mainThread_.Drain();
        input_.BeginFrame();
        ui_.ProcessTouches(input_.touches());
        ui_.focus().Process();
    });
    // (2) Start of everything enabled since the last frame
    Pass(FramePass::Starts, [this] { scene_.RunStarts(); });
    // (3) fixed steps from the accumulator of scaled time
    for (int steps = time_.TakeFixedSteps(); steps > 0; --steps) {
        time_.BeginFixedStep();
        Pass(FramePass::FixedUpdates, [this] { scene_.RunFixedUpdates(); });
        Pass(FramePass::Physics, [this] {
            physics_.Step(time_.fixedDeltaTime());
            physics_.DeliverContacts();
        });
        time_.EndFixedStep();
    }
    // (4) per-frame updates
    Pass(FramePass::Updates, [this] { scene_.RunUpdates(); });
    // (5) routines whose wait is over
    Pass(FramePass::Routines, [this] { routines_.ResumeDue(); });
    // (6) tweens
    Pass(FramePass::Tweens, [this] { tweens_.Update(); });
    // (7) late updates
    Pass(FramePass::LateUpdates, [this] { scene_.RunLateUpdates(); });
    // (8) render, then audio lets go of finished voices
    Pass(FramePass::Render, [this] {
        ui_.Layout();
        storeNotice_.Update();
        if (render_) render_();
        audio_.Tick();
    });
    // (9) routines waiting for the end of the frame
    Pass(FramePass::EndOfFrame, [this] { routines_.ResumeEndOfFrame(); });
    // (10) a requested scene load, then deferred destroys
    Pass(FramePass::Load, [this] {
        const long long loads = scenes_.loadCount();
        scenes_.PerformPendingLoad();
        // A scene change folds the store's WAL into its file, so it never grows through a session.
        if (scenes_.loadCount() != loads) store_.Save();
        scene_.FlushDestroys();
    });
    journal_.inFrame_ = false;
    if (recorder != nullptr) recorder->FrameEnded();
}

void Engine::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    scene_.SendApplicationQuit();
    scene_.DestroyAll();
}

void Engine::PostFocusChanged(bool focused) {
    journal_.Note(InputEvent::Number(InputEvent::Kind::AppFocus, focused ? 1 : 0));
    mainThread_.Post([this, focused] {
        if (!focused) input_.CancelAll();  // no finger stays down while the game cannot see it
        // Every report reaches the components, the first "gained" included, as a phone's would.
        application_.focused_ = focused;
        scene_.SendApplicationFocus(focused);
    });
}

void Engine::PostQuit() {
    mainThread_.Post([this] { application_.Quit(); });
}

}  // namespace glumo
