#pragma once

#include <cstdint>
#include <random>

namespace glumo {

// The engine's one random source. Seeded once, so a run can be replayed exactly.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}

    void Seed(std::uint64_t seed) { engine_.seed(seed); }
    // A uniform integer in [min, maxExclusive); min itself when the range is empty.
    [[nodiscard]] int Range(int min, int maxExclusive);
    // A uniform float in [min, max].
    [[nodiscard]] float Range(float min, float max);
    // The next raw draw, without drawing it: two sources with the same state give the same one.
    [[nodiscard]] std::uint64_t Peek() const {
        std::mt19937_64 copy = engine_;
        return copy();
    }

private:
    std::mt19937_64 engine_;
};

}  // namespace glumo
