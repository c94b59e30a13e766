#include "engine/core/Random.hpp"

namespace glumo {

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Our own mapping rather than std::uniform_int_distribution, whose output differs between
    // standard libraries; a replay must draw the same numbers everywhere.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t draw = engine_();
    while (draw >= limit) draw = engine_();
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(draw % span));
}

float Random::Range(float min, float max) {
    const double unit = static_cast<double>(engine_() >> 11) * 0x1.0p-53;
    return static_cast<float>(min + (max - min) * unit);
}

}  // namespace glumo
