#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/replay/ReplayReader.hpp"

namespace glumo {
class Log;
namespace replay {
class StateHash;
}
}  // namespace glumo

namespace glumo::app {

// The data folder keeps the replays of the last kKeptReplays sessions in kReplayFolder.
inline constexpr int kKeptReplays = 5;
inline constexpr const char* kReplayFolder = "replays";
inline constexpr const char* kReplayExtension = ".glumo-replay";

// A new file for this session's replay in DATA/replays, named by the UTC time (so names sort by
// age) and the process; the oldest ones are removed so that with it kKeptReplays remain. None
// (logged) when the folder cannot be made.
std::optional<std::filesystem::path> NewSessionReplay(const std::filesystem::path& dataDir, Log& log);
// The newest replay in DATA/replays; none when there is none.
std::optional<std::filesystem::path> NewestReplay(const std::filesystem::path& dataDir);

// Registers the field table of every game component that has one, so the state hash sees them.
void RegisterComponentHashes(replay::StateHash& state);
// The game's saved settings with their types, which a replay's header must agree with.
std::vector<replay::KnownSetting> KnownSettings();

}  // namespace glumo::app
