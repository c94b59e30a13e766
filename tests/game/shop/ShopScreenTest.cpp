// The shop's screen on the real "Market": the start brings it in line with the save, the panels
// switch, the information timer hides its object, every item button carries its name and stands
// under its frame position, and the back button leaves for the menu.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/sdk/BannerView.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "game/menus/BactoMEnu.hpp"
#include "game/presentation/CircularProgressBar.hpp"
#include "game/presentation/ClassicProgressBar.hpp"
#include "game/services/bannerAD.hpp"
#include "game/shop/Buyinfosayac.hpp"
#include "game/shop/GEMiMarketeYukle.hpp"
#include "game/shop/HaTBUY.hpp"
#include "game/shop/MenuleriAcma.hpp"
#include "game/shop/RenkSatinal.hpp"
#include "game/shop/RenkSeC.hpp"
#include "game/shop/ShopFrames.hpp"
#include "game/shop/SkinsPANELkontrol.hpp"
#include "game/shop/onKekle.hpp"
#include "game/shop/rewardADmarket.hpp"
#include "game/shop/satinalkapat.hpp"
#include "tests/support/FieldChecks.hpp"
#include "tests/support/ShopSceneFixture.hpp"

namespace glumo::game {
namespace {

namespace sn = shopnames;

// Checks the shop scene as a whole: what the start derives from the save, how the panels take
// turns with the main screen, and whether the buttons, tags and frames in the scene agree with the
// catalogue. Tests write the save first and load the shop afterwards, since the start reads the
// flags, the choices and the gems. Where a test loads the shop more than once, it looks its
// objects up again after the load. The two accessors reach the components that hold the price
// tags.
struct ShopScreenTest : ::testing::Test, testing::ShopSceneFixture {
    RenkSatinal& colours() { return Get<RenkSatinal>(sn::kSAtinal); }
    HaTBUY& hats() { return Get<HaTBUY>(sn::kBuypanel); }
};

TEST_F(ShopScreenTest, TheFirstStartDefaultsHideNoTagAndPutTheFramesOnTheDefaults) {
    WriteFirstStartDefaults();
    LoadShop();
    // Starts at 1 because the first colour is not for sale and has no price tag to check.
    for (std::size_t i = 1; i < Colours().size(); ++i) EXPECT_TRUE(colours().PriceTag(i)->activeSelf()) << i;
    // PriceTags hands out pointers to the component's own reference fields, hence the double
    // dereference; a field left null would crash here.
    for (GameObject** tag : hats().PriceTags()) EXPECT_TRUE((*tag)->activeSelf()) << (*tag)->name();
    // The positions are written out as numbers, so a wrong entry in the catalogue cannot agree
    // with itself.
    EXPECT_EQ(Anchored(sn::kKenarlik), glm::vec2(-62.29659f, 121.6f));
    EXPECT_EQ(Anchored(sn::kHatkenarlik), glm::vec2(42.8f, 144.3f));
    EXPECT_EQ(GemCounter(), "0");
    EXPECT_TRUE(Shown(sn::kColorbtn));
    EXPECT_FALSE(Shown(sn::kColorPanel));
}

TEST_F(ShopScreenTest, EveryReferenceOfTheShopsComponentsIsSet) {
    WriteFirstStartDefaults();
    LoadShop();
    const Scene& scene = engine.scene();
    // A reference left unset in the scene would otherwise show up only when some tap happens to
    // use it.
    testing::ExpectEveryReferenceSet<onKekle>(scene, "onKekle");
    testing::ExpectEveryReferenceSet<RenkSeC>(scene, "RenkSeC");
    testing::ExpectEveryReferenceSet<RenkSatinal>(scene, "RenkSatinal");
    testing::ExpectEveryReferenceSet<HaTBUY>(scene, "HaTBUY");
    testing::ExpectEveryReferenceSet<SkinsPANELkontrol>(scene, "SkinsPANELkontrol");
    testing::ExpectEveryReferenceSet<GEMiMarketeYukle>(scene, "GEMiMarketeYukle");
    testing::ExpectEveryReferenceSet<MenuleriAcma>(scene, "MenuleriAcma");
    testing::ExpectEveryReferenceSet<satinalkapat>(scene, "satinalkapat");
    testing::ExpectEveryReferenceSet<Buyinfosayac>(scene, "Buyinfosayac");
    testing::ExpectEveryReferenceSet<BactoMEnu>(scene, "BactoMEnu");
    testing::ExpectEveryReferenceSet<rewardADmarket>(scene, "rewardADmarket");
    testing::ExpectEveryReferenceSet<CircularProgressBar>(scene, "CircularProgressBar");
    testing::ExpectEveryReferenceSet<ClassicProgressBar>(scene, "ClassicProgressBar");
}

TEST_F(ShopScreenTest, TheStartReadsEachFlagByItsOwnRule) {
    WriteFirstStartDefaults();
    // Flags go in after the defaults, which would otherwise overwrite them, and before the load
    // that reads them. A colour is owned at exactly 0 and a hat at exactly 1, so a 2 means for
    // sale under both rules.
    store->SetInt("mavi4durum", 0);     // owned
    store->SetInt("kirmizi1durum", 2);  // not 0: still for sale
    store->SetInt("angeldurum", 1);     // owned
    store->SetInt("cicekdurum", 2);     // not exactly 1: still for sale
    store->Set(keys::kHat, "lufi");
    store->Set(keys::kRenk, "siyah");
    // A negative count is shown as it stands and is not raised to 0.
    store->Set(keys::kGem, -40);
    LoadShop();
    // Tag numbers do not follow the item names: m3st belongs to mavi4, while k1st belongs to
    // kirmizi1.
    EXPECT_FALSE(Object("m3st").activeSelf());
    EXPECT_TRUE(Object("k1st").activeSelf());
    EXPECT_FALSE(Object("h1dolar").activeSelf());
    EXPECT_TRUE(Object("h2dolar").activeSelf());
    EXPECT_EQ(Anchored(sn::kHatkenarlik), glm::vec2(42.89999f, -294.3f));
    EXPECT_EQ(Anchored(sn::kKenarlik), glm::vec2(29.5f, -96.89999f));
    EXPECT_EQ(GemCounter(), "-40");
    // The start keeps the flags as read, so the 2 stays a 2 and is not turned into a yes or no.
    const auto& start = Get<GEMiMarketeYukle>(sn::kShopStart);
    EXPECT_EQ(start.angeld, 1);
    EXPECT_EQ(start.cicekd, 2);
    EXPECT_EQ(start.hat, "lufi");
}

TEST_F(ShopScreenTest, WithoutFlagsEveryColourIsOwnedAndUnknownChoicesLeaveTheFramesWhereTheyStand) {
    store->Set(keys::kRenk, "plaid");
    store->Set(keys::kHat, "beret");
    LoadShop();
    // A missing flag counts as 0, which for a colour means owned, so the tags are hidden.
    for (std::size_t i = 1; i < Colours().size(); ++i) EXPECT_FALSE(colours().PriceTag(i)->activeSelf()) << i;
    // Neither saved name is in the catalogue, so the frames stay where the scene itself places
    // them: on the first colour and on no hat.
    EXPECT_EQ(Anchored(sn::kKenarlik), catalogue::kColourFrames[0]);
    EXPECT_EQ(Anchored(sn::kHatkenarlik), catalogue::kNoHatFrame);

    // The no-hat button writes the word, not an empty string, and touches no tag.
    ASSERT_TRUE(Tap(sn::kHatbtn));
    // Some hat has to be saved first, or the check for "none" could not tell a write from no
    // write.
    store->Set(keys::kHat, "noel");
    ASSERT_TRUE(Tap(sn::kNoneHattiklandi));
    EXPECT_EQ(store->Get(keys::kHat), "none");
    EXPECT_EQ(Anchored(sn::kHatkenarlik), glm::vec2(42.8f, 144.3f));
}

TEST_F(ShopScreenTest, EachPanelOpensInPlaceOfTheMainScreenAndClosesBackToIt) {
    struct Case {
        const char* open;
        const char* close;
        const char* panel;
    };
    const Case cases[] = {
        {sn::kColorbtn, sn::kColormenukapa, sn::kColorPanel},
        {sn::kGembtn, sn::kGembuykapa, sn::kGempanel},
        {sn::kHatbtn, sn::kHatmenukapa, sn::kHatpanel},
        {sn::kSkinsbtn, sn::kSkinsmenuKAPAMA, sn::kSkinspanel},
    };
    // These five hide together whichever panel opens and come back together when it closes.
    const char* mainScreen[] = {sn::kColorbtn, sn::kGembtn, sn::kHatbtn, sn::kSkinsbtn, sn::kBactomenu};
    for (const char* music : {values::kOn, values::kOff}) {
        WriteFirstStartDefaults();
        store->Set(keys::kMusic, music);
        LoadShop();
        // Looked up after each load, because the second pass loads the scene again and a reference
        // from the first would be stale.
        AudioSource& click = Get<AudioSource>(sn::kTiklamaSFX);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.panel) + " with the sound " + music);
            ASSERT_TRUE(Tap(c.open));
            EXPECT_TRUE(Shown(c.panel));
            for (const char* button : mainScreen) EXPECT_FALSE(Shown(button)) << button;
            // The std::string makes this compare the text; two const char pointers would compare
            // addresses.
            EXPECT_EQ(click.isPlaying(), std::string(music) == values::kOn);
            // Stopped by hand so that a click still playing from this tap cannot pass for the
            // sound of the next one.
            click.Stop();
            ASSERT_TRUE(Tap(c.close));
            EXPECT_FALSE(Shown(c.panel));
            for (const char* button : mainScreen) EXPECT_TRUE(Shown(button)) << button;
            EXPECT_EQ(click.isPlaying(), std::string(music) == values::kOn);
            click.Stop();
        }
    }
}

