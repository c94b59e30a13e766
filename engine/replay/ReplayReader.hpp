#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/InputJournal.hpp"
#include "engine/replay/ReplayHeader.hpp"

namespace glumo::replay {

// One record of a replay, decoded and checked.
struct Record {
    enum class Type : std::uint8_t { Frames, Event, Checkpoint };
    Type type = Type::Frames;
    std::uint64_t count = 0;  // Frames: how many; Checkpoint: the frames played before it
    std::int64_t ticks = 0;   // Frames: the step of each
    InputEvent event;         // Event: its texts are in text and text2, not in the event
    std::string text;
    std::string text2;
    std::uint64_t root = 0;  // Checkpoint: the full hash
    std::size_t offset = 0;  // Checkpoint: where its changes start in Replay::bytes
    std::size_t size = 0;
};

// A replay file, read whole and checked before anything is played.
struct Replay {
    ReplayHeader header;
    std::vector<Record> records;
    std::vector<std::uint8_t> bytes;  // the file as read
    std::uint64_t frames = 0;
    std::size_t checkpoints = 0;
    bool ended = false;  // the session ended normally; else it was cut off after its last block
    // Where each block ends in the file: a file cut there is a session killed at that moment.
    std::vector<std::size_t> blockEnds;
};

// A setting the game knows, and the type byte it keeps it as (kIntSetting, ...).
struct KnownSetting {
    std::string_view key;
    std::uint8_t type;
};

// Reads and checks a replay: its lead, every block's length and checksum, the header (a setting
// the game knows must have the game's type), and every record (steps, positions, sizes and texts
// within bounds; checkpoints that fit together). On the first problem returns nothing and sets
// `error` to one line saying what is wrong, without the file's name.
[[nodiscard]] std::optional<Replay> ReadReplay(const std::filesystem::path& file,
                                               std::span<const KnownSetting> known, std::string& error);
// The same from bytes already in memory.
[[nodiscard]] std::optional<Replay> ParseReplay(std::vector<std::uint8_t> bytes,
                                                std::span<const KnownSetting> known, std::string& error);

}  // namespace glumo::replay
