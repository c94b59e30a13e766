// The run controller in the run scene its own builder makes, the ball held still: the saved hat
// and skin, the themes, the road's leapfrog, a death and both continues. Contacts come from real
// trigger boxes in the physics step.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/common/SaveKeys.hpp"
#include "game/common/ShopCatalogue.hpp"
#include "game/common/Tags.hpp"
#include "game/run/Karakter.hpp"
#include "game/run/Paused.hpp"
#include "game/run/SONSUZYOL.hpp"
#include "game/run/Score.hpp"
#include "game/run/ScoreXhizlanma.hpp"
#include "game/run/enemySpawn.hpp"
#include "game/run/karakterani.hpp"
#include "game/run/musicCHECK.hpp"
#include "tests/support/EngineFixture.hpp"
#include "tests/support/RunPartsFixture.hpp"

namespace glumo::game {
namespace {

// The largest 32-bit signed value, 2147483647, where both the gem balance and the continue price
// are expected to stop.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Reads each object's own active flag, so a hidden parent does not matter, and returns a set so
// the order of the list does not either. The pointers must not be null.
std::set<std::string> ActiveNames(const std::vector<GameObject*>& objects) {
    std::set<std::string> names;
    for (const GameObject* o : objects) {
        if (o->activeSelf()) names.insert(o->name());
    }
    return names;
}

// The label is compared as a whole, so the space before the line break counts.
std::string PriceText(std::int32_t price) {
    return std::to_string(price) + " gem \ncontinue";
}

// The real run scene, from its own builder, with the ball held where it is: it floats, and the
// speed levels do not carry it along the road, so nothing of the field reaches it and every
// contact comes from the toucher, a trigger box put on the ball to make one.
struct RunScene : testing::RunPartsFixture {
    // These pointers are null until Build has copied them from the fixture's parts, so a test must
    // call Build before it uses them.
    SONSUZYOL* run = nullptr;
    Karakter* k = nullptr;
    Score* score = nullptr;
    ScoreXhizlanma* speed = nullptr;
    GameObject* ball = nullptr;
    GameObject* toucher = nullptr;
    GameObject* bittiscreen = nullptr;
    GameObject* errorPanel = nullptr;
    GameObject* respawnad = nullptr;
    GameObject* resapwncoin = nullptr;
    GameObject* waitobj = nullptr;
    Text* priceText = nullptr;
    MeshRenderer* dare = nullptr;
    std::shared_ptr<Material> sky;

    // `before` changes the scene further before any hook runs.
    void Build(const std::function<void(RunSceneParts&)>& before = {}) {
        // The rig's own changes come first and `before` last, so a test can override them.
        BuildRun([this, before](Scene& scene, RunSceneParts& p) {
            p.body->SetUseGravity(false);
            p.speed->SetEnabled(false);
            toucher = &scene.CreateObject("toucher");
            toucher->AddComponent<BoxCollider>()->isTrigger = true;
            // Hidden from the start, so no contact happens until Touch switches it on.
            toucher->SetActive(false);
            if (before) before(p);
        });
        run = parts.run;
        k = parts.karakter;
        score = parts.score;
        speed = parts.speed;
        ball = parts.karkter;
        bittiscreen = parts.bittiscreen;
        errorPanel = parts.noGemsPanel;
        respawnad = &parts.advertOffer->gameObject();
        resapwncoin = &parts.gemOffer->gameObject();
        waitobj = parts.waitobj;
        priceText = parts.respawncointxt->GetComponent<Text>();
        dare = parts.ballRenderer;
        sky = parts.sky;
    }

