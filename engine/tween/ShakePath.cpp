/*
 * Draws a random zigzag of offsets that starts and ends at zero, and samples it by progress. Draw
 * makes each point roughly the reverse of the last, limited to the axes that have strength, and At
 * blends between neighbouring points.
 */
#include "engine/tween/ShakePath.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Random.hpp"

namespace glumo {

namespace {

// A uniform z with a uniform angle spreads directions evenly over the sphere. The max keeps
// rounding from handing sqrt a negative number.
glm::vec3 RandomDirection(Random& random) {
    const float z = random.Range(-1.0f, 1.0f);
    const float phi = random.Range(0.0f, glm::two_pi<float>());
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
}

// The reverse of `previous`, turned by up to maxDegrees about a random axis perpendicular to it.
glm::vec3 TurnFromReverse(const glm::vec3& previous, float maxDegrees, Random& random) {
    const glm::vec3 reverse = -previous;
    // Any perpendicular: cross with the world axis least aligned with the direction.
    const glm::vec3 a =
        std::abs(reverse.x) < 0.9f ? glm::vec3(1.0f, 0.0f, 0.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
    // Needs a unit direction. Where x is 0.9 or more, y is at most about 0.44, so the chosen axis
    // is never nearly parallel and the cross product can be normalised.
    const glm::vec3 u = glm::normalize(glm::cross(reverse, a));
    const glm::vec3 v = glm::cross(reverse, u);
    const float phi = random.Range(0.0f, glm::two_pi<float>());
    const glm::vec3 axis = std::cos(phi) * u + std::sin(phi) * v;
    const float turn = glm::radians(random.Range(0.0f, maxDegrees));
    return glm::normalize(glm::angleAxis(turn, axis) * reverse);
}

// The direction with the axes the strength lacks taken out; fallback when nothing is left.
glm::vec3 KeepToAxes(const glm::vec3& direction, const glm::vec3& axes, const glm::vec3& fallback) {
    const glm::vec3 kept = direction * axes;
    const float length = glm::length(kept);
    return length > 1e-4f ? kept / length : fallback;
}

}  // namespace

ShakePath::ShakePath(float duration, const glm::vec3& strength, const ShakeOptions& options, Random& random)
    : snapping_(options.snapping) {
    Draw(duration, strength, options, random);
}

void ShakePath::Draw(float duration, const glm::vec3& strength, const ShakeOptions& options, Random& random) {
    snapping_ = options.snapping;
    points_.clear();
    const float seconds = std::isfinite(duration) ? std::max(duration, 0.0f) : 0.0f;
    const float vibrato = static_cast<float>(std::max(options.vibrato, 0));
    // Vibrato is points per second: 10 over 0.5 s gives 5, and a zero duration still gives one.
    const int count = std::max(1, static_cast<int>(std::lround(vibrato * seconds)));
    const float randomness =
        std::isfinite(options.randomness) ? std::clamp(options.randomness, 0.0f, 180.0f) : 0.0f;
    const glm::vec3 size = glm::abs(strength);
    const glm::vec3 axes = glm::vec3(glm::greaterThan(size, glm::vec3(0.0f)));
    // Used only when a random direction falls (almost) outside the strength's axes.
    const glm::vec3 firstAxis = axes.x > 0.0f   ? glm::vec3(1, 0, 0)
                                : axes.y > 0.0f ? glm::vec3(0, 1, 0)
                                                : glm::vec3(0, 0, 1);

    points_.reserve(static_cast<std::size_t>(count) + 2);
    points_.emplace_back(0.0f);
    glm::vec3 direction = KeepToAxes(RandomDirection(random), axes, firstAxis);
    for (int k = 1; k <= count; ++k) {
        // The fallback is the plain reverse, which is already a unit vector within the axes, as
        // the next turn requires.
        if (k > 1) direction = KeepToAxes(TurnFromReverse(direction, randomness, random), axes, -direction);
        // With 5 points the fade runs from 5/6 at the first to 1/6 at the last, leading into the
        // closing zero.
        float length = options.fadeOut ? 1.0f - static_cast<float>(k) / static_cast<float>(count + 1) : 1.0f;
        if (options.mode == ShakeMode::Full) length *= random.Range(0.0f, 1.0f);
        points_.push_back(size * direction * length);
    }
    points_.emplace_back(0.0f);
}

glm::vec3 ShakePath::At(float progress) const {
    // A non-finite progress counts as finished, so the offset is zero.
    const float p = std::clamp(std::isfinite(progress) ? progress : 1.0f, 0.0f, 1.0f);
    const std::size_t segments = points_.size() - 1;
    const float x = p * static_cast<float>(segments);
    // Draw leaves at least three points, so there is a segment to pick. At progress 1 with 6
    // segments x is 6; the min selects segment 5 with f = 1, which lands on the closing zero
    // instead of reading past the end.
    const std::size_t i = std::min(static_cast<std::size_t>(x), segments - 1);
    const float f = x - static_cast<float>(i);
    const glm::vec3 offset = glm::mix(points_[i], points_[i + 1], f);
    return snapping_ ? glm::round(offset) : offset;
}

}  // namespace glumo
