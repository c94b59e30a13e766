/*
 * Finds the contacts that are new in a step by subtracting the last step's pairs from this step's.
 */
#include "engine/physics/ContactTracker.hpp"

#include <algorithm>
#include <iterator>

namespace glumo {

ContactTracker::ContactTracker() {
    touching_.reserve(kReservedPairs);
    begun_.reserve(kReservedPairs);
}

ContactTracker::Pair ContactTracker::MakePair(ColliderId a, ColliderId b) {
    return a < b ? Pair{a, b} : Pair{b, a};
}

const std::vector<ContactTracker::Pair>& ContactTracker::Update(std::vector<Pair>& touching) {
    // The difference below needs both lists sorted. Now (1,3), (1,2), (1,3) becomes (1,2), (1,3);
    // if (1,2) touched last step, only (1,3) has begun.
    std::sort(touching.begin(), touching.end());
    touching.erase(std::unique(touching.begin(), touching.end()), touching.end());
    begun_.clear();
    std::set_difference(touching.begin(), touching.end(), touching_.begin(), touching_.end(),
                        std::back_inserter(begun_));
    // The last step's storage goes back to the caller for the next one.
    touching_.swap(touching);
    touching.clear();
    return begun_;
}

}  // namespace glumo
