// What the shop shows beyond its shops on the real "Market": the display ball wears the save and
// tries on the item waiting to be bought, the bars count what is owned, and the stage and deck are
// arranged for the window's shape.
#include <gtest/gtest.h>

#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/Text.hpp"
#include "game/presentation/CircularProgressBar.hpp"
#include "game/presentation/ClassicProgressBar.hpp"
#include "game/scenes/kit/BallPreview.hpp"
#include "game/scenes/shop/ShopCollection.hpp"
#include "game/scenes/shop/ShopLayout.hpp"
#include "tests/support/ShopSceneFixture.hpp"

namespace glumo::game {
namespace {

namespace sn = shopnames;

struct ShopStageTest : ::testing::Test, testing::ShopSceneFixture {
    BallPreview& ball() { return Get<BallPreview>(sn::kPreview); }
};

TEST_F(ShopStageTest, TheBallWearsTheSaveAndTriesOnWhatWaitsToBeBought) {
    WriteFirstStartDefaults();
    store->Set(keys::kGem, 0);
    store->Set(keys::kRenk, "yesil1");
    store->SetInt("yesil1durum", 0);
    store->SetInt("noeldurum", 1);
    store->Set(keys::kHat, "noel");
    LoadShop();
    EXPECT_EQ(ball().colour(), "yesil1");
    EXPECT_EQ(ball().hat(), "noel");
    EXPECT_EQ(ball().skin(), "");

    ASSERT_TRUE(Tap(sn::kColorbtn));
    ASSERT_TRUE(Tap("mor2"));
    Step();
    EXPECT_EQ(ball().colour(), "mor2");
    EXPECT_EQ(
        Object(sn::kSAtinal).FindChild(sn::kBuyCard)->FindChild(sn::kBuyItem)->GetComponent<Text>()->text,
        "plum");
    ASSERT_TRUE(Tap(sn::kSatinalkapa));
    Step();
    EXPECT_EQ(ball().colour(), "yesil1") << "closing the panel takes it off again";
    ASSERT_TRUE(Tap(sn::kColormenukapa));

    ASSERT_TRUE(Tap(sn::kSkinsbtn));
    ASSERT_TRUE(Tap("baseballbtn"));
    Step();
    EXPECT_EQ(ball().skin(), "baseball");
    EXPECT_EQ(ball().hat(), "noel") << "the worn hat, in the skin's fitting";
    EXPECT_FALSE(ball().ball->enabled());
    ASSERT_TRUE(Tap(sn::kSKinBUYpanelKapa));
    Step();
    EXPECT_EQ(ball().skin(), "");
}

TEST_F(ShopStageTest, TheBarsCountWhatIsOwned) {
    WriteFirstStartDefaults();
    store->SetInt("mavi2durum", 0);
    store->SetInt("siyahdurum", 0);
    store->SetInt("angeldurum", 1);
    store->SetInt("cicekdurum", 2);  // not owned
    store->SetInt("orangedurum", 1);
    LoadShop();
    const auto& collection = Get<ShopCollection>(sn::kCollection);
    EXPECT_FLOAT_EQ(collection.collection->m_FillAmount, 5.0f / 36.0f);
    EXPECT_EQ(collection.collectionCount->text, "5/36");
    EXPECT_FLOAT_EQ(collection.kinds[0]->m_FillAmount, 3.0f / 26.0f);
    EXPECT_FLOAT_EQ(collection.kinds[1]->m_FillAmount, 1.0f / 7.0f);
    EXPECT_FLOAT_EQ(collection.kinds[2]->m_FillAmount, 1.0f / 3.0f);
    EXPECT_EQ(collection.kindCounts[1]->text, "1 / 7");
    // The arc and the straight bars are built from their templates.
    EXPECT_EQ(collection.collection->m_ProgressToFill.size(), 5u);
    for (const ClassicProgressBar* bar : collection.kinds) EXPECT_EQ(bar->m_ProgressToFill.size(), 5u);
}

TEST_F(ShopStageTest, TheStageStandsOverTheDeckInPortraitAndBesideItInLandscape) {
    LoadShop();
    auto& layout = Get<ShopLayout>(sn::kLayout);
    const auto& stage = Get<RectTransform>(sn::kStage);
    const auto& deck = Get<RectTransform>(sn::kDeck);
    layout.Arrange({1080.0f, 1920.0f});
    EXPECT_FALSE(layout.landscape());
    EXPECT_GT(stage.anchoredPosition().y, deck.anchoredPosition().y);
    EXPECT_FLOAT_EQ(deck.transform().localScale.x, 1.0f);
    layout.Arrange({1920.0f, 1080.0f});
    EXPECT_TRUE(layout.landscape());
    EXPECT_LT(stage.anchoredPosition().x, deck.anchoredPosition().x);
    EXPECT_LT(deck.transform().localScale.x, 1.0f) << "the deck shrinks to fit the lower window";
    // Never bigger than it is laid out for, whatever the window.
    layout.Arrange({4000.0f, 4000.0f});
    EXPECT_FLOAT_EQ(deck.transform().localScale.x, 1.0f);
}

}  // namespace
}  // namespace glumo::game
