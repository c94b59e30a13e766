#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace glumo {
class Engine;
}

namespace glumo::app {

// The state of the running game as one JSON object: the scene, time, gravity, fog and sky, every
// object (name, path, tag, activity, world position and scale, text and fill where it has them),
// the key fields of the run's components, and every saved setting.
nlohmann::json DumpState(Engine& engine);
// Writes DumpState to a file, with the top-level sections of `more` added (the bot's tally at the
// end of an --autoplay session); false (with a log line) when it cannot be written.
bool WriteStateDump(Engine& engine, const std::string& file,
                    const nlohmann::json& more = nlohmann::json::object());

}  // namespace glumo::app
