#pragma once

namespace glumo {

// How a tween's progress bends over time. OutQuad is every value tween's default.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutSine, OutBack };

// The eased progress for a linear progress t (clamped to 0..1). 0 maps to 0 and 1 to 1;
// OutBack overshoots past 1 on the way.
[[nodiscard]] float Evaluate(Ease ease, float t);

}  // namespace glumo
