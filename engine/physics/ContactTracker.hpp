#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace glumo {

// Remembers which pairs of colliders touched in the last step, so that a contact is reported
// once when it begins, and again only after it has ended. A collider gets a new id each time it
// joins the world, so one that leaves and comes back while overlapping begins anew.
class ContactTracker {
public:
    using ColliderId = std::uint64_t;
    using Pair = std::pair<ColliderId, ColliderId>;  // lower id first
    // Room for this many pairs from the start, so that a scene's usual contacts never grow a buffer.
    static constexpr std::size_t kReservedPairs = 64;

    ContactTracker();

    // The pair of two different ids, in the tracker's order.
    [[nodiscard]] static Pair MakePair(ColliderId a, ColliderId b);

    // Takes the pairs touching in this step (any order, repeats allowed; `touching` is left
    // empty, holding storage for the next step) and returns, sorted, those that did not touch in
    // the last step. The result is valid until the next Update.
    [[nodiscard]] const std::vector<Pair>& Update(std::vector<Pair>& touching);

private:
    std::vector<Pair> touching_;  // sorted
    std::vector<Pair> begun_;
};

}  // namespace glumo
