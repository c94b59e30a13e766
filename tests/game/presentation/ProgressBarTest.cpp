// The segmented bars: the segments built from the template once, and each segment's fill from the
// progress every frame, with the numbers worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/presentation/CircularProgressBar.hpp"
#include "game/presentation/ClassicProgressBar.hpp"
#include "tests/support/EngineFixture.hpp"

namespace glumo::game {
namespace {

// A bar object at `at` with a template segment whose first child is its fill image.
GameObject& Bar(Scene& scene, glm::vec2 at, glm::vec2 size) {
    // The order of creation matters: the template segment becomes child 0 of the bar and the fill
    // child 0 of the segment, and the tests find the built segments from child 1 on.
    GameObject& bar = scene.CreateObject("bar");
    auto* rect = bar.AddComponent<RectTransform>();
    rect->SetSizeDelta(size);
    bar.transform().localPosition = glm::vec3(at, 0.0f);
    GameObject& segment = scene.CreateObject("segment", &bar);
    segment.AddComponent<RectTransform>()->SetSizeDelta(size);
    segment.AddComponent<Image>();
    GameObject& fill = scene.CreateObject("fill", &segment);
    fill.AddComponent<RectTransform>()->SetSizeDelta(size);
    fill.AddComponent<Image>();
    return bar;
}

// Keeps the order of the images, so entry i belongs to segment i.
std::vector<float> Fills(const std::vector<Image*>& images) {
    std::vector<float> fills;
    for (const Image* image : images) fills.push_back(image->fillAmount());
    return fills;
}

struct ProgressBarTest : ::testing::Test, testing::EngineFixture {
    ClassicProgressBar* classic = nullptr;
    CircularProgressBar* circular = nullptr;

