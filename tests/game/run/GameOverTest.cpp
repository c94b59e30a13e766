/*
 * Drives the two ways off the game-over screen, retry and back to menu, in a small hand-wired
 * scene on a simulated ad network. GameOverRig stores the sound switch, builds the scene, waits
 * for the banner and starts a shake; only then does a test call one of the actions. ExpectLeaving
 * checks what both have in common, and the timed tests then run the clock to just before and just
 * after the 0.9 second delay. The rig's pointers are set anew whenever the run scene is built, so
 * once the menu has loaded they refer to a scene that is gone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/sdk/SimulatedAdNetwork.hpp"
#include "engine/ui/Image.hpp"
#include "game/common/SaveKeys.hpp"
#include "game/common/SceneNames.hpp"
#include "game/run/BacktomenuGAME.hpp"
#include "game/run/Karakter.hpp"
#include "game/run/RETY.hpp"
#include "game/run/SONSUZYOL.hpp"
#include "game/run/Score.hpp"
#include "game/run/ScoreXhizlanma.hpp"
#include "game/run/karakterani.hpp"
#include "game/services/bannerAD.hpp"
#include "tests/support/EngineFixture.hpp"

namespace glumo::game {
namespace {

constexpr float kScaledDelay = 0.9f;

// The game-over screen of a run that has just ended: the banner up, both continue offers shown,
// the screen shaking, and the ball stopped in the air. The test scene stands in for "OYUN", so a
// retry builds it again; "ANAMENU" is an empty scene.
struct GameOverRig : testing::EngineFixture {
    // One second of silence, 8000 samples at 8000 a second, so the click is still playing when a
    // test looks right after the tap.
    std::shared_ptr<const AudioClip> clip =
        std::make_shared<AudioClip>("click", std::vector<std::int16_t>(8000, 0), 8000);
    int runBuilds = 0;
    bannerAD* banner = nullptr;
    RETY* retry = nullptr;
    BacktomenuGAME* menu = nullptr;
    SONSUZYOL* run = nullptr;
    ScoreXhizlanma* speed = nullptr;
    karakterani* roll = nullptr;
    Rigidbody* body = nullptr;
    Image* bar = nullptr;
    GameObject* shaking = nullptr;
    std::vector<GameObject*> offers;

    explicit GameOverRig(const char* soundSwitch) {
        // Stored before the scene is built, so components that read the switch as they start find
        // it.
        store->Set(keys::kMusic, soundSwitch);
        engine.physics().SetGravity({0.0f, -40.0f, 0.0f});
        engine.scenes().Register(kMenuScene, [](Scene& scene) { scene.CreateObject("Menu"); });
        // The builder holds this, so a rig must stay where it was constructed for as long as its
        // engine can load the scene again.
        Build([this](Scene& scene) { BuildRun(scene); }, kRunScene);
        // The banner is up once the SDK has started and the load was answered.
        for (int frame = 0; frame < 300 && !Banner(); ++frame) Step();
        // The wait gives up after 300 frames, and this tells a missing banner apart from a failure
        // of the action under test.
        EXPECT_TRUE(Banner());
        engine.tweens().ShakePosition(shaking->transform(), 2.0f, 35.0f);
        // One step moves the shaken screen off its resting place, which the tests need as proof
        // that the shake was running.
        Step();
    }

    void BuildRun(Scene& scene) {
        ++runBuilds;
        banner = scene.CreateObject("Banner").AddComponent<bannerAD>();

        GameObject& ball = scene.CreateObject("Ball");
        // Up in the air with no road below, so a ball that kept its gravity would visibly fall.
        ball.transform().SetPosition({0.0f, 2.0f, 40.0f});
        body = ball.AddComponent<Rigidbody>();
        auto* k = ball.AddComponent<Karakter>();
        k->zipladurum = 1;  // on the road as far as the roll animator can tell
        run = ball.AddComponent<SONSUZYOL>();
        run->RB = body;
        run->dead = true;
        run->s = scene.CreateObject("Score").AddComponent<Score>();
        roll = scene.CreateObject("Model", &ball).AddComponent<karakterani>();
        roll->k = k;
        // Not zero, so that the model really rolls and the stop by the menu action can be seen.
        roll->dönme = 15.0f;
        run->asa = roll;
        speed = scene.CreateObject("Speed").AddComponent<ScoreXhizlanma>();
        speed->sonsuz = run;
        speed->rb = body;
        speed->k = k;
        speed->sc = run->s;

        // No action has a reference to this object, so its shake can only stop if the action ends
        // every tween.
        shaking = &scene.CreateObject("DeadScreen");
        GameObject& load = scene.CreateObject("Loading");
        bar = load.AddComponent<Image>();
        // A quarter full and, just below, hidden: leaving has to fill the bar and also show its
        // object.
        bar->SetFillAmount(0.25f);
        load.SetActive(false);
        GameObject& backButton = scene.CreateObject("BackToMenu");
        GameObject& closeButton = scene.CreateObject("Close");
        GameObject& gemOffer = scene.CreateObject("GemContinue");
        GameObject& adOffer = scene.CreateObject("AdContinue");
        offers = {&backButton, &closeButton, &gemOffer, &adOffer};

        GameObject& screen = scene.CreateObject("GameOver");
        auto* click = screen.AddComponent<AudioSource>();
        click->SetClip(clip);
        retry = screen.AddComponent<RETY>();
        // Both components are given the same banner, click, bar and buttons, so one set of checks
        // serves either action.
        retry->b = banner;
        retry->tikalamSFX = click;
        retry->load = bar;
        retry->loadobject = &load;
        retry->backtomenuobejct = &backButton;
        retry->Xbtnobject = &closeButton;
        retry->gemrespawnbtn = &gemOffer;
        retry->adrespawnbtn = &adOffer;
        menu = screen.AddComponent<BacktomenuGAME>();
        menu->b = banner;
        menu->asa = run;
        menu->s = speed;
        menu->tiklamaSFX = click;
        menu->load = bar;
        menu->loadobject = &load;
        menu->backtomenuobejct = &backButton;
        menu->Xbtnobject = &closeButton;
        menu->gemrespawnbtn = &gemOffer;
        menu->adrespawnbtn = &adOffer;
    }

    [[nodiscard]] bool Banner() {
        // Both sides must agree: the ad network has a banner on screen and the component still
        // holds its view.
        return engine.sdk().simulatedAds()->bannerRect(1080, 1920).has_value() &&
               banner->bannerView != nullptr;
    }
    [[nodiscard]] long long loads() { return engine.scenes().loadCount(); }
};

// What both actions show at once: banner gone, offers and buttons hidden, the bar full, every
// earlier tween stopped where it was.
void ExpectLeaving(GameOverRig& rig, const glm::vec3& shakeAtTap) {
    EXPECT_EQ(rig.banner->bannerView, nullptr);
    EXPECT_FALSE(rig.engine.sdk().simulatedAds()->bannerRect(1080, 1920).has_value());
    for (GameObject* hidden : rig.offers) EXPECT_FALSE(hidden->activeSelf()) << hidden->name();
    EXPECT_TRUE(rig.retry->loadobject->activeSelf());
    EXPECT_FLOAT_EQ(rig.bar->fillAmount(), 1.0f);
    EXPECT_EQ(rig.engine.tweens().count(), 1u);  // only the delay itself
    // Ten frames are about a sixth of a second, enough for a surviving shake to move the screen
    // and still well inside the 0.9 s delay.
    rig.Step(10);
    EXPECT_EQ(rig.shaking->transform().localPosition, shakeAtTap);
}

TEST(GameOver, RetryReloadsTheRunAfterPointNineScaledSeconds) {
    for (const char* soundSwitch : {"on", "off"}) {
        SCOPED_TRACE(soundSwitch);
        // A new rig for each switch, since retrying uses up the banner, the buttons and the loaded
        // scene.
        GameOverRig rig(soundSwitch);
        const glm::vec3 shakeAtTap = rig.shaking->transform().localPosition;
        ASSERT_NE(shakeAtTap, glm::vec3(0.0f));  // the shake is under way
        const long long loadsBefore = rig.loads();
        const double start = rig.platform.clock().Now();

        rig.retry->tekrar();
        EXPECT_EQ(rig.retry->tikalamSFX->isPlaying(), std::string(soundSwitch) == "on");
        EXPECT_EQ(rig.retry->kotrol, soundSwitch);
        ExpectLeaving(rig, shakeAtTap);

        // Aims at 0.85 s after the tap, whatever time has already gone by: the ten frames in
        // ExpectLeaving used about 0.17 s, so some 0.68 s remain. The next run goes on to 0.95 s.
        rig.RunFor(start + kScaledDelay - 0.05 - rig.platform.clock().Now());
        EXPECT_EQ(rig.loads(), loadsBefore);
        rig.RunFor(0.1);
        EXPECT_EQ(rig.loads(), loadsBefore + 1);
        EXPECT_EQ(rig.engine.scenes().activeSceneName(), kRunScene);
        // One build by the rig and one by the reload.
        EXPECT_EQ(rig.runBuilds, 2);
        EXPECT_EQ(rig.engine.time().timeScale(), 1.0f);
    }
}

TEST(GameOver, BackToMenuFreezesTheBallAndLoadsTheMenuEvenFromAPause) {
    GameOverRig rig("on");
    const glm::vec3 shakeAtTap = rig.shaking->transform().localPosition;
    // The delay counts scaled time, so at scale 0 it would never end; the action has to set the
    // scale back to 1 for the menu to load.
    rig.engine.time().SetTimeScale(0.0f);  // left from the pause panel
    const glm::vec3 ballAt = rig.body->transform().position();
    // Compared later by a dot product, which is 1 for equal rotations; a single 15 degree step
    // would lower it to cos 7.5 degrees, about 0.991.
    const glm::quat rolledTo = rig.roll->transform().rotation();
    const double start = rig.platform.clock().Now();

    rig.menu->backtoooomenu();
    EXPECT_EQ(rig.engine.time().timeScale(), 1.0f);
    EXPECT_TRUE(rig.menu->tiklamaSFX->isPlaying());
    // The speed, the score's timer, the roll and the body are stopped separately, because each is
    // driven by a different component and any one left on would keep the run moving.
    EXPECT_FLOAT_EQ(rig.speed->hiz, 0.0f);
    EXPECT_TRUE(rig.speed->anamenudonus);
    EXPECT_FALSE(rig.run->s->timecheker);
    EXPECT_FLOAT_EQ(rig.roll->dönme, 0.0f);
    EXPECT_FALSE(rig.body->useGravity());
    EXPECT_TRUE(rig.body->isKinematic());
    ExpectLeaving(rig, shakeAtTap);

    // Until the menu loads the ball neither moves on, falls nor rolls.
    rig.RunFor(start + kScaledDelay - 0.05 - rig.platform.clock().Now());
    EXPECT_EQ(rig.engine.scenes().activeSceneName(), kRunScene);
    EXPECT_EQ(rig.body->transform().position(), ballAt);
    // One roll step is 15 degrees, far outside this tolerance.
    EXPECT_NEAR(std::abs(glm::dot(rig.roll->transform().rotation(), rolledTo)), 1.0f, 1e-6f);
    rig.RunFor(0.1);
    EXPECT_EQ(rig.engine.scenes().activeSceneName(), kMenuScene);
}

TEST(GameOver, BothActionsAreSilentWithTheSoundOffAndASecondBannerRemovalDoesNothing) {
    GameOverRig rig("off");
    rig.menu->backtoooomenu();
    EXPECT_FALSE(rig.menu->tiklamaSFX->isPlaying());
    EXPECT_EQ(rig.menu->kontrol, "off");
    // The menu action has already removed the banner, so this call meets a null view and must
    // leave it null.
    rig.banner->Destroyad();
    EXPECT_EQ(rig.banner->bannerView, nullptr);
    // Longer than the 0.9 s delay, so the menu must have loaded in spite of the second removal.
    rig.RunFor(1.0);
    EXPECT_EQ(rig.engine.scenes().activeSceneName(), kMenuScene);
}

}  // namespace
}  // namespace glumo::game
