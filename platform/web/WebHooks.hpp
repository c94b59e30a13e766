#pragma once

#include <functional>
#include <string>

namespace glumo {

// What the page's script sees of the game, as functions it calls on the module
// (Module.ccall): glumo_web_state() gives the state dump as JSON, for the page's tests to read
// the game's own state; glumo_web_frames() the frames drawn so far. The page is told when the
// game's loop starts (Module.onGlumoStarted), to take its loading bar away.
class WebHooks {
public:
    static void SetStateReader(std::function<std::string()> reader);
    static void Started();
    static void FrameDone();
};

}  // namespace glumo
