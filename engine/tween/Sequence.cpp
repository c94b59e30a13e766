/*
 * Builds a sequence in its tween entry: intervals lengthen the duration, and callbacks are stamped
 * with the duration reached so far.
 */
#include "engine/tween/Sequence.hpp"

#include <cmath>

namespace glumo {

Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenEntry* e = entry()) {
        if (std::isfinite(seconds) && seconds > 0.0f) e->duration += static_cast<double>(seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // After intervals of 1 and 2 seconds, the step is due at 3.
    if (TweenEntry* e = entry()) e->steps.push_back(TweenEntry::Step{e->duration, std::move(callback)});
    return *this;
}

}  // namespace glumo
