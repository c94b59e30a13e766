#include "engine/replay/Checkpoint.hpp"

#include <algorithm>

namespace glumo::replay {

class CheckpointTable::Taker final : public StateVisitor {
public:
    explicit Taker(CheckpointTable& table) : table_(table) {}
    void Group(std::string_view /*name*/) override {
        table_.starts_.push_back(static_cast<std::uint32_t>(table_.bytes_.size()));
        root_.U64(0x47524F5550ULL);  // a group boundary counts too
    }
    void Field(std::string_view /*owner*/, std::string_view /*field*/, std::uint64_t hash) override {
        table_.bytes_.push_back(static_cast<std::uint8_t>(hash));
        root_.U64(hash);
    }
    [[nodiscard]] std::uint64_t root() const { return root_.value(); }

private:
    CheckpointTable& table_;
    Hash root_;
};

void CheckpointTable::Take(const StateHash& state) {
    starts_.clear();
    bytes_.clear();
    Taker taker(*this);
    state.Walk(taker);
    root_ = taker.root();
}

std::size_t CheckpointTable::fields(std::size_t group) const {
    const std::size_t end = group + 1 < starts_.size() ? starts_[group + 1] : bytes_.size();
    return end - starts_[group];
}


void CheckpointTable::EncodeSince(const CheckpointTable& before, ByteWriter& out) const {
    const std::size_t count = groups();
    out.Varint(count);
    // A bit for each group whose bytes changed, eight groups a byte.
    const auto changed = [&](std::size_t g) {
        if (g >= before.groups() || before.fields(g) != fields(g)) return true;
        const std::uint8_t* now = bytes_.data() + Start(g);
        return !std::equal(now, now + fields(g), before.bytes_.data() + before.Start(g));
    };
    for (std::size_t g = 0; g < count; g += 8) {
        std::uint8_t bits = 0;
        for (std::size_t k = 0; k < 8 && g + k < count; ++k) {
            if (changed(g + k)) bits = static_cast<std::uint8_t>(bits | (1u << k));
        }
        out.U8(bits);
    }
    for (std::size_t g = 0; g < count; ++g) {
        if (!changed(g)) continue;
        const std::size_t n = fields(g);
        out.Varint(n);
        const std::uint8_t* now = bytes_.data() + Start(g);
        if (g >= before.groups() || before.fields(g) != n) {
            for (std::size_t f = 0; f < n; ++f) out.U8(now[f]);  // a new shape: every byte
            continue;
        }
        const std::uint8_t* was = before.bytes_.data() + before.Start(g);
        for (std::size_t f = 0; f < n; f += 8) {
            std::uint8_t bits = 0;
            for (std::size_t k = 0; k < 8 && f + k < n; ++k) {
                if (now[f + k] != was[f + k]) bits = static_cast<std::uint8_t>(bits | (1u << k));
            }
            out.U8(bits);
        }
        for (std::size_t f = 0; f < n; ++f) {
            if (now[f] != was[f]) out.U8(now[f]);
        }
    }
}

bool CheckpointTable::Apply(ByteReader& in, std::uint64_t root) {
    std::uint64_t count = 0;
    if (!in.Varint(count) || count > kMaxGroups) return false;
    std::span<const std::uint8_t> groupBits;
    if (!in.Bytes(static_cast<std::size_t>((count + 7) / 8), groupBits)) return false;
    scratchStarts_.clear();
    scratchBytes_.clear();
    for (std::size_t g = 0; g < count; ++g) {
        scratchStarts_.push_back(static_cast<std::uint32_t>(scratchBytes_.size()));
        const bool changed = ((static_cast<unsigned>(groupBits[g / 8]) >> (g % 8)) & 1u) != 0;
        if (!changed) {
            if (g >= groups()) return false;  // a group the last checkpoint did not have cannot be unchanged
            const std::uint8_t* was = bytes_.data() + Start(g);
            scratchBytes_.insert(scratchBytes_.end(), was, was + fields(g));
            continue;
        }
        std::uint64_t n = 0;
        if (!in.Varint(n) || n > kMaxFields) return false;
        if (g >= groups() || fields(g) != n) {
            std::span<const std::uint8_t> all;
            if (!in.Bytes(static_cast<std::size_t>(n), all)) return false;
            scratchBytes_.insert(scratchBytes_.end(), all.begin(), all.end());
            continue;
        }
        std::span<const std::uint8_t> fieldBits;
        if (!in.Bytes(static_cast<std::size_t>((n + 7) / 8), fieldBits)) return false;
        const std::uint8_t* was = bytes_.data() + Start(g);
        for (std::size_t f = 0; f < n; ++f) {
            std::uint8_t now = was[f];
            if (((static_cast<unsigned>(fieldBits[f / 8]) >> (f % 8)) & 1u) != 0 && !in.U8(now)) return false;
            scratchBytes_.push_back(now);
        }
    }
    starts_.swap(scratchStarts_);
    bytes_.swap(scratchBytes_);
    root_ = root;
    return true;
}

std::optional<CheckpointTable::Difference> CheckpointTable::FirstDifference(const CheckpointTable& other) const {
    const std::size_t common = std::min(groups(), other.groups());
    for (std::size_t g = 0; g < common; ++g) {
        const std::size_t n = std::min(fields(g), other.fields(g));
        for (std::size_t f = 0; f < n; ++f) {
            if (bytes_[Start(g) + f] != other.bytes_[other.Start(g) + f]) return Difference{g, f, false};
        }
        if (fields(g) != other.fields(g)) return Difference{g, n, true};
    }
    if (groups() != other.groups()) return Difference{common, 0, true};
    return std::nullopt;
}

}  // namespace glumo::replay
