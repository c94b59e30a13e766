// Layout: anchors follow the window, and moves through the Transform become anchored moves.
#include <gtest/gtest.h>

#include <limits>

#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tests/support/EngineFixture.hpp"

namespace glumo {
namespace {

struct RectTransformTest : ::testing::Test, testing::EngineFixture {
    GameObject* root = nullptr;
    RectTransform* corner = nullptr;  // 100 x 50, its upper right 10 units in from the canvas's

    void SetUp() override {
        Build([this](Scene& scene) {
            root = &scene.CreateObject("Canvas");
            root->AddComponent<RectTransform>();
            root->AddComponent<Canvas>();
            GameObject& badge = scene.CreateObject("badge", root);
            corner = badge.AddComponent<RectTransform>();
            // Both anchors sit on the canvas's upper right corner, so the size delta is the
            // widget's whole size. The pivot is its own upper right, so the anchored position is
            // the gap between the two corners.
            corner->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
            corner->SetPivot({1.0f, 1.0f});
            corner->SetAnchoredPosition({-10.0f, -10.0f});
            corner->SetSizeDelta({100.0f, 50.0f});
        });
        Step();
    }

    glm::vec2 UpperRight() const { return glm::vec2(corner->WorldCorners()[2]); }
};

TEST_F(RectTransformTest, AnAnchoredWidgetKeepsItsPlaceAsTheWindowChanges) {
    struct Case {
        glm::vec2 window;
        float match;
        glm::vec2 upperRight;  // in window pixels
    };
    // The inset of 10 units is multiplied by the scale: at scale 2 it is 20 pixels, so x is 2160 -
    // 20 = 2140. In the last case the ratios are 2 and 0.5, and an even match must give 1, not
    // their average of 1.25.
    const Case cases[] = {
        {{1080.0f, 1920.0f}, 0.0f, {1070.0f, 1910.0f}},  // the reference: scale 1
        {{2160.0f, 3840.0f}, 0.0f, {2140.0f, 3820.0f}},  // twice as big: scale 2
        {{540.0f, 1920.0f}, 1.0f, {530.0f, 1910.0f}},    // narrower, height decides: scale 1
        {{2160.0f, 960.0f}, 0.5f, {2150.0f, 950.0f}},    // twice as wide, half as high: scale 1
    };
    for (const Case& c : cases) {
        root->GetComponent<Canvas>()->matchWidthOrHeight = c.match;
        engine.ui().SetScreenSize(c.window);
        Step();
        EXPECT_NEAR(UpperRight().x, c.upperRight.x, 1e-2f) << c.window.x << " x " << c.window.y;
        EXPECT_NEAR(UpperRight().y, c.upperRight.y, 1e-2f) << c.window.x << " x " << c.window.y;
        // The anchored position is in canvas units, so no scale may leak into it.
        EXPECT_EQ(corner->anchoredPosition(), glm::vec2(-10.0f, -10.0f));
    }
}

TEST_F(RectTransformTest, AMoveThroughTheTransformIsAnAnchoredMoveThatSurvivesAResize) {
    corner->transform().Translate({-5.0f, 0.0f, 0.0f});
    EXPECT_EQ(corner->anchoredPosition(), glm::vec2(-15.0f, -10.0f)) << "read before any layout";
    engine.ui().SetScreenSize({2160.0f, 3840.0f});
    Step();
    EXPECT_EQ(corner->anchoredPosition(), glm::vec2(-15.0f, -10.0f));
    // 15 units at scale 2 are 30 pixels.
    EXPECT_NEAR(UpperRight().x, 2160.0f - 30.0f, 1e-2f);

    corner->SetWidth(40.0f);
    EXPECT_EQ(corner->rect().width(), 40.0f);
    // The pivot holds the right edge still, so the new width moves the left one: 40 units are 80
    // pixels, giving x = 2050. There is no Step in between, so the corners must be up to date when
    // read.
    EXPECT_NEAR(glm::vec2(corner->WorldCorners()[0]).x, 2160.0f - 30.0f - 80.0f, 1e-2f);
}

TEST_F(RectTransformTest, ABadWindowSizeIsLoggedAndIgnored) {
    engine.ui().SetScreenSize({0.0f, 1920.0f});
    engine.ui().SetScreenSize({std::numeric_limits<float>::quiet_NaN(), 10.0f});
    EXPECT_EQ(log.Count("ui: ignoring a window size"), 2u);
    EXPECT_EQ(engine.ui().screenSize(), UiSystem::kDefaultScreenSize);
}

}  // namespace
}  // namespace glumo
