#include "platform/web/WebHooks.hpp"

#include <emscripten.h>

#include <utility>

namespace glumo {

namespace {

// The page has one game: these are that game's, set by its platform.
struct Hooks {
    std::function<std::string()> state;
    std::string lastState;
    int frames = 0;
};

Hooks& TheHooks() {
    static Hooks hooks;
    return hooks;
}

}  // namespace

void WebHooks::SetStateReader(std::function<std::string()> reader) {
    TheHooks().state = std::move(reader);
}

void WebHooks::Started() {
    EM_ASM({
        if (Module["onGlumoStarted"]) Module["onGlumoStarted"]();
    });
}

void WebHooks::FrameDone() {
    ++TheHooks().frames;
}

}  // namespace glumo

extern "C" {

// The state dump as JSON, valid until the next call; "{}" before the game runs.
EMSCRIPTEN_KEEPALIVE const char* glumo_web_state() {
    glumo::Hooks& hooks = glumo::TheHooks();
    hooks.lastState = hooks.state ? hooks.state() : std::string("{}");
    return hooks.lastState.c_str();
}

EMSCRIPTEN_KEEPALIVE int glumo_web_frames() {
    return glumo::TheHooks().frames;
}

}  // extern "C"
