/*
 * Plays a parsed script with a single cursor. RunPreamble takes the leading commands that need no
 * scene, then BeforeFrame takes the rest a frame at a time. Both hand each command to Execute,
 * which acts on the engine and returns whether the next one may run in the same frame. A pending
 * wait or a swipe under way holds the cursor back. A command that cannot be carried out is counted
 * and logged, and the script goes on.
 */
#include "app/ScriptRunner.hpp"

#include <variant>

#include "engine/Engine.hpp"
#include "engine/core/Clock.hpp"
#include "engine/log/Log.hpp"
#include "engine/sdk/SimulatedAdNetwork.hpp"
#include "engine/sdk/SimulatedPushClient.hpp"
#include "engine/store/SettingsStore.hpp"

namespace glumo::app {

namespace {

using namespace command;

// Inherits the call operator of each lambda it is built from, so std::visit picks the one for the
// command's type. A command type that no lambda accepts is a compile error, not a silent skip.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// Deduces the lambda types from the arguments, since they have no names that could be written out.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// A unit vector with y up, as SwipeGesture::Start expects, so Up is {0, 1}.
glm::vec2 Towards(Swipe::Direction direction) {
    switch (direction) {
        case Swipe::Direction::Left:
            return {-1.0f, 0.0f};
        case Swipe::Direction::Right:
            return {1.0f, 0.0f};
        case Swipe::Direction::Up:
            return {0.0f, 1.0f};
        case Swipe::Direction::Down:
            return {0.0f, -1.0f};
    }
    // Reached only by a value outside the enumerators, which then counts as Down. With no default
    // case above, a compiler can warn when a direction is added.
    return {0.0f, -1.0f};
}

AdAnswer AnswerOf(Advert::Answer answer) {
    switch (answer) {
        case Advert::Answer::Reward:
            return AdAnswer::Reward;
        case Advert::Answer::Close:
            return AdAnswer::Close;
        case Advert::Answer::Fail:
            return AdAnswer::Fail;
    }
    // As in Towards, only a value outside the enumerators gets here.
    return AdAnswer::Fail;
}

// Commands that need no running scene, so they may prepare the first one.
bool RunsBeforeTheFirstScene(const ScriptCommand& command) {
    return std::holds_alternative<SetInt>(command.action) ||
           std::holds_alternative<SetFloat>(command.action) ||
           std::holds_alternative<SetString>(command.action) ||
           std::holds_alternative<Dump>(command.action) || std::holds_alternative<Quit>(command.action);
}

}  // namespace

// The engine is kept by reference and must outlive the runner. Either action may be empty; Execute
// tests for that before calling it.
ScriptRunner::ScriptRunner(Script script, Engine& engine, FileAction dump, FileAction screenshot)
    : script_(std::move(script)),
      engine_(engine),
      dump_(std::move(dump)),
      screenshot_(std::move(screenshot)) {}

// The cursor is already past a swipe command while its later frames are still being fed, so the
// gesture has to be asked as well.
bool ScriptRunner::finished() const {
    return cursor_ >= script_.commands.size() && !swipe_.active();
}

void ScriptRunner::RunPreamble() {
    // Stops at the first command of another kind, even if settings follow it. In SetInt, Tap,
    // SetInt only the first SetInt runs here; the other two are left to BeforeFrame.
    while (cursor_ < script_.commands.size() && RunsBeforeTheFirstScene(script_.commands[cursor_])) {
        // The result can be ignored, because the commands let through here all return true.
        Execute(script_.commands[cursor_]);
        ++cursor_;
    }
}

void ScriptRunner::BeforeFrame() {
    // A running swipe has the frame to itself, including the one that lifts the finger, so the
    // next command runs a frame later at the earliest.
    if (swipe_.active()) {
        swipe_.Step(engine_.input(), engine_.ui().screenSize());
        return;
    }
    const double now = engine_.clock().Now();
    while (cursor_ < script_.commands.size()) {
        // A negative waitUntil_ means that no wait is pending.
        if (waitUntil_ >= 0.0) {
            // The small margin absorbs rounding in the clock. A wait of 0.5 begun at 10.0 ends at
            // 10.5, and a frame at 10.4999999999 still counts as having reached it.
            if (now + 1e-9 < waitUntil_) return;
            waitUntil_ = -1.0;
        }
        // The cursor moves on before the command runs, so one that returns false is not repeated
        // in the next frame.
        const ScriptCommand& command = script_.commands[cursor_++];
        if (!Execute(command)) return;
    }
}

bool ScriptRunner::Execute(const ScriptCommand& command) {
    Engine& e = engine_;
    return std::visit(
        Overloaded{
            [&](const Wait& wait) {
                waitUntil_ = e.clock().Now() + wait.seconds;
                return wait.seconds <= 0.0;
            },
            [&](const Swipe& swipe) {
                // Start feeds the swipe's first frame, so this frame's share ends here and
                // BeforeFrame feeds the others.
                swipe_.Start(e.input(), e.ui().screenSize(), Towards(swipe.direction));
                return false;
            },
            [&](const Tap& tap) {
                if (!e.ui().ClickByName(tap.object)) {
                    Fail(command, "there is no active button named \"" + tap.object + "\"");
                }
                return true;
            },
            [&](const Touch& touch) {
                switch (touch.phase) {
                    case Touch::Phase::Down:
                        e.input().BeginTouch(kFingerId, touch.at);
                        break;
                    case Touch::Phase::Move:
                        e.input().MoveTouch(kFingerId, touch.at);
                        break;
                    case Touch::Phase::Up:
                        e.input().EndTouch(kFingerId, touch.at);
                        break;
                }
                return false;  // one touch event per frame, as a finger would
            },
            [&](const Focus& focus) {
                e.PostFocusChanged(focus.gained);
                return true;
            },
            [&](const Advert& advert) {
                SimulatedAdNetwork* ads = e.sdk().simulatedAds();
                // Having no simulated network and having no advert open are reported as the same
                // failure.
                if (ads == nullptr || !ads->Answer(AnswerOf(advert.answer))) {
                    Fail(command, "there is no advert to answer");
                }
                return true;
            },
            [&](const PushToken& token) {
                // Push has already recorded the failure when it returns null.
                if (SimulatedPushClient* push = Push(command)) push->ReceiveToken(token.token);
                return true;
            },
            [&](const command::PushMessage& message) {
                if (SimulatedPushClient* push = Push(command))
                    push->ReceiveMessage(glumo::PushMessage{message.sender, {}});
                return true;
            },
            // A setting written while the game runs is an input of the session.
            [&](const SetInt& set) {
                // Settings from the preamble pass through here too, so they are noted in the
                // journal like later ones.
                e.journal().Note(InputEvent::Number(InputEvent::Kind::StoreInt, set.value).Keyed(set.key));
                e.store().SetInt(set.key, set.value);
                return true;
            },
            [&](const SetFloat& set) {
                e.journal().Note(InputEvent::Real(InputEvent::Kind::StoreFloat, set.key, set.value));
                e.store().SetFloat(set.key, set.value);
                return true;
            },
            [&](const SetString& set) {
                e.journal().Note(InputEvent::Texts(InputEvent::Kind::StoreString, set.key, set.value));
                e.store().SetString(set.key, set.value);
                return true;
            },
            [&](const Dump& dump) {
                // Calling an empty std::function would throw, so a missing dump action is turned
                // into a failure line first.
                if (!dump_ || !dump_(dump.file))
                    Fail(command, "the state could not be written to " + dump.file);
                return true;
            },
            [&](const Screenshot& shot) {
                if (!screenshot_) {
                    Fail(command, "screenshots need a window (run without --headless)");
                } else if (!screenshot_(shot.file)) {
                    Fail(command, "the screenshot could not be written to " + shot.file);
                }
                return true;
            },
            [&](const Quit&) {
                e.application().Quit();
                return true;
            },
        },
        command.action);
}

SimulatedPushClient* ScriptRunner::Push(const ScriptCommand& command) {
    SimulatedPushClient* push = engine_.sdk().simulatedPush();
    if (push == nullptr) Fail(command, "push notifications are not simulated here");
    return push;
}

// Only counts and logs. Its callers in Execute still return true, so a failed command does not
// hold up the script.
void ScriptRunner::Fail(const ScriptCommand& command, const std::string& message) {
    ++failures_;
    engine_.log().Error("{}:{}: {}", script_.file, command.line, message);
}

}  // namespace glumo::app