TEST_F(ShopScreenTest, TheInformationObjectHidesOnItsFortiethFixedStepAndANewShowingCountsAgain) {
    LoadShop();
    auto& timer = Get<Buyinfosayac>(sn::kPurchaseTimer);
    GameObject& info = *timer.buyinfo;
    // The timer watches the very object that a purchase shows, so this test also covers how long
    // the purchase effect stays up.
    ASSERT_EQ(&info, &Object(sn::kSatinalindiVFX));
    const auto steps = [this](int n) {
        for (int i = 0; i < n; ++i) Step();  // one fixed step per 1/60 s frame
    };
    info.SetActive(true);
    // The counter rises by one per step while the object is shown: 39 after 39 steps. The 40th
    // step hides the object and sets the counter back to 0, which makes about 0.67 s at 60 steps a
    // second.
    steps(39);
    EXPECT_TRUE(info.activeSelf());
    EXPECT_EQ(timer.i, 39);
    steps(1);
    EXPECT_FALSE(info.activeSelf());
    EXPECT_EQ(timer.i, 0);

    info.SetActive(true);
    steps(10);
    info.SetActive(false);  // hidden by something else
    // The timer notices the hiding on its next step and drops its count of 10. Without that, the
    // next showing would end after 30 steps instead of 40.
    steps(1);
    EXPECT_EQ(timer.i, 0);
    info.SetActive(true);
    steps(39);
    EXPECT_TRUE(info.activeSelf());
    steps(1);
    EXPECT_FALSE(info.activeSelf());
}

