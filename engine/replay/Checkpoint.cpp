/*
 * Turns a walk of the state into a table of one byte per field plus one full hash, and carries
 * such tables through a file as changes against the table before. Take fills a table, EncodeSince
 * writes what differs from an earlier one, and Apply turns that earlier table into the later one
 * when reading. Both sides must therefore pass through the same checkpoints in the same order.
 * FirstDifference compares two tables to find where they part.
 */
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
        // Only the low byte is kept, so hashes 0x1234 and 0x5634 look the same here; the root
        // takes the whole hash.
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
    // The last group has no next start and ends with the bytes: starts 0 and 3 with 5 bytes give 3
    // and 2 fields. `group` must be below groups().
    const std::size_t end = group + 1 < starts_.size() ? starts_[group + 1] : bytes_.size();
    return end - starts_[group];
}

// A group keeps its bytes from the last checkpoint when it has as many fields as then; a group of
// a new shape starts from zero bytes. The changes are listed by their place in the whole table.
bool CheckpointTable::SameShape(const CheckpointTable& before, std::size_t group) const {
    return group < before.groups() && before.fields(group) == fields(group);
}

void CheckpointTable::EncodeSince(const CheckpointTable& before, ByteWriter& out) const {
    const std::size_t count = groups();
    out.Varint(count);
    std::size_t reshaped = 0;
    for (std::size_t g = 0; g < count; ++g)
        if (!SameShape(before, g)) ++reshaped;
    out.Varint(reshaped);
    std::size_t last = 0;
    for (std::size_t g = 0; g < count; ++g) {
        if (SameShape(before, g)) continue;
        // The gap counts from just past the last listed group: groups 2 and 5 are written as 2 and
        // 2.
        out.Varint(g - last);
        out.Varint(fields(g));
        last = g + 1;
    }
    const auto was = [&](std::size_t g, std::size_t f) -> std::uint8_t {
        // Must match the zeros Apply fills a reshaped group with, since zero bytes of such a group
        // are not listed as changes.
        return SameShape(before, g) ? before.bytes_[before.Start(g) + f] : 0;
    };
    std::size_t changes = 0;
    for (std::size_t g = 0; g < count; ++g) {
        for (std::size_t f = 0; f < fields(g); ++f) {
            if (bytes_[Start(g) + f] != was(g, f)) ++changes;
        }
    }
    out.Varint(changes);
    last = 0;
    for (std::size_t g = 0; g < count; ++g) {
        for (std::size_t f = 0; f < fields(g); ++f) {
            const std::size_t at = Start(g) + f;
            if (bytes_[at] == was(g, f)) continue;
            out.Varint(at - last);
            out.U8(bytes_[at]);
            last = at + 1;
        }
    }
}

bool CheckpointTable::Apply(ByteReader& in, std::uint64_t root) {
    std::uint64_t count = 0;
    std::uint64_t reshaped = 0;
    if (!in.Varint(count) || count > kMaxGroups || !in.Varint(reshaped) || reshaped > count) return false;
    // Built aside, so that a failed read leaves the table and its root as they were.
    scratchStarts_.clear();
    scratchBytes_.clear();
    std::uint64_t nextReshaped = count;  // the next group listed with a new shape
    std::uint64_t nextFields = 0;
    std::uint64_t listed = 0;
    // Reads one listing ahead of the loop below. Once all are read, nextReshaped is count, which
    // no group index reaches. `after` is the first group the skip may land on; when it equals
    // count, every skip is refused.
    const auto readListed = [&](std::uint64_t after) {
        if (listed == reshaped) {
            nextReshaped = count;
            return true;
        }
        std::uint64_t skip = 0;
        if (!in.Varint(skip) || !in.Varint(nextFields) || nextFields > kMaxFields || skip >= count - after)
            return false;
        nextReshaped = after + skip;
        ++listed;
        return true;
    };
    if (!readListed(0)) return false;
    for (std::size_t g = 0; g < count; ++g) {
        scratchStarts_.push_back(static_cast<std::uint32_t>(scratchBytes_.size()));
        if (g == nextReshaped) {
            scratchBytes_.resize(scratchBytes_.size() + static_cast<std::size_t>(nextFields), 0);
            if (!readListed(g + 1)) return false;
            continue;
        }
        if (g >= groups()) return false;  // a group the last checkpoint lacked needs its shape
        const std::uint8_t* was = bytes_.data() + Start(g);
        scratchBytes_.insert(scratchBytes_.end(), was, was + fields(g));
    }
    if (listed != reshaped || nextReshaped != count) return false;
    std::uint64_t changes = 0;
    if (!in.Varint(changes) || changes > scratchBytes_.size()) return false;
    std::uint64_t at = 0;
    for (std::uint64_t i = 0; i < changes; ++i) {
        std::uint64_t skip = 0;
        std::uint8_t value = 0;
        // `at` never exceeds the size, so the subtraction cannot wrap, and the skip must land on
        // an existing byte.
        if (!in.Varint(skip) || skip >= scratchBytes_.size() - at || !in.U8(value)) return false;
        at += skip;
        scratchBytes_[static_cast<std::size_t>(at)] = value;
        ++at;
    }
    // The old storage becomes the scratch space of the next call.
    starts_.swap(scratchStarts_);
    bytes_.swap(scratchBytes_);
    root_ = root;
    return true;
}

std::optional<CheckpointTable::Difference> CheckpointTable::FirstDifference(
    const CheckpointTable& other) const {
    const std::size_t common = std::min(groups(), other.groups());
    for (std::size_t g = 0; g < common; ++g) {
        const std::size_t n = std::min(fields(g), other.fields(g));
        for (std::size_t f = 0; f < n; ++f) {
            if (bytes_[Start(g) + f] != other.bytes_[other.Start(g) + f]) return Difference{g, f, false};
        }
        // The shared fields agree, so the place is the first field only one table has: 3 fields
        // against 5 give field 3.
        if (fields(g) != other.fields(g)) return Difference{g, n, true};
    }
    if (groups() != other.groups()) return Difference{common, 0, true};
    return std::nullopt;
}

}  // namespace glumo::replay
