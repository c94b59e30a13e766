#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/replay/ReplayFormat.hpp"
#include "engine/replay/StateHash.hpp"

namespace glumo::replay {

// The state at one moment as a replay keeps it: the full 64-bit hash of the whole walk, and a
// byte of each field's hash, group by group, enough to name the first field that differs.
// A checkpoint in the file holds the full hash and only the bytes that changed since the last one.
class CheckpointTable {
public:
    // Where two tables first differ: the group and the field within it (by walk order).
    struct Difference {
        std::size_t group = 0;
        std::size_t field = 0;
        bool groupsDiffer = false;  // one table has fewer groups or fields here
    };

    // Fills the table from a walk of the state; reuses its storage.
    void Take(const StateHash& state);
    [[nodiscard]] std::uint64_t root() const { return root_; }

    // Appends the changes from `before` to this table.
    void EncodeSince(const CheckpointTable& before, ByteWriter& out) const;
    // Applies changes read from the file; false when they do not fit together (damage).
    bool Apply(ByteReader& in, std::uint64_t root);
    // The first place where this table and the other differ, or none.
    [[nodiscard]] std::optional<Difference> FirstDifference(const CheckpointTable& other) const;

    [[nodiscard]] std::size_t groups() const { return starts_.size(); }
    [[nodiscard]] std::size_t fields(std::size_t group) const;

private:
    class Taker;

    [[nodiscard]] std::size_t Start(std::size_t group) const { return starts_[group]; }
    [[nodiscard]] bool SameShape(const CheckpointTable& before, std::size_t group) const;

    std::uint64_t root_ = 0;
    std::vector<std::uint32_t> starts_;  // first byte of each group in bytes_
    std::vector<std::uint8_t> bytes_;    // one byte of each field's hash
    std::vector<std::uint32_t> scratchStarts_;
    std::vector<std::uint8_t> scratchBytes_;
};

}  // namespace glumo::replay