TEST_F(ShopScreenTest, EveryItemButtonIsNamedAsTheCatalogueSaysAndStandsUnderItsFramePosition) {
    WriteFirstStartDefaults();
    LoadShop();
    struct Row {
        const char* button;
        const char* open;
        const char* frame;
        glm::vec2 at;
    };
    std::vector<Row> rows;
    for (std::size_t i = 0; i < Colours().size(); ++i)
        rows.push_back({Colours()[i].name, sn::kColorbtn, sn::kKenarlik, catalogue::kColourFrames[i]});
    // The no-hat and no-skin buttons are not in the item lists, so their rows are added by hand.
    rows.push_back({sn::kNoneHattiklandi, sn::kHatbtn, sn::kHatkenarlik, catalogue::kNoHatFrame});
    for (std::size_t i = 0; i < Hats().size(); ++i)
        rows.push_back({catalogue::kHatButtons[i], sn::kHatbtn, sn::kHatkenarlik, catalogue::HatFrame(i)});
    rows.push_back({sn::kNoneSkin, sn::kSkinsbtn, sn::kSkinKENARlik, catalogue::NoSkinFrame()});
    for (std::size_t i = 0; i < Skins().size(); ++i)
        rows.push_back(
            {catalogue::kSkinButtons[i], sn::kSkinsbtn, sn::kSkinKENARlik, catalogue::SkinFrame(i)});

    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        GameObject& button = Object(row.button);
        ASSERT_NE(button.GetComponent<Button>(), nullptr);
        // A second listener would run the button's action twice for one tap.
        EXPECT_EQ(button.GetComponent<Button>()->listenerCount(), 1u);
        // The frame's parent lays out the catalogue's units: the frame, put on the position, must
        // stand on the button there.
        GameObject& frame = Object(row.frame);
        // Anchored positions are relative to the parent, so the catalogue's numbers fit the button
        // only if both share one.
        ASSERT_EQ(frame.parent(), button.parent());
        Get<RectTransform>(row.frame).SetAnchoredPosition(row.at);
        Step();
        // The frame's world position has to fall inside the button's rectangle; it need not match
        // the button's centre.
        EXPECT_TRUE(
            Get<RectTransform>(row.button).ContainsWorldPoint(glm::vec2(frame.transform().position())));
    }
    // One button of each kind is checked for its picker component.
    EXPECT_NE(Object("cicektbtn").GetComponent<HaTBUY>(), nullptr);
    EXPECT_NE(Object("mor4").GetComponent<RenkSeC>(), nullptr);
    EXPECT_NE(Object("baseballbtn").GetComponent<SkinsPANELkontrol>(), nullptr);
}

