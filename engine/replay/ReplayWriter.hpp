#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/core/InputJournal.hpp"
#include "engine/replay/Checkpoint.hpp"
#include "engine/replay/ReplayHeader.hpp"

namespace glumo {
class Application;
class FrameClock;
class Log;
class Time;
class UiSystem;
}  // namespace glumo

namespace glumo::replay {

// Records a session as it is played (see ReplayFormat.hpp): the header at once, then every frame's
// clock ticks (a run of equal ones as a count), every input before it, and every second of game
// time a checkpoint of the state. A block goes to the files after each checkpoint and at least once
// a second of real time, so a session that is killed leaves whole blocks up to its last second.
// A steady frame allocates nothing. Files that cannot be written are logged once and dropped.
class ReplayWriter final : public FrameRecorder {
public:
    struct Parts {
        const StateHash& state;
        const Time& time;
        const UiSystem& ui;
        const Application& application;
        const FrameClock& clock;
        Log& log;
    };

    // Opens every file (replacing what was there) and writes the header block.
    ReplayWriter(Parts parts, const std::vector<std::filesystem::path>& files, const ReplayHeader& header);
    // Finishes the recording when Finish has not.
    ~ReplayWriter() override;
    ReplayWriter(const ReplayWriter&) = delete;
    ReplayWriter& operator=(const ReplayWriter&) = delete;

    // Whether some file is still being written.
    [[nodiscard]] bool writing() const;

    void Noted(const InputEvent& event) override;
    void FrameBegins(std::int64_t ticks) override;
    void FrameEnded() override;
    // The session is over: a last checkpoint, the end record, the last block; the files close.
    void Finish();

private:
    struct Output {
        std::filesystem::path path;
        std::FILE* file = nullptr;
    };

    void Event(const InputEvent& event);
    void EmitRun();
    void Checkpoint();
    void Flush();

    Parts parts_;
    std::vector<Output> outputs_;
    // The block being gathered: from blockStart_ its length (4 bytes), then its records.
    std::vector<std::uint8_t> pending_;
    std::size_t blockStart_ = 0;
    CheckpointTable table_;
    CheckpointTable before_;
    std::int64_t lastStep_ = kFirstStepTicks;
    std::uint64_t run_ = 0;     // frames of lastStep_ not yet written
    std::uint64_t frames_ = 0;  // frames begun
    std::uint64_t checkpointFrame_ = 0;
    double nextCheckpoint_ = 1.0;  // game seconds
    std::int64_t lastFlushTicks_ = 0;
    glm::vec2 screen_;
    std::int32_t switches_ = 0;
    bool finished_ = false;
};

}  // namespace glumo::replay
