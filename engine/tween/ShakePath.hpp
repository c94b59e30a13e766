#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace glumo {

class Random;

// Regular: every offset swings the full (faded) strength. Full: the length of each offset is
// random as well, anywhere from zero to the full (faded) strength.
enum class ShakeMode { Regular, Full };

// The knobs of a shake besides its duration and strength.
struct ShakeOptions {
    int vibrato = 10;          // offsets per second
    float randomness = 90.0f;  // degrees an offset may turn away from the reverse of the last one
    bool snapping = false;     // offsets rounded to whole units (degrees for rotation)
    bool fadeOut = true;       // strength falls to zero by the end
    ShakeMode mode = ShakeMode::Regular;
};

// Fading out, each offset of random length and turned up to 90 degrees: the game's usual shake.
inline constexpr ShakeOptions kFullShake{
    .vibrato = 10, .randomness = 90.0f, .snapping = false, .fadeOut = true, .mode = ShakeMode::Full};

// The offsets one shake visits, drawn once from the engine's random source so a seeded run
// replays the same shake. The rule:
//  - n = max(1, round(vibrato x duration)) offsets, each held at an equal slice of the time, with
//    zero at the start and at the end; the value moves in straight lines between them;
//  - directions lie in the axes the strength has (a strength of (0, 0, s) swings along z only);
//  - the first direction is random; each later one is the reverse of the one before, turned by a
//    uniform angle of at most `randomness` degrees about a random perpendicular axis (then kept
//    to the strength's axes, which can only bring it closer to the reverse);
//  - offset k (1..n) is strength (per axis) x direction x length, where length is the fade
//    1 - k / (n + 1) (1 without fade-out), times a uniform 0..1 draw in Full mode.
// So no offset leaves the strength (as a length for a uniform strength, per axis for a vector),
// and the shake always ends exactly where it started.
class ShakePath {
public:
    // Draws the offsets at once; bad durations count as 0, randomness is kept within 0..180.
    ShakePath(float duration, const glm::vec3& strength, const ShakeOptions& options, Random& random);
    // A path that stays at zero, until Draw.
    ShakePath() : points_{glm::vec3(0.0f), glm::vec3(0.0f)}, snapping_(false) {}

    // Draws new offsets in place of the old ones, as the constructor does (their storage is reused).
    void Draw(float duration, const glm::vec3& strength, const ShakeOptions& options, Random& random);

    // The offset at linear progress 0..1 (clamped); zero at both ends.
    [[nodiscard]] glm::vec3 At(float progress) const;
    // The waypoints in order: zero, the offsets, zero.
    [[nodiscard]] const std::vector<glm::vec3>& points() const { return points_; }

private:
    std::vector<glm::vec3> points_;
    bool snapping_;
};

}  // namespace glumo
