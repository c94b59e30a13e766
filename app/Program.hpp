#pragma once

#include <string>
#include <vector>

namespace glumo::app {

// The whole program behind main(): parses the command line, opens the log and the settings
// store, builds the engine and the game's scenes, runs a platform. Returns the exit code.
int RunProgram(const std::vector<std::string>& args);

}  // namespace glumo::app
