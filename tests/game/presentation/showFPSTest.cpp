// The frame-rate display: an average of the scaled frame time that starts from 0, shown as whole
// frames per second rounded up.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "game/presentation/showFPS.hpp"
#include "tests/support/EngineFixture.hpp"

namespace glumo::game {
namespace {

struct showFPSTest : ::testing::Test, testing::EngineFixture {
    showFPS* fps = nullptr;
    Text* text = nullptr;

    void BuildWithText(bool withText = true) {
        Build([&](Scene& scene) {
            GameObject& object = scene.CreateObject("fps");
            if (withText) text = object.AddComponent<Text>();
            fps = object.AddComponent<showFPS>();
            fps->fpsText = text;
        });
    }
    int Shown() const { return std::stoi(text->text); }
};

TEST_F(showFPSTest, FirstFrameShowsAboutTenTimesTheRateThenSettlesFromAbove) {
    BuildWithText();
    Step();
    EXPECT_NEAR(Shown(), 600, 1);  // the average starts at 0 and takes a tenth of the first frame

    int previous = Shown();
    for (int frame = 2; frame <= 40; ++frame) {
        Step();
        EXPECT_LE(Shown(), previous) << "frame " << frame;
        previous = Shown();
    }
    // Within a few dozen frames it shows the real rate, rounded up.
    EXPECT_GE(Shown(), 60);
    EXPECT_LE(Shown(), 61);
    Step(200);
    EXPECT_GE(Shown(), 60);
    EXPECT_LE(Shown(), 61);
}

TEST_F(showFPSTest, WhileTimeStandsStillTheShownRateClimbs) {
    BuildWithText();
    Step(100);
    engine.time().SetTimeScale(0.0f);
    int previous = Shown();
    for (int i = 0; i < 30; ++i) {
        Step();
        EXPECT_GT(Shown(), previous);
        previous = Shown();
    }
    EXPECT_GT(Shown(), 1000);
}

TEST_F(showFPSTest, WithoutATextItKeepsAveragingAndSaysSoOnce) {
    BuildWithText(false);
    Step(5);
    EXPECT_GT(fps->deltaTime, 0.0f);
    EXPECT_EQ(log.Count("no text to show the frame rate in"), 1u);
}

TEST(showFPSFormat, WholeNumbersWithoutDecimals) {
    struct Case {
        float rate;
        const char* shown;
    };
    const Case cases[] = {
        {60.0f, "60"},
        {601.0f, "601"},
        {1234567.0f, "1234567"},
        {std::numeric_limits<float>::infinity(), "inf"},
    };
    for (const Case& c : cases) EXPECT_EQ(showFPS::Format(c.rate), c.shown) << c.rate;
}

}  // namespace
}  // namespace glumo::game
