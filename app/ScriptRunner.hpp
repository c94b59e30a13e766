#pragma once

#include <functional>
#include <string>

#include "app/Script.hpp"
#include "app/SwipeGesture.hpp"

namespace glumo {
class Engine;
class SimulatedPushClient;
}  // namespace glumo

namespace glumo::app {

// Plays an automation script against the running game. Commands before the first wait run
// before the first scene loads (RunPreamble); the rest run frame by frame (BeforeFrame), with
// waits measured in real time, which goes on while the game is paused.
class ScriptRunner {
public:
    using FileAction = std::function<bool(const std::string& file)>;

    // dump writes the state dump; screenshot saves the frame (null where there is no window).
    ScriptRunner(Script script, Engine& engine, FileAction dump, FileAction screenshot);

    void RunPreamble();
    // Feeds this frame's part of the script; call before every frame.
    void BeforeFrame();
    [[nodiscard]] bool finished() const;
    // Commands that could not be carried out (each was logged with FILE:LINE).
    [[nodiscard]] int failures() const { return failures_; }

private:
    // Runs the command at the cursor; false when it must wait for a later frame.
    bool Execute(const ScriptCommand& command);
    void Fail(const ScriptCommand& command, const std::string& message);
    // The simulated push client, or null after a failure line when there is none.
    SimulatedPushClient* Push(const ScriptCommand& command);

    Script script_;
    Engine& engine_;
    FileAction dump_;
    FileAction screenshot_;
    std::size_t cursor_ = 0;
    double waitUntil_ = -1.0;
    static constexpr int kFingerId = 0;  // the script's finger is the first one, as a player's is
    SwipeGesture swipe_{kFingerId};
    int failures_ = 0;
};

}  // namespace glumo::app
