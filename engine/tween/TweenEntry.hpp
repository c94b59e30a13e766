#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Ease.hpp"
#include "engine/tween/ShakePath.hpp"
#include "engine/tween/TweenApply.hpp"

namespace glumo {

// Identifies a tween for as long as the manager runs; 0 is "none".
using TweenId = std::uint64_t;

// One running tween as the manager keeps it. Internal to engine/tween: the game holds a
// Tween handle instead. The manager reuses entries, so their lists keep their storage.
struct TweenEntry {
    // A callback of a sequence, due once its time is reached.
    struct Step {
        double at = 0.0;
        std::function<void()> callback;
    };

    TweenId id = 0;
    double duration = 0.0;
    double elapsed = 0.0;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool killed = false;  // killed or finished: removed after the current pass
    // Writes the value for an eased progress (exactly 1 at the end); false once the target is gone.
    TweenApply apply;
    std::vector<Step> steps;  // sequences only, in time order
    std::size_t nextStep = 0;
    std::function<void()> onComplete;
    std::vector<std::weak_ptr<char>> owners;  // the tween dies with any of these
    ShakePath shake;                          // shakes only: the offsets it visits
};

}  // namespace glumo
