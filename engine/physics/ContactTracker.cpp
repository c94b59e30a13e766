#include "engine/physics/ContactTracker.hpp"

#include <algorithm>
#include <iterator>

namespace glumo {

ContactTracker::Pair ContactTracker::MakePair(ColliderId a, ColliderId b) {
    return a < b ? Pair{a, b} : Pair{b, a};
}

std::vector<ContactTracker::Pair> ContactTracker::Update(std::vector<Pair> touching) {
    std::sort(touching.begin(), touching.end());
    touching.erase(std::unique(touching.begin(), touching.end()), touching.end());
    std::vector<Pair> begun;
    std::set_difference(touching.begin(), touching.end(), touching_.begin(), touching_.end(),
                        std::back_inserter(begun));
    touching_ = std::move(touching);
    return begun;
}

}  // namespace glumo
