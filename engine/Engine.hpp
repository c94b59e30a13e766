#pragma once

#include <cstdint>
#include <functional>

#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/FrameClock.hpp"
#include "engine/core/FrameProbe.hpp"
#include "engine/core/InputJournal.hpp"
#include "engine/core/MainThreadQueue.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Services.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/RenderWorld.hpp"
#include "engine/sdk/PlatformServices.hpp"
#include "engine/store/StoreNotice.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/UiSystem.hpp"

namespace glumo {

class Clock;
class Log;
class SettingsStore;

// The engine: owns the services the game reaches through its components and runs one frame
// in a fixed order (see Frame()). Platforms feed it events and call Frame() once per frame. It
// sits above every other folder of engine/, the one place that includes them all.
class Engine {
public:
    Engine(Clock& clock, Log& log, SettingsStore& store, std::uint64_t seed = 1);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // One frame, its length measured on the clock since the previous one (in whole FrameClock
    // ticks), or, while a replay feeds the clock, the length it was given.
    void Frame();
    // One frame of the given measured length (clamped: negative, NaN, infinite, over 1/3 s); the
    // clock still moves on as measured. For tests of the frame itself: a recorder sees the clock's.
    void Frame(double measuredDelta);
    // Application end: OnApplicationQuit to every live component, then every object destroyed.
    void Shutdown();

    // The clock the game reads, standing still within a frame (the platform's clock moves it).
    [[nodiscard]] FrameClock& clock() const { return frameClock_; }
    [[nodiscard]] Log& log() const { return log_; }
    [[nodiscard]] SettingsStore& store() const { return store_; }
    [[nodiscard]] Time& time() { return time_; }
    [[nodiscard]] Random& random() { return random_; }
    [[nodiscard]] Application& application() { return application_; }
    [[nodiscard]] MainThreadQueue& mainThread() { return mainThread_; }
    [[nodiscard]] RoutineScheduler& routines() { return routines_; }
    [[nodiscard]] Scene& scene() { return scene_; }
    [[nodiscard]] SceneManager& scenes() { return scenes_; }
    [[nodiscard]] Input& input() { return input_; }
    [[nodiscard]] Physics& physics() { return physics_; }
    [[nodiscard]] TweenManager& tweens() { return tweens_; }
    [[nodiscard]] RenderWorld& render() { return renderWorld_; }
    [[nodiscard]] UiSystem& ui() { return ui_; }
    [[nodiscard]] AudioSystem& audio() { return audio_; }
    [[nodiscard]] PlatformServices& sdk() { return sdk_; }
    // The on-screen notice about saved progress, which the platform draws.
    [[nodiscard]] const StoreNotice& storeNotice() const { return storeNotice_; }

    // Where the entry points of outside input note what they take, for a replay's recorder.
    [[nodiscard]] InputJournal& journal() { return journal_; }
    // Told of every frame and every input from now on; nullptr stops it. It must outlive its use.
    void SetRecorder(FrameRecorder* recorder) { journal_.SetRecorder(recorder); }

    // Platform side, safe from any thread: delivered at the start of the next frame.
    void PostFocusChanged(bool focused);
    void PostQuit();
    // Platform side: draws the frame (step 8). Headless leaves it empty.
    void SetRenderer(std::function<void()> render) { render_ = std::move(render); }
    // Benchmarks: told of every pass of every frame from now on; nullptr stops it. The probe
    // must outlive its use.
    void SetProbe(FrameProbe* probe) { probe_ = probe; }

private:
    // Runs one pass of the frame, telling the probe when it begins and ends.
    template <class Work>
    void Pass(FramePass pass, Work work) {
        if (probe_ != nullptr) probe_->Begin(pass);
        work();
        if (probe_ != nullptr) probe_->End(pass);
    }

    void RunFrame(double measuredDelta, std::int64_t ticks);

    Clock& platformClock_;
    mutable FrameClock frameClock_;
    Log& log_;
    SettingsStore& store_;
    InputJournal journal_;
    Time time_;
    Random random_;
    Application application_;
    MainThreadQueue mainThread_;
    RoutineScheduler routines_;  // before the scene: routines outlive the components they serve
    // What the scene's objects reach; filled before the services below are made, used only after.
    Services services_;
    Scene scene_;
    SceneManager scenes_;
    Input input_{log_};
    Physics physics_{log_};
    TweenManager tweens_{time_, random_, log_};
    RenderWorld renderWorld_{log_};
    UiSystem ui_{scene_, log_};
    AudioSystem audio_{frameClock_, log_};
    PlatformServices sdk_{frameClock_, mainThread_, log_};
    StoreNotice storeNotice_{store_, frameClock_};
    std::function<void()> render_;
    FrameProbe* probe_ = nullptr;
    bool shutDown_ = false;
};

}  // namespace glumo