    void BuildClassic(int segments, float notch) {
        Build([&](Scene& scene) {
            GameObject& bar = Bar(scene, {100.0f, 50.0f}, {500.0f, 40.0f});
            classic = bar.AddComponent<ClassicProgressBar>();
            // Set inside the builder, before the bar reads them to make its segments; a later
            // change would not alter how many were built.
            classic->m_NumberOfSegments = segments;
            classic->m_SizeOfNotch = notch;
        });
    }
    void BuildCircular() {
        Build([&](Scene& scene) {
            circular = Bar(scene, {0.0f, 0.0f}, {200.0f, 200.0f}).AddComponent<CircularProgressBar>();
        });
    }
};

TEST_F(ProgressBarTest, TheStraightBarFillsItsSegmentsInTurn) {
    BuildClassic(5, 5.0f);
    ASSERT_EQ(classic->m_ProgressToFill.size(), 5u);
    // Progress is spread over the row: 0.5 of 5 segments is 2.5 segments, so two are full, the
    // third is half full and the rest are empty. Likewise 0.1 * 5 = 0.5 half fills the first
    // alone.
    const struct {
        float progress;
        std::vector<float> fills;
    } cases[] = {
        {0.5f, {1.0f, 1.0f, 0.5f, 0.0f, 0.0f}},
        {0.0f, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
        {1.0f, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f}},
        {0.1f, {0.5f, 0.0f, 0.0f, 0.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        classic->m_FillAmount = c.progress;
        // Writing the progress changes no image by itself; the fills follow on the next frame.
        Step();
        const auto fills = Fills(classic->m_ProgressToFill);
        for (std::size_t i = 0; i < fills.size(); ++i)
            EXPECT_NEAR(fills[i], c.fills[i], 1e-5f) << c.progress << " " << i;
    }
}

TEST_F(ProgressBarTest, TheStraightBarLaysItsSegmentsOutFromTheMiddleWithTheNotchesOnTop) {
    BuildClassic(5, 5.0f);
    // The bar's width shared out: 500 / 5 = 100, with no notch taken off.
    EXPECT_FLOAT_EQ(classic->m_SizeOfSegment, 100.0f);
    EXPECT_FALSE(classic->m_Image->gameObject().activeSelf()) << "the template hides";
    const GameObject& bar = classic->gameObject();
    // The hidden template stays as child 0, followed by the five segments.
    ASSERT_EQ(bar.childCount(), 6u);
    for (std::size_t i = 0; i < 5; ++i) {
        const GameObject& segment = *bar.GetChild(i + 1);
        // The bar's x is 100, and index 2 is the middle of five. The notches add up from the left
        // and are not centred, so segment 0 stands at -100, segment 2 at 110 and segment 4 at 320.
        const float expected =
            100.0f + (static_cast<float>(i) - 2.0f) * 100.0f + static_cast<float>(i) * 5.0f;
        EXPECT_FLOAT_EQ(segment.transform().position().x, expected) << i;
        EXPECT_FLOAT_EQ(segment.transform().position().y, 50.0f) << i;
        EXPECT_FLOAT_EQ(segment.GetComponent<RectTransform>()->rect().size.x, 100.0f) << i;
        EXPECT_FLOAT_EQ(segment.GetComponent<Image>()->fillAmount(), 1.0f)
            << "a segment wider than 1 shows whole";
        // Each fill must be the segment's own copy, listed in the same order as the segments.
        EXPECT_EQ(segment.GetChild(0)->GetComponent<Image>(), classic->m_ProgressToFill[i]);
    }
    // A quarter of the 500 wide bar.
    EXPECT_FLOAT_EQ(classic->ConvertFragmentToWidth(0.25f), 125.0f);
}

TEST_F(ProgressBarTest, WithoutNotchesTheMiddleSegmentOfAnOddRowIsCentredOnTheBar) {
    BuildClassic(3, 0.0f);
    // Child 2 is the second of three segments, since child 0 is the template. Its offset from the
    // middle is zero and no notch pushes it right, so it keeps the bar's own x.
    EXPECT_FLOAT_EQ(classic->gameObject().GetChild(2)->transform().position().x, 100.0f);
}

TEST_F(ProgressBarTest, TheArcWithItsDefaultsHasFiftyTwoDegreeSegmentsTurnedClockwise) {
    BuildCircular();
    // Sizes are fractions of a full circle: 13/90 * 360 = 52 degrees. Five of these and four gaps
    // of 5 degrees make the 280 degree arc.
    EXPECT_NEAR(circular->m_SizeOfSegment, 13.0f / 90.0f, 1e-6f);
    ASSERT_EQ(circular->m_ProgressToFill.size(), 5u);
    const GameObject& bar = circular->gameObject();
    for (std::size_t i = 0; i < 5; ++i) {
        const GameObject& segment = *bar.GetChild(i + 1);
        EXPECT_NEAR(segment.GetComponent<Image>()->fillAmount(), 13.0f / 90.0f, 1e-6f);
        // Clockwise: a turn of -(40 + 57 i) degrees about z.
        const glm::vec3 right = segment.transform().right();
        // The direction of the segment's local x axis gives its turn about z.
        const float degrees = glm::degrees(std::atan2(right.y, right.x));
        // atan2 answers within half a turn either way, so the difference is taken modulo 360. For
        // i = 4 the turn is -268 degrees, read as 92, and 92 + 40 + 228 = 360 leaves 0.
        EXPECT_NEAR(std::remainder(degrees + 40.0f + 57.0f * static_cast<float>(i), 360.0f), 0.0f, 1e-3f)
            << i;
    }
}

TEST_F(ProgressBarTest, TheArcFillsEachSegmentFromWhereItsStartFallsOnTheFilledArc) {
    BuildCircular();
    circular->m_FillAmount = 1.0f;
    Step();
    const auto full = Fills(circular->m_ProgressToFill);
    // The full arc is 280/360 = 0.778 of the circle, and the last segment starts four segment
    // sizes in, at 0.578, which leaves 0.2. The gaps are not part of that start.
    EXPECT_NEAR(full[4], 280.0f / 360.0f - 4.0f * 13.0f / 90.0f, 1e-5f);
    EXPECT_NEAR(full[4], 0.2f, 1e-5f);
    // A later start leaves less of the arc, so the fills fall along the row.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_GT(full[i], full[i + 1]);
    // A fill above 13/90 covers the whole 52 degree segment, so full progress leaves none of them
    // partly empty.
    for (float fill : full) EXPECT_GT(fill, 13.0f / 90.0f);
    circular->m_FillAmount = 0.0f;
    Step();
    // At zero progress the later segments start beyond the filled arc, and their fill must stop at
    // 0 and not go negative.
    for (float fill : Fills(circular->m_ProgressToFill)) EXPECT_FLOAT_EQ(fill, 0.0f);
}

TEST_F(ProgressBarTest, NoSegmentsBuildNothingAndTheConversionsAreWhatTheySay) {
    Build([&](Scene& scene) {
        GameObject& bar = Bar(scene, {0.0f, 0.0f}, {100.0f, 100.0f});
        circular = bar.AddComponent<CircularProgressBar>();
        // Zero has to be in place before the bar builds, and the Step below also runs its
        // per-frame update over an empty list.
        circular->m_NumberOfSegments = 0;
    });
    Step();
    EXPECT_TRUE(circular->m_ProgressToFill.empty());
    // Only the template remains.
    EXPECT_EQ(circular->gameObject().childCount(), 1u);
    // Angles are divided by 360 and held between 0 and 1: 90 gives 0.25, -10 gives 0 and 400 gives
    // 1.
    EXPECT_FLOAT_EQ(CircularProgressBar::NormalizeAngle(90.0f), 0.25f);
    EXPECT_FLOAT_EQ(CircularProgressBar::NormalizeAngle(-10.0f), 0.0f);
    EXPECT_FLOAT_EQ(CircularProgressBar::NormalizeAngle(400.0f), 1.0f);
    EXPECT_FLOAT_EQ(CircularProgressBar::ConvertCircleFragmentToAngle(0.5f), 180.0f);
}

}  // namespace
}  // namespace glumo::game
