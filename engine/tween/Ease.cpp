/*
 * Maps an Ease and a linear progress to eased progress by running the matching tweeny curve from 0
 * to 1.
 */
#include "engine/tween/Ease.hpp"

#include <tweeny/easing.h>

#include <algorithm>

namespace glumo {

float Evaluate(Ease ease, float t) {
    // The curves are plain formulas that continue outside 0..1: InQuad at 1.5 would give 2.25.
    t = std::clamp(t, 0.0f, 1.0f);
    using Curves = tweeny::easing;
    switch (ease) {
        case Ease::Linear:
            return Curves::linear.run(t, 0.0f, 1.0f);
        case Ease::InQuad:
            return Curves::quadraticIn.run(t, 0.0f, 1.0f);
        case Ease::OutQuad:
            return Curves::quadraticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutQuad:
            return Curves::quadraticInOut.run(t, 0.0f, 1.0f);
        case Ease::InCubic:
            return Curves::cubicIn.run(t, 0.0f, 1.0f);
        case Ease::OutCubic:
            return Curves::cubicOut.run(t, 0.0f, 1.0f);
        case Ease::InOutSine:
            return Curves::sinusoidalInOut.run(t, 0.0f, 1.0f);
        case Ease::OutBack:
            return Curves::backOut.run(t, 0.0f, 1.0f);
    }
    // Reached only by a value that is no enumerator, which then behaves as Linear.
    return t;
}

}  // namespace glumo
