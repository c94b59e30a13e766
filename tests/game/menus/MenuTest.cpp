// The main menu "ANAMENU" as built for the game: first start, rating prompt, the play button's
// loading bar into a run, and the menu music across scene changes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/AudioClip.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/Image.hpp"
#include "game/common/ShopCatalogue.hpp"
#include "game/services/LinkSettings.hpp"
#include "game/services/Share.hpp"
#include "game/services/bannerAD.hpp"
#include "tests/support/DiskImage.hpp"
#include "tests/support/FaultVfs.hpp"
#include "tests/support/FieldChecks.hpp"
#include "tests/support/MenuSceneFixture.hpp"

namespace glumo::game {
namespace {

namespace mn = menunames;
using testing::MenuSceneFixture;

// Whether the store holds exactly the first-start value of every key the first start writes.
void ExpectFirstStartDefaults(const SettingsStore& store) {
    for (const SaveKey& key : AllSaveKeys()) {
        if (key.firstStart == FirstStart::NotWritten) {
            EXPECT_FALSE(store.HasKey(key.name)) << key.name;
            continue;
        }
        ASSERT_TRUE(store.values().contains(key.name)) << key.name;
        EXPECT_EQ(store.values().find(key.name)->second,
                  std::visit([](const auto& v) { return SettingsStore::Value(v); }, key.firstStartValue))
            << key.name;
    }
}

TEST(ANAMENU, AFreshInstallationGetsEveryDefaultOnceAndNeverAgain) {
    MenuSceneFixture f;
    f.LoadMenu();
    ExpectFirstStartDefaults(*f.store);
    EXPECT_EQ(f.store->Get(keys::kIlk), values::kIki);
    EXPECT_EQ(SettingsStore::Open(f.dir.path(), f.log)->Get(keys::kGem), 0) << "saved to the file";

    f.store->Set(keys::kGem, 77);
    f.store->Set(keys::kMusic, values::kOff);
    f.LoadMenu();
    EXPECT_EQ(f.store->Get(keys::kGem), 77);
    EXPECT_EQ(f.store->Get(keys::kMusic), values::kOff);
}

// A save with progress but no readable marker: one made by a run before the menu ever ran
// (`--scene OYUN`), or a marker of the wrong type. The menu writes only what is missing.
TEST(ANAMENU, AFirstStartOnASaveWithProgressNeverReplacesAValue) {
    struct Case {
        const char* what;
        bool wrongMarker;
    };
    for (const Case c :
         {Case{"a save made before the menu ran", false}, Case{"a marker of the wrong type", true}}) {
        SCOPED_TRACE(c.what);
        MenuSceneFixture f;
        f.store->Set(keys::kGem, 4321);
        f.store->Set(keys::kHighScore, 987.5f);
        f.store->Set(keys::OwnershipKey(Hats()[1]), 1);
        f.store->Set(keys::kHat, Hats()[1]);
        f.store->Set(keys::kMusic, values::kOff);
        if (c.wrongMarker) f.store->SetInt(keys::kIlk.name(), 2);
        f.log.Clear();
        f.LoadMenu();
        EXPECT_EQ(f.store->Get(keys::kGem), 4321);
        EXPECT_EQ(f.store->Get(keys::kHighScore), 987.5f);
        EXPECT_EQ(f.store->Get(keys::OwnershipKey(Hats()[1])), 1);
        EXPECT_EQ(f.store->Get(keys::kHat), Hats()[1]);
        EXPECT_EQ(f.store->Get(keys::kMusic), values::kOff);
        EXPECT_EQ(f.store->Get(keys::kRenk), values::kDefaultColour) << "a missing key gets its default";
        EXPECT_EQ(f.store->Get(keys::kMustVote), values::kIlk);
        EXPECT_EQ(f.store->Get(keys::kIlk), values::kIki) << "the marker is written";
        EXPECT_EQ(f.log.Count("the first-start marker \"ilk\" holds a value that is not text"),
                  c.wrongMarker ? 1u : 0u);
        const testing::DiskImage image = testing::DiskImage::Of(f.dir.path());
        EXPECT_EQ(image.values.at(keys::kGem.name()), SettingsStore::Value(4321)) << "the file keeps it too";
        EXPECT_EQ(image.values.at(keys::kIlk.name()), SettingsStore::Value(std::string(values::kIki)));
        // The next start finds the marker and changes nothing.
        f.store->Set(keys::kGem, 4000);
        f.LoadMenu();
        EXPECT_EQ(f.store->Get(keys::kGem), 4000);
    }
}

TEST(ANAMENU, EveryReferenceOfTheMenusComponentsIsSet) {
    MenuSceneFixture f;
    f.LoadMenu();
    testing::ExpectEveryReferenceSet<ANAMENU>(f.engine.scene(), "ANAMENU");
    testing::ExpectEveryReferenceSet<MarketAc>(f.engine.scene(), "MarketAc");
    testing::ExpectEveryReferenceSet<MusicACIKMI>(f.engine.scene(), "MusicACIKMI");
    testing::ExpectEveryReferenceSet<Share>(f.engine.scene(), "Share");
}

// The menu's first start with the disk giving out at each of its writes in turn, as if the game
// died there: the file holds no default and no marker, or every default with the marker.
TEST(ANAMENU, AFirstStartCutShortAtAnyWriteLeavesNothingOrEverything) {
    testing::FaultVfs disk;
    int writes = 0;
    {
        MenuSceneFixture f({.vfs = disk.name()});
        disk.ResetCounts();
        f.LoadMenu();
        writes = disk.count(testing::FaultVfs::Op::Write);
    }
    ASSERT_GT(writes, 0);
    for (int n = 1; n <= writes; ++n) {
        SCOPED_TRACE(n);
        MenuSceneFixture f({.vfs = disk.name()});
        disk.FailFrom(testing::FaultVfs::Op::Write, n);
        f.LoadMenu();
        const auto image = testing::DiskImage::Of(f.dir.path());
        disk.Heal();
        ASSERT_TRUE(image.intact);
        const bool marker = image.values.contains(keys::kIlk.name());
        for (const std::string& key :
             {keys::kMustVote.name(), keys::kRenk.name(), keys::kHat.name(), keys::kGem.name()}) {
            EXPECT_EQ(image.values.contains(key), marker) << key;
        }
    }
}

// The prompt gates both buttons of a fresh installation: it shows, and nothing else happens.
TEST(ANAMENU, TheRatingPromptHoldsBackTheFirstPlayAndTheFirstShopPress) {
    for (const char* button : {mn::kBtn, mn::kMarketbtn}) {
        MenuSceneFixture f;
        f.LoadMenu();
        f.SettleAdverts();
        ASSERT_NE(f.menu().b->bannerView, nullptr);
        f.Tap(button);
        f.Step(10);
        EXPECT_TRUE(f.Shown(mn::kMustvote)) << button;
        EXPECT_NE(f.menu().b->bannerView, nullptr) << button;
        EXPECT_FALSE(f.click().isPlaying()) << button;
        EXPECT_TRUE(f.Shown(mn::kBtn) && f.Shown(mn::kMarketbtn) && !f.Shown(mn::kYukle)) << button;
        EXPECT_FALSE(f.menu().tiklandı || f.market().tiklandı) << button;
        EXPECT_TRUE(f.opened.empty());
    }
}

TEST(ANAMENU, ThePromptsButtonOpensTheStorePageOnceAndLetsPlayThrough) {
    MenuSceneFixture f;
    f.LoadMenu();
    f.Tap(mn::kBtn);
    f.Step();
    f.Tap(mn::kMustvotetiklandi);
    f.Step();
    EXPECT_FALSE(f.Shown(mn::kMustvote));
    EXPECT_EQ(f.store->Get(keys::kMustVote), values::kIki);
    EXPECT_EQ(f.opened, std::vector<std::string>{LinkSettings::kStorePageUrl});
    f.Tap(mn::kBtn);
    EXPECT_TRUE(f.RunUntilScene(kRunScene));
}

// After the prompt: banner gone, click by the switch, buttons swapped, four bar steps, the music
// stopped on the third, then the run 0.75 scaled seconds after it.
TEST(ANAMENU, PlayLoadsTheRunThroughFourBarSteps) {
    struct Case {
        const char* music;
        float startFill;
        float endFill;
    };
    for (const Case c : {Case{values::kOn, 0.0f, 0.8f}, Case{values::kOff, 0.2f, 1.0f}}) {
        SCOPED_TRACE(c.music);
        MenuSceneFixture f;
        f.WriteFirstStartDefaults();
        game::WriteFirstStartMarker(*f.store);
        f.store->Set(keys::kMustVote, values::kIki);
        f.store->Set(keys::kMusic, c.music);
        f.LoadMenu();
        f.SettleAdverts();
        MarketAc::x = 1;  // whatever it was before, a run sets it to 0
        AudioSource& music = f.music();
        ASSERT_EQ(music.isPlaying(), std::string(c.music) == values::kOn);
        f.menu().load->SetFillAmount(c.startFill);

        f.Tap(mn::kBtn);
        EXPECT_EQ(f.menu().b->bannerView, nullptr);
        EXPECT_EQ(f.click().isPlaying(), std::string(c.music) == values::kOn);
        EXPECT_FALSE(f.Shown(mn::kBtn) || f.Shown(mn::kMarketbtn));
        EXPECT_TRUE(f.Shown(mn::kYukle));
        EXPECT_EQ(f.menu().a, 0);

        // One fixed step a frame: the bar grows a fifth each, the music stops on the third.
        std::vector<float> fills;
        for (int step = 1; step <= 5; ++step) {
            f.Step();
            fills.push_back(f.menu().load->fillAmount());
            if (step == 2 && std::string(c.music) == values::kOn) {
                EXPECT_TRUE(music.isPlaying());
            }
            if (step == 3) {
                EXPECT_FALSE(music.isPlaying());
            }
        }
        EXPECT_EQ(f.menu().a, 4);
        EXPECT_NEAR(fills[3], c.endFill, 1e-5f);
        EXPECT_EQ(fills[4], fills[3]) << "four steps, no more";
        EXPECT_TRUE(f.menu().beklemeBasladi);

        // The third step was two frames ago: the wait ends 0.75 s after it.
        f.RunFor(0.75 - 3.0 / 60.0 - 0.005);
        EXPECT_EQ(f.engine.scenes().activeSceneName(), kMenuScene);
        f.Step(2);
        EXPECT_EQ(f.engine.scenes().activeSceneName(), kRunScene);
        EXPECT_EQ(MarketAc::x, 0);
    }
}

TEST(ANAMENU, TheShopButtonLoadsTheShopAndLeavesTheMusicPlaying) {
    MenuSceneFixture f;
    f.WriteFirstStartDefaults();
    game::WriteFirstStartMarker(*f.store);
    f.store->Set(keys::kMustVote, values::kIki);
    f.LoadMenu();
    f.Tap(mn::kMarketbtn);
    EXPECT_TRUE(f.Shown(mn::kYukle));
    EXPECT_TRUE(f.RunUntilScene(kShopScene));
    EXPECT_EQ(MarketAc::x, 1);
    EXPECT_TRUE(f.music().isPlaying());
    EXPECT_EQ(f.soundRoots().size(), 1u);
}

// The menu music object survives every load; after a run it is taken up again rather than
// another one made, so however often the player goes round, one object plays one music.
TEST(MarketAc, RoundTripsThroughTheRunLeaveOneMenuMusicPlaying) {
    MenuSceneFixture f;
    f.WriteFirstStartDefaults();
    game::WriteFirstStartMarker(*f.store);
    f.store->Set(keys::kMustVote, values::kIki);
    f.LoadMenu();
    for (int trip = 0; trip < 60; ++trip) {
        f.menu().oynatıkla();
        ASSERT_TRUE(f.RunUntilScene(kRunScene)) << trip;
        ASSERT_FALSE(f.music().isPlaying()) << trip;
        ASSERT_TRUE(f.engine.scenes().LoadNow(kMenuScene));
        f.Step();
        ASSERT_EQ(f.soundRoots().size(), 1u) << trip;
        ASSERT_TRUE(f.music().isPlaying()) << trip;
    }
    EXPECT_EQ(f.Errors(), 0u);
}

// To the shop and back, again and again: the music plays on throughout, never restarted, and
// one menu music object carries it.
TEST(MarketAc, ShopRoundTripsKeepTheMenuMusicPlayingWithoutARestart) {
    MenuSceneFixture f;
    f.WriteFirstStartDefaults();
    game::WriteFirstStartMarker(*f.store);
    f.store->Set(keys::kMustVote, values::kIki);
    f.LoadMenu();
    // Where an unbroken loop must be now, from where it was at the start.
    const double length = f.music().clip()->length();
    const double startPosition = f.music().time();
    const double startClock = f.platform.clock().Now();
    const auto unbroken = [&] {
        return std::fmod(startPosition + f.platform.clock().Now() - startClock, length);
    };
    for (int trip = 0; trip < 5; ++trip) {
        SCOPED_TRACE(trip);
        f.Tap(mn::kMarketbtn);
        ASSERT_TRUE(f.RunUntilScene(kShopScene));
        EXPECT_EQ(MarketAc::x, 1);
        f.RunFor(0.5);
        ASSERT_TRUE(f.music().isPlaying());
        EXPECT_NEAR(f.music().time(), unbroken(), 1e-6) << "not restarted on the way in";

        f.Tap("bactomenu");
        ASSERT_TRUE(f.RunUntilScene(kMenuScene));
        f.Step();
        EXPECT_EQ(MarketAc::x, 1);
        EXPECT_TRUE(f.music().isPlaying());
        EXPECT_NEAR(f.music().time(), unbroken(), 1e-6) << "not restarted on the way back";
        EXPECT_EQ(f.soundRoots().size(), 1u);
    }
    EXPECT_EQ(f.Errors(), 0u);
}

TEST(FrameRateManager, QuittingTheApplicationForgetsTheShop) {
    MenuSceneFixture f;
    f.LoadMenu();
    MarketAc::x = 1;
    f.engine.Shutdown();
    EXPECT_EQ(MarketAc::x, 0);
}

}  // namespace
}  // namespace glumo::game
