#include "app/ScriptRunner.hpp"

#include <charconv>

#include "engine/core/Clock.hpp"
#include "engine/core/Engine.hpp"
#include "engine/log/Log.hpp"
#include "engine/sdk/SimulatedAdNetwork.hpp"
#include "engine/sdk/SimulatedPushClient.hpp"
#include "engine/store/SettingsStore.hpp"

namespace glumo::app {

namespace {

using Kind = ScriptCommand::Kind;


glm::vec2 Direction(const std::string& word) {
    if (word == "left") return {-1.0f, 0.0f};
    if (word == "right") return {1.0f, 0.0f};
    if (word == "up") return {0.0f, 1.0f};
    return {0.0f, -1.0f};
}

}  // namespace

ScriptRunner::ScriptRunner(Script script, Engine& engine, FileAction dump, FileAction screenshot)
    : script_(std::move(script)), engine_(engine), dump_(std::move(dump)), screenshot_(std::move(screenshot)) {}

bool ScriptRunner::finished() const { return cursor_ >= script_.commands.size() && !swipe_.active(); }

void ScriptRunner::RunPreamble() {
    while (cursor_ < script_.commands.size() && script_.commands[cursor_].kind != Kind::Wait) {
        const ScriptCommand& command = script_.commands[cursor_];
        if (command.kind == Kind::Set || command.kind == Kind::Dump || command.kind == Kind::Quit) {
            Execute(command);
        } else {
            break;  // everything else needs a running scene
        }
        ++cursor_;
    }
}

void ScriptRunner::BeforeFrame() {
    if (swipe_.active()) {
        swipe_.Step(engine_.input(), engine_.ui().screenSize());
        return;
    }
    const double now = engine_.clock().Now();
    while (cursor_ < script_.commands.size()) {
        if (waitUntil_ >= 0.0) {
            if (now + 1e-9 < waitUntil_) return;
            waitUntil_ = -1.0;
        }
        const ScriptCommand& command = script_.commands[cursor_++];
        if (!Execute(command)) return;
    }
}

bool ScriptRunner::Execute(const ScriptCommand& command) {
    Engine& e = engine_;
    switch (command.kind) {
        case Kind::Wait:
            waitUntil_ = e.clock().Now() + command.seconds;
            return command.seconds <= 0.0;
        case Kind::Swipe:
            swipe_.Start(e.input(), e.ui().screenSize(), Direction(command.word));
            return false;
        case Kind::Tap:
            if (!e.ui().ClickByName(command.name)) {
                Fail(command, "there is no active button named \"" + command.name + "\"");
            }
            return true;
        case Kind::Touch: {
            const glm::vec2 at{command.x, command.y};
            if (command.word == "down") e.input().BeginTouch(kFingerId, at);
            if (command.word == "move") e.input().MoveTouch(kFingerId, at);
            if (command.word == "up") e.input().EndTouch(kFingerId, at);
            return false;  // one touch event per frame, as a finger would
        }
        case Kind::Focus:
            e.PostFocusChanged(command.word == "gained");
            return true;
        case Kind::Advert: {
            SimulatedAdNetwork* ads = e.sdk().simulatedAds();
            const AdAnswer answer = command.word == "reward" ? AdAnswer::Reward
                                    : command.word == "close" ? AdAnswer::Close
                                                              : AdAnswer::Fail;
            if (ads == nullptr || !ads->Answer(answer)) Fail(command, "there is no advert to answer");
            return true;
        }
        case Kind::PushToken:
        case Kind::PushMessage:
            if (SimulatedPushClient* push = e.sdk().simulatedPush(); push == nullptr) {
                Fail(command, "push notifications are not simulated here");
            } else if (command.kind == Kind::PushToken) {
                push->ReceiveToken(command.name);
            } else {
                push->ReceiveMessage(PushMessage{command.name, {}});
            }
            return true;
        case Kind::Set:
            if (command.word == "int") {
                int value = 0;
                std::from_chars(command.value.data(), command.value.data() + command.value.size(), value);
                e.store().SetInt(command.name, value);
            } else if (command.word == "float") {
                e.store().SetFloat(command.name, std::stof(command.value));
            } else {
                e.store().SetString(command.name, command.value);
            }
            return true;
        case Kind::Dump:
            if (!dump_ || !dump_(command.name)) Fail(command, "the state could not be written to " + command.name);
            return true;
        case Kind::Screenshot:
            if (!screenshot_) {
                Fail(command, "screenshots need a window (run without --headless)");
            } else if (!screenshot_(command.name)) {
                Fail(command, "the screenshot could not be written to " + command.name);
            }
            return true;
        case Kind::Quit:
            e.application().Quit();
            return true;
    }
    return true;
}

void ScriptRunner::Fail(const ScriptCommand& command, const std::string& message) {
    ++failures_;
    engine_.log().Error("{}:{}: {}", script_.file, command.line, message);
}

}  // namespace glumo::app
