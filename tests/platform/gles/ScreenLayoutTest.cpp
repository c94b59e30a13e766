// Every screen's buttons at any window shape: whole inside the window, reached by a touch at
// their middle (nothing of the interface covers them) and clear of the banner, as the desktop
// draws it. Portrait, landscape, square and very wide windows; the real scenes, headless.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/scenes/shop/ShopObjectNames.hpp"
#include "game/shop/ShopFrames.hpp"
#include "platform/gles/OverlayLayout.hpp"
#include "tests/support/MenuSceneFixture.hpp"

namespace glumo {
namespace {

namespace names = game::names;
namespace menunames = game::menunames;

// One window size in whole pixels. Each value listed at the end of the suite runs all the tests
// below once.
struct Shape {
    int width, height;
};

// The parameter supplies the window size and the fixture supplies the engine and scene helpers.
// The size is set in SetUp, ahead of the test body, so scenes load with it already in place.
class ScreenLayoutTest : public ::testing::TestWithParam<Shape>, public testing::MenuSceneFixture {
public:
    void SetUp() override { engine.ui().SetScreenSize(screen()); }
    glm::vec2 screen() const {
        return {static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
    }

    // The named buttons as a player finds them on the screen now.
    void ExpectReachable(const char* screenName, std::initializer_list<const char*> buttons) {
        SCOPED_TRACE(screenName);
        // Lays the interface out first, so the corners and the hit test below reflect what the
        // last tap or step changed.
        engine.ui().Layout();
        const auto banner = engine.sdk().simulatedAds()->bannerRect(GetParam().width, GetParam().height,
                                                                    OverlayLayout::BannerDensity(screen()));
        // Guards the dereferences below. A failed ASSERT here leaves only this helper, so the
        // calling test carries on with its next tap.
        ASSERT_TRUE(banner.has_value()) << "the banner shows on every screen checked";
        // Rect takes a corner and a size, so the far edges come from max().
        const Rect strip{glm::vec2(static_cast<float>(banner->x), static_cast<float>(banner->y)),
                         glm::vec2(static_cast<float>(banner->width), static_cast<float>(banner->height))};
        for (const char* name : buttons) {
            SCOPED_TRACE(name);
            Button* button = Object(name).GetComponent<Button>();
            ASSERT_NE(button, nullptr);
            ASSERT_TRUE(button->IsInteractable());
            const auto corners = button->gameObject().GetComponent<RectTransform>()->WorldCorners();
            // Starts from a real corner, not from zero: for a button spanning x 100 to 200, a zero
            // start would give low.x 0 and shift the middle tested below.
            glm::vec2 low(corners[0]);
            glm::vec2 high(corners[0]);
            for (const glm::vec3& c : corners) {
                low = glm::min(low, glm::vec2(c));
                high = glm::max(high, glm::vec2(c));
            }
            EXPECT_GE(low.x, 0.0f);
            EXPECT_GE(low.y, 0.0f);
            EXPECT_LE(high.x, screen().x);
            EXPECT_LE(high.y, screen().y);
            // Compares identity, so another button found at the middle fails just as none does.
            EXPECT_EQ(engine.ui().ButtonAt((low + high) * 0.5f), button) << "covered";
            // Clear on one axis is enough. Touching edges pass: with a banner ending at y 50, a
            // button starting at 50 is apart and one starting at 49 is not, unless they are clear
            // in x.
            const bool apart = high.x <= strip.min.x || low.x >= strip.max().x || high.y <= strip.min.y ||
                               low.y >= strip.max().y;
            EXPECT_TRUE(apart) << "under the banner: button from y " << low.y << ", banner up to "
                               << strip.max().y;
        }
    }
};

TEST_P(ScreenLayoutTest, TheMenuAndItsRatingPromptFitWithTheirButtonsClearOfTheBanner) {
    LoadMenu();
    SettleAdverts();
    ExpectReachable("menu", {menunames::kBtn, menunames::kMarketbtn, menunames::kButon,
                             menunames::kShareButton, menunames::kDiscordac, menunames::kStarvoid});
    Tap(menunames::kBtn);
    Step();
    ExpectReachable("rating prompt", {menunames::kMustvotetiklandi});
}

TEST_P(ScreenLayoutTest, TheRunsPauseGameOverAndNotEnoughGemsScreensFitWithTheirButtonsClearOfTheBanner) {
    WriteFirstStartDefaults();
    LoadRun();
    SettleAdverts();
    ExpectReachable("run", {names::kPausebtn});
    Tap(names::kPausebtn);
    Step();
    ExpectReachable("pause", {names::kDevam, names::kBacktoooomenu});
    Tap(names::kDevam);
    // Resuming is not immediate, so wait for the run to be live again. No input is sent after
    // that: the run has to end by itself for the game over screen to appear.
    ASSERT_TRUE(RunUntil([&] { return !run().dead; }, 5.0));
    ASSERT_TRUE(RunUntil([&] { return Object(names::kBittiscreen).activeInHierarchy(); }, 30.0));
    Step();
    ExpectReachable("game over", {names::kRespawnad, names::kResapwncoin, names::kTekrar,
                                  names::kBacktomenuobejct, names::kXbtnobject});
    Tap(names::kResapwncoin);  // no gems for it
    Step();
    ExpectReachable("not enough gems", {names::kNoGemsClose});
}

TEST_P(ScreenLayoutTest, TheShopsScreenAndPanelsFitWithTheirButtonsClearOfTheBanner) {
    namespace shop = game::shopnames;
    WriteFirstStartDefaults();
    game::WriteFirstStartMarker(*store);
    ASSERT_TRUE(engine.scenes().LoadNow(game::kShopScene));
    SettleAdverts();
    ExpectReachable("shop",
                    {shop::kBactomenu, shop::kColorbtn, shop::kHatbtn, shop::kSkinsbtn, shop::kGembtn});
    // The close button must come first in `buttons`, because the loop below taps the first entry
    // to leave the panel.
    struct Panel {
        const char* open;
        // An initializer_list does not own its elements. Brace-initialising `panels` in place
        // keeps them alive as long as the array; a list copied out of it would dangle afterwards.
        std::initializer_list<const char*> buttons;
    };
    const Panel panels[] = {
        {shop::kColorbtn, {shop::kColormenukapa, "mavi1", "beyaz", "siyah"}},
        {shop::kHatbtn,
         {shop::kHatmenukapa, shop::kNoneHattiklandi, game::catalogue::kHatButtons.front(),
          game::catalogue::kHatButtons.back()}},
        {shop::kSkinsbtn, {shop::kSkinsmenuKAPAMA, shop::kNoneSkin, game::catalogue::kSkinButtons.back()}},
        {shop::kGembtn, {shop::kGembuykapa, shop::kShowRewardedAd}},
    };
    for (const Panel& panel : panels) {
        // Panels are visited one at a time, each closed before the next is opened from the shop's
        // own buttons.
        Tap(panel.open);
        Step();
        ExpectReachable(panel.open, panel.buttons);
        Tap(*panel.buttons.begin());  // closes it
        Step();
    }
}

// The first three shapes share the ratio 0.5625 and differ only in size; the others vary the
// ratio, from 0.4 (400x1000) to about 2.37 (2560x1080).
INSTANTIATE_TEST_SUITE_P(WindowShapes, ScreenLayoutTest,
                         ::testing::Values(Shape{540, 960}, Shape{360, 640}, Shape{720, 1280},
                                           Shape{400, 1000}, Shape{1280, 720}, Shape{1920, 1080},
                                           Shape{800, 600}, Shape{1024, 1024}, Shape{2560, 1080},
                                           Shape{3840, 2160}),
                         [](const ::testing::TestParamInfo<Shape>& param) {
                             // GoogleTest wants unique names made of letters, digits and
                             // underscores, hence "540x960"; listing a shape twice would clash.
                             return std::to_string(param.param.width) + "x" +
                                    std::to_string(param.param.height);
                         });

}  // namespace
}  // namespace glumo