TEST_F(ShopScreenTest, TheBackButtonFillsTheBarAtOnceAndLoadsTheMenuThreeQuartersOfASecondLater) {
    WriteFirstStartDefaults();
    LoadShop();
    RunFor(1.0);  // the advertising SDK is up and the banner shows
    // This reference belongs to the shop scene, so it is not used again once the menu has loaded.
    auto& banner = Get<bannerAD>(sn::kBanner);
    ASSERT_NE(banner.bannerView, nullptr);
    // Starts the bar partly filled, so the 1.0 checked below has to come from the tap.
    Get<Image>(sn::kLoad).SetFillAmount(0.3f);
    bool menuLoaded = false;
    // The callback holds a reference to a local variable, so it must not run after this test's
    // body has ended.
    engine.scenes().onLoaded = [&](const std::string& name) { menuLoaded = name == kMenuScene; };
    ASSERT_TRUE(Tap(sn::kBactomenu));
    EXPECT_FALSE(Shown(sn::kBactomenu));
    EXPECT_TRUE(Shown(sn::kLoadobject));
    EXPECT_FLOAT_EQ(Get<Image>(sn::kLoad).fillAmount(), 1.0f);
    EXPECT_TRUE(Get<AudioSource>(sn::kTiklamaSFX).isPlaying());
    EXPECT_EQ(banner.bannerView, nullptr) << "the banner is taken down first";
    // 0.7 s falls just short of the 0.75 s delay, and the further 0.1 s brings it to 0.8 s, just
    // past it.
    RunFor(0.7);
    EXPECT_FALSE(menuLoaded);
    EXPECT_EQ(engine.scenes().activeSceneName(), kShopScene);
    RunFor(0.1);
    EXPECT_TRUE(menuLoaded);
    EXPECT_EQ(engine.scenes().activeSceneName(), kMenuScene);
}

TEST_F(ShopScreenTest, AnItemButtonNamedAsNoItemDoesNothing) {
    WriteFirstStartDefaults();
    store->Set(keys::kGem, 99999);
    // The pickers know their item only by their object's name, matched exactly.
    struct Case {
        const char* button;
        const char* renamed;
        const char* panel;
        const char* buyPanel;
    };
    // The three names miss by a capital letter, a dropped "t" and an added space, one for each
    // kind of picker.
    const Case cases[] = {
        {"mavi2", "Mavi2", sn::kColorbtn, sn::kSAtinal},
        {"cicektbtn", "cicekbtn", sn::kHatbtn, sn::kBuypanel},
        {"orangebtn", "orange btn", sn::kSkinsbtn, sn::kSKinBUYpanel},
    };
    for (const Case& c : cases) {
        // A fresh load in each pass undoes the last renaming and closes the panel it left open.
        LoadShop();
        Object(c.button).SetName(c.renamed);
        ASSERT_TRUE(Tap(c.panel));
        ASSERT_TRUE(Tap(c.renamed));
        EXPECT_FALSE(Shown(c.buyPanel)) << c.renamed;
    }
    // The save still stands as the defaults left it. A tap on a real hat writes this key even when
    // nothing is bought, so a closed buy panel alone would not prove that the tap did nothing.
    EXPECT_EQ(store->Get(keys::kHatDurum), "");
    EXPECT_FALSE(store->Has(keys::kSkinDeger));
    EXPECT_EQ(store->Get(keys::kRenk), "mavi1");
}

}  // namespace
}  // namespace glumo::game