    // One contact between the ball and a trigger carrying the tag, through the physics step.
    void Touch(const char* tag) {
        // The tag and position are set while the box is still inactive, so the physics step that
        // finds the contact already sees the right tag. The second step, with the box off again,
        // lets the contact end, so the next Touch counts as a new one. Each call therefore costs
        // two frames, which the timer checks must allow for.
        toucher->SetTag(tag);
        toucher->transform().SetPosition(ball->transform().position());
        toucher->SetActive(true);
        Step();
        toucher->SetActive(false);
        Step();
    }
    // Long enough for the whole continue countdown: the tests expect `dead` to be cleared once it
    // returns.
    void WaitForCountdown() { RunFor(4.5); }
};

// Builds the scene with music on and runs one frame, so a test body starts after the controller's
// start. Tests that need other saved values, or changes before the first hook, make a plain
// RunScene instead.
struct SONSUZYOLTest : ::testing::Test, RunScene {
    void SetUp() override {
        // Stored before the scene is built, so it is in place for anything that reads it at start;
        // the death and refusal sounds are expected to play in this fixture.
        store->Set(keys::kMusic, values::kOn);
        Build();
        Step();
    }
};

// Each row saves a hat and a skin, builds a fresh scene and compares which objects are active. For
// "cicek" with "pumpkin" no plain hat shows, the pumpkin skin is on, only "cicek" stays active in
// the pumpkin set and the ball's own renderer is off.
TEST(SONSUZYOLDressingTest, ShowsTheSavedHatAndSkin) {
    struct Case {
        const char* hat;   // nullptr: key absent
        const char* skin;  // nullptr: key absent
        // Expected active objects in run->hats. Empty as soon as a skin matches, because the hat
        // then comes from the set fitted to that skin.
        std::set<std::string> plainHats;
        std::set<std::string> skins;
        int fittedSet;  // 0 pumpkin, 1 orange, 2 baseball, -1 none
        std::set<std::string> fittedHats;
        // Whether the ball's own renderer stays on, which it does only when no skin matches.
        bool dare;
    };
    // What an untouched fitted set looks like, since the build step below switches every fitted
    // hat on.
    const std::set<std::string> all(Hats().begin(), Hats().end());
    const Case cases[] = {
        {"angel", "", {"angel"}, {}, -1, {}, true},
        {"cicek", "pumpkin", {}, {"pumpkin"}, 0, {"cicek"}, false},
        {"noel", "orange", {}, {"orange"}, 1, {"noel"}, false},
        {"lufi", "baseball", {}, {"baseball"}, 2, {"lufi"}, false},
        {"none", "orange", {}, {"orange"}, 1, {}, false},
        {"angel", "Pumpkin", {"angel"}, {}, -1, {}, true},  // letter case counts
        {nullptr, nullptr, {}, {}, -1, {}, true},
        {"Angel", "", {}, {}, -1, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hat ? c.hat : "(absent)") + " / " + (c.skin ? c.skin : "(absent)"));
        RunScene r;
        if (c.hat != nullptr) r.store->Set(keys::kHat, c.hat);
        if (c.skin != nullptr) r.store->Set(keys::kSkin, c.skin);
        // The scene makes every hat hidden; with the fitted ones shown, a set the controller
        // leaves alone shows that it was left.
        r.Build([](RunSceneParts& p) {
            for (const auto* set : {&p.pumpkinHats, &p.orangeHats, &p.baseballHats}) {
                for (GameObject* hat : *set) hat->SetActive(true);
            }
        });
        r.Step();
        EXPECT_EQ(ActiveNames(r.run->hats), c.plainHats);
        EXPECT_EQ(ActiveNames(r.run->skins), c.skins);
        // The order must match the numbering of `fittedSet`. The second entry, oskins, holds the
        // hats for the orange skin, not skins.
        const std::array<const std::vector<GameObject*>*, 3> fitted{&r.run->phats, &r.run->oskins,
                                                                    &r.run->bhat};
        for (int i = 0; i < 3; ++i) {
            // The other skins' hat sets are left as they were.
            EXPECT_EQ(ActiveNames(*fitted[static_cast<std::size_t>(i)]),
                      i == c.fittedSet ? c.fittedHats : all)
                << "fitted set " << i;
        }
        EXPECT_EQ(r.dare->enabled(), c.dare);
    }
}

TEST(SONSUZYOLStartTest, StartsOnGrassFogAndSky) {
    RunScene r;
    // The builder sets grass too: from hell's fog and sky, only the controller's start brings it.
    r.Build([&r](RunSceneParts& p) {
        r.engine.render().settings().fogColor = kThemes[3].fog;
        p.sky->SetColor(RenderSettings::kSkyTint, kThemes[3].skyTint);
    });
    r.Step();
    EXPECT_EQ(r.engine.render().settings().fogColor, kThemes[0].fog);
    // The fog is already right after the first frame, but the sky is given a little time to reach
    // its tint.
    r.RunFor(0.2);
    EXPECT_EQ(r.sky->GetColor(RenderSettings::kSkyTint), kThemes[0].skyTint);
    EXPECT_EQ(r.run->yol1, r.run->cimenyol1);
    EXPECT_EQ(r.run->yol2, r.run->cimenyol2);
    EXPECT_EQ(r.run->ilk, 0);
}

// Forces a theme draw in every frame by putting the timer at its limit, and collects the results
// for each starting theme.
TEST_F(SONSUZYOLTest, ThemeChangesNeverToTheCurrentTheme) {
    struct Case {
        std::int32_t from;
        std::set<std::int32_t> allowed;
    };
    const Case cases[] = {
        {0, {1, 2, 3, 4}}, {1, {0, 2, 3, 4}}, {2, {0, 1, 3, 4}}, {3, {0, 1, 2, 4}}, {4, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        std::set<std::int32_t> seen;
        // Enough draws to make a missing theme practically impossible: if the four are equally
        // likely, the chance that a given one never comes up is (3/4)^200, below one in 10^20.
        for (int draw = 0; draw < 200; ++draw) {
            run->Tema = c.from;
            run->zaman = 10.0f;
            Step();
            seen.insert(run->Tema);
            // Exactly zero shows that the draw happened in this frame and restarted the timer.
            ASSERT_EQ(run->zaman, 0.0f);
        }
        // Every other theme comes up, and never the current one.
        EXPECT_EQ(seen, c.allowed) << "from " << c.from;
    }
    // The values just outside the range 0 to 4. There the timer neither restarts nor counts on, so
    // it still reads exactly 10 after three frames.
    for (const std::int32_t outside : {-1, 5}) {
        run->Tema = outside;
        run->zaman = 10.0f;
        Step(3);
        EXPECT_EQ(run->Tema, outside);
        EXPECT_EQ(run->zaman, 10.0f);
    }
}

TEST_F(SONSUZYOLTest, ThemeTimerRunsTenSecondsAndOnThroughTheGameOverScreen) {
    int steps = 1;  // the fixture's first frame
    // The bound of 1000 frames ends the loop even if the theme never changes; the checks below
    // then fail.
    while (run->Tema == 0 && steps < 1000) {
        Step();
        ++steps;
    }
    // Ten seconds at 60 frames a second are 600 frames; the two spare ones allow for rounding in
    // the summed frame times.
    EXPECT_GE(steps, 600);
    EXPECT_LE(steps, 602);
    EXPECT_LT(run->zaman, 0.02f);

    // Brings the timer well above the 0.05 checked next, so a small value after the death can only
    // come from a restart. Touch itself runs two frames, about 0.033 seconds.
    RunFor(3.0);
    Touch(tags::kEngel);
    EXPECT_LT(run->zaman, 0.05f) << "a death restarts the timer";
    RunFor(2.0);
    EXPECT_TRUE(run->dead);
    EXPECT_GT(run->zaman, 1.9f) << "the timer does not stop for the game-over screen";
}

TEST_F(SONSUZYOLTest, MarkersLeapfrogTheSegmentsOfTheCurrentTheme) {
    GameObject* oldSegment2 = run->cimenyol2;
    const glm::vec3 oldSegment2At = oldSegment2->transform().position();
    // Only the theme number changes here; the segments in place are still grass until a marker is
    // touched.
    run->Tema = 3;
    Touch(tags::kYol1Engel);
    ASSERT_EQ(run->yol2, run->cehennemyol2);
    // yol1 is still the grass segment at this point, so the first hell segment is placed one
    // spacing beyond it.
    EXPECT_EQ(run->yol2->transform().position(),
              run->yol1->transform().position() + glm::vec3(0.0f, 0.0f, run->ikiyolarasi));
    EXPECT_EQ(oldSegment2->transform().position(), oldSegment2At) << "the old theme's segment stays";

    Touch(tags::kYol2Engel);
    ASSERT_EQ(run->yol1, run->cehennemyol1);
    EXPECT_EQ(run->yol1->transform().position(),
              run->cehennemyol2->transform().position() + glm::vec3(0.0f, 0.0f, run->ikiyolarasi));

    // Outside the themes the segment in place is moved again.
    run->Tema = 9;
    // With the first yol1 at z and a spacing of d, the moves so far put yol2 at z + d and yol1 at
    // z + 2d. This one takes the same hell segment on to z + 3d.
    Touch(tags::kYol1Engel);
    EXPECT_EQ(run->yol2, run->cehennemyol2);
    EXPECT_EQ(run->yol2->transform().position(),
              run->yol1->transform().position() + glm::vec3(0.0f, 0.0f, run->ikiyolarasi));
}

TEST_F(SONSUZYOLTest, ThemeMarkersRecolourFogAtOnceAndSkyOverASecond) {
    Touch(tags::kColTema);
    EXPECT_EQ(engine.render().settings().fogColor, kThemes[2].fog);
    // Touch has run only two frames, so the sky must still be on its way; this tells a gradual
    // change from an instant one.
    EXPECT_NE(sky->GetColor(RenderSettings::kSkyTint), kThemes[2].skyTint);
    RunFor(1.1);
    EXPECT_EQ(sky->GetColor(RenderSettings::kSkyTint), kThemes[2].skyTint);

    Touch("Cennettema");  // tags compare exactly
    RunFor(1.1);
    EXPECT_EQ(engine.render().settings().fogColor, kThemes[2].fog);

    Touch(tags::kEngel);
    Touch(tags::kCennetTema);  // markers act on a stopped run too
    RunFor(1.1);
    EXPECT_EQ(engine.render().settings().fogColor, kThemes[4].fog);
    EXPECT_EQ(sky->GetColor(RenderSettings::kSkyTint), kThemes[4].skyTint);
}

TEST_F(SONSUZYOLTest, DeathStopsTheRunAndOffersBothContinues) {
    store->Set(keys::kGem, 40);
    k->i = 7;
    score->scoreartis = 500.0f;
    // A speed other than zero, so that the zero expected below must come from the death.
    speed->hiz = ScoreXhizlanma::kFirstLevelSpeed;  // as the levels, held off here, would have it
    const std::array<GameObject*, 4> hidden{run->swittt, run->anases, run->cimensss, run->pausebtn};
    for (GameObject* shown : hidden) ASSERT_TRUE(shown->activeSelf()) << shown->name();
    // Noted before the death, because the panel is shaken afterwards and must return to this
    // place.
    const glm::vec3 panelAt = run->deadscreen->transform().localPosition;
    Touch(tags::kEngel);

    EXPECT_TRUE(run->dead);
    EXPECT_EQ(run->olumSonra, 1);
    EXPECT_TRUE(run->GameoverSFX->isPlaying());
    EXPECT_EQ(k->ii, 1);
    EXPECT_EQ(speed->hiz, 0.0f);
    EXPECT_FALSE(score->timecheker);
    EXPECT_EQ(score->kati, 1.0f);
    EXPECT_EQ(store->Get(keys::kHighScore), score->scoreartis);
    EXPECT_EQ(score->highsc->text, "High Score :" + Score::Format(score->scoreartis));
    // The 40 saved gems plus the 7 collected in this run.
    EXPECT_EQ(store->Get(keys::kGem), 47);
    EXPECT_EQ(run->RB->mass(), Rigidbody::kMinimumMass);
    EXPECT_TRUE(bittiscreen->activeSelf());
    for (GameObject* object : hidden) EXPECT_FALSE(object->activeSelf()) << object->name();
    EXPECT_TRUE(respawnad->activeSelf());
    EXPECT_TRUE(resapwncoin->activeSelf());
    EXPECT_EQ(priceText->text, PriceText(100)) << "the first price is the scene's text";

    // A second obstacle on the game-over screen is ignored.
    Touch(tags::kEngel);
    EXPECT_EQ(run->olumSonra, 1);
    // Still 47: a second credit of the run's gems would show here.
    EXPECT_EQ(store->Get(keys::kGem), 47);

    // Time for the ball to finish shrinking and the panel to finish shaking.
    RunFor(2.1);
    EXPECT_EQ(ball->transform().localScale, glm::vec3(0.0f));
    EXPECT_EQ(run->deadscreen->transform().localPosition, panelAt) << "the shake ends where it began";
}

// Advert calls Respawn directly, as a granted reward would, with no advert involved; Gems goes
// through gemrespawn, which takes the price.
enum class Way { Advert, Gems };

// Dies, continues and dies again in one scene per row. The prices run 100, 200, 400, 800 whichever
// continue is taken, while the advert offer disappears for good once it has been used.
TEST(SONSUZYOLContinueTest, PriceDoublesAndTheAdvertOfferFollowsItsUse) {
    struct Case {
        const char* name;
        std::vector<Way> continues;       // the continue taken after each death but the last
        // One entry longer than `continues`: the last death is checked for its offers and then the
        // loop ends.
        std::vector<bool> advertOffered;  // at each death
    };
    const Case cases[] = {
        {"gems only", {Way::Gems, Way::Gems, Way::Gems}, {true, true, true, true}},
        {"advert first", {Way::Advert, Way::Gems, Way::Gems}, {true, false, false, false}},
        {"advert later", {Way::Gems, Way::Advert, Way::Gems}, {true, true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunScene r;
        // Far more than the 100 + 200 + 400 the dearest row spends, so no gem continue is refused.
        r.store->Set(keys::kGem, 100000);
        r.Build();
        r.Step();
        std::int32_t price = 100;
        for (std::size_t death = 0; death < c.advertOffered.size(); ++death) {
            SCOPED_TRACE("death " + std::to_string(death + 1));
            const std::int32_t before = r.store->Get(keys::kGem);
            r.k->i = 5;
            r.Touch(tags::kEngel);
            ASSERT_TRUE(r.run->dead);
            EXPECT_EQ(r.store->Get(keys::kGem), before + 5) << "the stretch's gems, once";
            EXPECT_EQ(r.respawnad->activeSelf(), c.advertOffered[death]);
            EXPECT_TRUE(r.resapwncoin->activeSelf());
            EXPECT_EQ(r.priceText->text, PriceText(price));
            if (death == c.continues.size()) break;

            if (c.continues[death] == Way::Advert) {
                r.run->Respawn();
                EXPECT_EQ(r.store->Get(keys::kGem), before + 5);
            } else {
                r.run->gemrespawn();
                EXPECT_EQ(r.store->Get(keys::kGem), before + 5 - price);
            }
            // The stretch's gems are already in the balance, so the counter must be cleared or the
            // next death would credit them again.
            EXPECT_EQ(r.k->i, 0);
            EXPECT_FALSE(r.bittiscreen->activeSelf());
            EXPECT_TRUE(r.run->dead) << "the countdown clears it, not the continue";
            EXPECT_EQ(r.k->ii, 0);
            EXPECT_EQ(r.k->zipladurum, 1);
            EXPECT_EQ(r.run->RB->mass(), 1.0f);
            r.WaitForCountdown();
            EXPECT_FALSE(r.run->dead);
            EXPECT_EQ(r.ball->transform().localScale, glm::vec3(1.0f));
            // Doubled after an advert continue as well, since the price follows the number of
            // deaths and not the gems spent.
            price *= 2;
        }
    }
}

TEST_F(SONSUZYOLTest, ContinueCountdownIgnoresObstaclesAndPullsTheBallBack) {
    Touch(tags::kEngel);
    const float z = ball->transform().position().z;
    run->Respawn();
    RunFor(0.5);
    // The pull back is already complete half a second in, while the run still counts as dead.
    EXPECT_FLOAT_EQ(ball->transform().position().z, z - 3.0f);
    // `dead` is still set during the countdown, so this contact must neither count a second death
    // nor bring the game-over screen back.
    Touch(tags::kEngel);
    EXPECT_EQ(run->olumSonra, 1);
    EXPECT_FALSE(bittiscreen->activeSelf());
    RunFor(4.0);
    EXPECT_FALSE(run->dead);
    EXPECT_FLOAT_EQ(ball->transform().position().y, 3.0f);
}

TEST_F(SONSUZYOLTest, TheModelRollsOnThroughADeathAndHoldsItsPoseThroughTheCountdown) {
    karakterani* roll = run->asa;
    // Ten degrees a frame, so the three frames after the death must turn the model by 30.
    roll->dönme = 10.0f;
    k->zipladurum = 1;  // on the road
    Touch(tags::kEngel);
    ASSERT_TRUE(run->dead);
    const glm::quat before = roll->transform().rotation();
    Step(3);
    // Multiplying by the inverse of the earlier rotation leaves just the turn made since, whose
    // angle is compared in degrees.
    EXPECT_NEAR(glm::degrees(glm::angle(roll->transform().rotation() * glm::inverse(before))), 30.0f, 1e-2f)
        << "a death changes neither the roll nor the road state";

    run->Respawn();
    Step();
    // The fixed pose expected during the countdown, 140 degrees backwards about the x axis, in
    // place of the roll.
    const glm::quat airborne = glm::angleAxis(glm::radians(-140.0f), glm::vec3(1.0f, 0.0f, 0.0f));
    EXPECT_NEAR(glm::degrees(glm::angle(roll->transform().rotation() * glm::inverse(airborne))), 0.0f, 1e-2f);
}

TEST(SONSUZYOLGemContinueTest, PaysAtExactlyThePriceAndRefusesOneGemShort) {
    struct Case {
        std::int32_t balance;
        bool continues;
        std::int32_t left;
    };
    for (const Case& c : {Case{100, true, 0}, Case{99, false, 99}, Case{0, false, 0}}) {
        SCOPED_TRACE(c.balance);
        RunScene r;
        r.store->Set(keys::kMusic, values::kOn);
        r.Build();
        r.Step();
        r.Touch(tags::kEngel);
        // Set after the death, which writes to the balance itself; this way gemrespawn sees
        // exactly the value in the row.
        r.store->Set(keys::kGem, c.balance);
        r.run->gemrespawn();
        // Checked before any further frame runs, while a refusal sound just started is still
        // playing.
        EXPECT_EQ(r.run->errorsfx->isPlaying(), !c.continues);
        // Long enough for the refusal shake to end and for the countdown object to appear, but too
        // short for the countdown to finish, so the run is dead in every row.
        r.RunFor(1.5);
        EXPECT_EQ(r.store->Get(keys::kGem), c.left);
        EXPECT_EQ(r.bittiscreen->activeSelf(), !c.continues);
        EXPECT_EQ(r.errorPanel->activeSelf(), !c.continues);
        EXPECT_EQ(r.waitobj->activeSelf(), c.continues) << "the countdown runs only after a continue";
        EXPECT_TRUE(r.run->dead);
        EXPECT_EQ(r.errorPanel->transform().localScale, glm::vec3(1.0f)) << "the shake ends where it began";
    }
}

TEST_F(SONSUZYOLTest, SilentSwitchPlaysNoDeathOrRefusalSound) {
    // The fixture saved music as on, so the switch is changed on the live component the controller
    // reads.
    k->musicCheck->kontrol = values::kOff;
    Touch(tags::kEngel);
    run->gemrespawn();
    EXPECT_FALSE(run->GameoverSFX->isPlaying());
    EXPECT_FALSE(run->errorsfx->isPlaying());
    // Shows that the continue really was refused, so the missing sound is not just a call that did
    // nothing.
    EXPECT_TRUE(errorPanel->activeSelf());
}

TEST_F(SONSUZYOLTest, GemsAndPriceStopAtThe32BitLimit) {
    store->Set(keys::kGem, kMax - 2);
    // The sum would pass the limit by 8, so the balance must stop at the limit instead of wrapping
    // to a negative number.
    k->i = 10;
    Touch(tags::kEngel);
    EXPECT_EQ(store->Get(keys::kGem), kMax);

    // Thirty deaths in one run: the price would pass 2^31 at the 26th.
    for (int death = 2; death <= 30; ++death) {
        // Stands in for a continue without paying for one: the animations left from the last death
        // are stopped so they cannot act on the next, and the ball's size and `dead` are reset by
        // hand. The price at death n is 100 * 2^(n-1), which is 1677721600 at the 25th and would
        // be 3355443200 at the 26th.
        engine.tweens().KillAll();
        ball->transform().localScale = glm::vec3(1.0f);
        run->dead = false;
        Touch(tags::kEngel);
        ASSERT_EQ(run->olumSonra, death);
    }
    EXPECT_EQ(priceText->text, PriceText(kMax));
    run->gemrespawn();
    // Balance and price both stand at the limit, so paying is still possible and leaves exactly
    // nothing.
    EXPECT_EQ(store->Get(keys::kGem), 0);
}

// The ball has a body and a collider but none of the controller's references are set, and the
// obstacle is created in the same place, so a contact reaches the unwired controller too.
TEST(SONSUZYOLWiringTest, AnUnwiredControllerSaysSoAndNeverCrashes) {
    testing::EngineFixture f;
    SONSUZYOL* run = nullptr;
    GameObject* obstacle = nullptr;
    f.Build([&](Scene& scene) {
        GameObject& ball = scene.CreateObject("Glumo");
        ball.AddComponent<Rigidbody>()->SetUseGravity(false);
        ball.AddComponent<SphereCollider>();
        run = ball.AddComponent<SONSUZYOL>();
        obstacle = &scene.CreateObject("obstacle");
        obstacle->SetTag(tags::kEngel);
        obstacle->AddComponent<BoxCollider>()->isTrigger = true;
    });
    f.Step(3);
    // One line names every unset reference, and it appears once although three frames have run.
    EXPECT_EQ(f.log.Count("the scene left p, es, saaa, RB, s, k, asa, k.musicCheck unset"), 1u);
    EXPECT_FALSE(run->dead);
    // Both continues are called directly on the unwired controller; getting through them and one
    // more frame is the check.
    run->Respawn();
    run->gemrespawn();
    f.Step();
}

}  // namespace
}  // namespace glumo::game
