#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/InputJournal.hpp"
#include "engine/replay/Checkpoint.hpp"
#include "engine/replay/ReplayReader.hpp"

namespace glumo {
class Application;
class FrameClock;
class Input;
class PlatformServices;
class SettingsStore;
class Time;
class UiSystem;
}  // namespace glumo

namespace glumo::replay {

// Plays a checked replay into the engine through the same entry points the platform, the script
// and the bot use: before each frame the inputs recorded before it, and the frame's ticks fed to
// the clock; after each frame that ends in a checkpoint, the state is walked and compared. The
// first mismatch stops the replay (the application is asked to quit) and is named.
class ReplayPlayer final : public FrameRecorder {
public:
    struct Parts {
        Input& input;
        UiSystem& ui;
        PlatformServices& sdk;
        SettingsStore& store;
        Application& application;
        FrameClock& clock;
        const Time& time;
        const StateHash& state;
        std::function<void(bool focused)> focus;  // the engine's focus change
    };

    // The replay must outlive the player. `paced`: frames wait for their recorded moment.
    ReplayPlayer(Parts parts, const Replay& replay, bool paced);

    // Writes the recorded settings into the store (before the first scene loads).
    void PrepareStore();
    // Call before every frame: feeds its inputs and its ticks; false when the replay is over (or
    // stopped at a mismatch) and no frame should run.
    bool BeforeFrame();

    void Noted(const InputEvent& /*event*/) override {}
    void FrameBegins(std::int64_t /*ticks*/) override {}
    void FrameEnded() override;

    // The first mismatch as one line ("frame N (S s of game time): ..."); none while all agree.
    [[nodiscard]] const std::optional<std::string>& mismatch() const { return mismatch_; }
    [[nodiscard]] std::uint64_t framesPlayed() const { return played_; }
    [[nodiscard]] std::size_t checkpointsPassed() const { return passed_; }
    // Every frame was played (the replay did not stop early).
    [[nodiscard]] bool complete() const { return !mismatch_ && played_ == replay_.frames; }

private:
    void Apply(const Record& record);
    void Check(const Record& record);
    [[nodiscard]] std::string Name(const CheckpointTable::Difference& difference) const;

    Parts parts_;
    const Replay& replay_;
    bool paced_;
    std::size_t next_ = 0;         // the record to read next
    std::uint64_t remaining_ = 0;  // frames left of the current run
    std::uint64_t played_ = 0;
    std::size_t passed_ = 0;
    CheckpointTable recorded_;
    CheckpointTable own_;
    std::optional<std::string> mismatch_;
};

}  // namespace glumo::replay
