// Shakes: within their strength, fading, ending exactly on their start, replayable by seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/tween/TweenManager.hpp"
#include "tests/support/EngineFixture.hpp"

namespace glumo {
namespace {

// Runs shakes on a headless engine and samples the target after every frame, measuring its
// distance from values saved before the shake. A table of position, scale and rotation cases
// checks strength limits, fading and an exact return to the start. The other tests cover snapping,
// the offsets a ShakePath generates, and whether a seed fixes the whole motion. A frame lasts 1/60
// s, so durations turn into frame counts by multiplying by 60.
enum class Kind { Position, Rotation, Scale };

struct ShakeTest : ::testing::Test, testing::EngineFixture {
    GameObject* panel = nullptr;
    void SetUp() override {
        Build([this](Scene& scene) { panel = &scene.CreateObject("panel"); });
        Step();
    }
    // Needs the panel that SetUp's Build callback stores; before that the pointer is null.
    Transform& at() { return panel->transform(); }
};

// How far the shaken value is from where it started: a vector for position and scale, and for
// rotation the angle in degrees (a single-axis strength keeps it on that axis).
glm::vec3 Offset(Kind kind, const Transform& t, const glm::vec3& startPosition,
                 const glm::quat& startRotation, const glm::vec3& startScale) {
    switch (kind) {
        case Kind::Position:
            return t.localPosition - startPosition;
        case Kind::Scale:
            return t.localScale - startScale;
        case Kind::Rotation:
            // inverse(start) * current leaves only the turn added since the start, and eulerAngles
            // gives radians. A pure 20 degree roll comes out as (0, 0, 20).
            return glm::degrees(glm::eulerAngles(glm::inverse(startRotation) * t.localRotation));
    }
    // Each Kind returns above, so this is reached only by a value outside the enum.
    return {};
}

TEST_F(ShakeTest, StaysWithinItsStrengthFadesAndEndsOnItsStart) {
    const ShakeOptions full = kFullShake;
    const ShakeOptions regular{
        .vibrato = 10, .randomness = 90.0f, .fadeOut = true, .mode = ShakeMode::Regular};
    const ShakeOptions steady{
        .vibrato = 10, .randomness = 90.0f, .fadeOut = false, .mode = ShakeMode::Regular};
    // Scale rows must be uniform, because the scale call below passes only strength.x.
    const struct {
        std::string name;
        Kind kind;
        float duration;
        glm::vec3 strength;  // per axis; uniform when all equal
        bool uniform;
        ShakeOptions options;
    } cases[] = {
        {"game-over screen", Kind::Position, 2.0f, glm::vec3(35.0f), true, full},
        {"no-gems panel", Kind::Scale, 1.0f, glm::vec3(1.0f), true, full},
        {"regular swing", Kind::Position, 1.0f, glm::vec3(2.0f), true, regular},
        {"no fade", Kind::Position, 1.0f, glm::vec3(2.0f), true, steady},
        {"flat on z", Kind::Position, 1.0f, glm::vec3(3.0f, 1.0f, 0.0f), false, regular},
        {"camera roll", Kind::Rotation, 0.5f, glm::vec3(0.0f, 0.0f, 20.0f), false, full},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one panel, so each starts from a full reset.
        at().localPosition = {1.25f, -2.0f, 7.0f};
        // A tilted start shows that the shake is added to the existing rotation and does not
        // replace it.
        at().localRotation = glm::quat(glm::radians(glm::vec3(10.0f, 20.0f, 30.0f)));
        at().localScale = glm::vec3(1.0f);
        const glm::vec3 p0 = at().localPosition;
        const glm::quat r0 = at().localRotation;
        const glm::vec3 s0 = at().localScale;
        Tween shake;
        switch (c.kind) {
            case Kind::Position:
                shake = c.uniform ? engine.tweens().ShakePosition(at(), c.duration, c.strength.x, c.options)
                                  : engine.tweens().ShakePosition(at(), c.duration, c.strength, c.options);
                break;
            case Kind::Rotation:
                shake = engine.tweens().ShakeRotation(at(), c.duration, c.strength, c.options);
                break;
            case Kind::Scale:
                shake = engine.tweens().ShakeScale(at(), c.duration, c.strength.x, c.options);
                break;
        }
        // A uniform strength limits the length of the whole offset: 35 means 35, not the 60.6 that
        // is the length of (35, 35, 35). Per-axis strengths limit it to their vector's length,
        // about 3.16 for (3, 1, 0).
        const float bound = c.uniform ? c.strength.x : glm::length(c.strength);
        float largest = 0.0f;
        float largestLate = 0.0f;  // in the second half
        const int frames = static_cast<int>(c.duration * 60.0f);
        // Stops one frame short of the end: a 2 s shake has 120 frames, and 119 are stepped here.
        for (int frame = 1; frame < frames; ++frame) {
            Step();
            const glm::vec3 offset = Offset(c.kind, at(), p0, r0, s0);
            const float size = glm::length(offset);
            EXPECT_LE(size, bound * 1.0001f) << "frame " << frame;
            // An axis with strength 0 may move only by the 1e-3 rounding allowance.
            for (int axis = 0; axis < 3; ++axis)
                EXPECT_LE(std::abs(offset[axis]), c.strength[axis] * 1.0001f + 1e-3f);
            largest = std::max(largest, size);
            if (frame * 2 > frames) largestLate = std::max(largestLate, size);
        }
        // Without a lower limit, a shake that never moved would pass the checks above.
        EXPECT_GT(largest, 0.3f * bound) << "it does shake";
        if (c.options.fadeOut) {
            EXPECT_LE(largestLate, 0.6f * bound) << "the second half has faded to about half strength";
        } else {
            EXPECT_GT(largestLate, 0.3f * bound) << "without fade-out it swings to the end";
        }
        // The last frame ends the shake. The comparisons are exact because any remainder would add
        // up over repeated shakes.
        Step();
        EXPECT_FALSE(shake.active());
        EXPECT_EQ(at().localPosition, p0);
        EXPECT_EQ(at().localRotation, r0);
        EXPECT_EQ(at().localScale, s0);
    }
}

TEST_F(ShakeTest, SnappingKeepsTheOffsetsWhole) {
    // Starting at 0.5 tells whole offsets apart from whole positions: an offset of 2 gives x =
    // 2.5.
    at().localPosition = {0.5f, 0.0f, 0.0f};
    engine.tweens().ShakePosition(at(), 1.0f, 4.0f, {.snapping = true});
    bool moved = false;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        const glm::vec3 offset = at().localPosition - glm::vec3(0.5f, 0.0f, 0.0f);
        EXPECT_EQ(offset, glm::round(offset));
        // Zero offsets also count as whole, so at least one real move is required.
        moved = moved || offset != glm::vec3(0.0f);
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(at().localPosition, glm::vec3(0.5f, 0.0f, 0.0f));
}

TEST_F(ShakeTest, ConsecutiveOffsetsSwingBackWithinTheRandomness) {
    Random random(7);
    const ShakePath path(2.0f, glm::vec3(1.0f), {.randomness = 90.0f, .fadeOut = false}, random);
    const auto& points = path.points();
    ASSERT_EQ(points.size(), 22u) << "vibrato 10 x 2 s offsets between the two rests";
    // Starts at 2 because point 0 is the rest and point 1 has no earlier offset to swing back
    // from; the last point is the closing rest.
    for (std::size_t i = 2; i + 1 < points.size(); ++i) {
        EXPECT_NEAR(glm::length(points[i]), 1.0f, 1e-4f) << "regular mode swings the full strength";
        // Within 90 degrees of the reverse of the last: never on the same side as it.
        EXPECT_LE(glm::dot(points[i], points[i - 1]), 1e-4f) << i;
    }
}

// The path a seeded engine gives one position shake, frame by frame.
std::vector<glm::vec3> ShakeRecording(std::uint64_t seed) {
    // Each recording gets its own engine, so no random state carries over from an earlier one.
    testing::EngineFixture fixture;
    GameObject* shaken = nullptr;
    fixture.Build([&shaken](Scene& scene) { shaken = &scene.CreateObject("shaken"); });
    // Seeded before the shake is made, so that all its random draws follow from this seed.
    fixture.engine.random().Seed(seed);
    fixture.engine.tweens().ShakePosition(shaken->transform(), 1.0f, 5.0f, {.mode = ShakeMode::Full});
    std::vector<glm::vec3> path;
    for (int frame = 0; frame < 60; ++frame) {
        fixture.Step();
        path.push_back(shaken->transform().localPosition);
    }
    return path;
}

TEST(ShakeReplay, TheSameSeedShakesTheSameWay) {
    EXPECT_EQ(ShakeRecording(42), ShakeRecording(42));
    // Guards against a shake that ignores the seed, which would pass the line above.
    EXPECT_NE(ShakeRecording(42), ShakeRecording(43));
}

}  // namespace
}  // namespace glumo
