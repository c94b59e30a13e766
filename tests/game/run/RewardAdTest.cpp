#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.hpp"
#include "engine/sdk/SimulatedAdNetwork.hpp"
#include "engine/ui/Text.hpp"
#include "game/run/Karakter.hpp"
#include "game/run/Paused.hpp"
#include "game/run/SONSUZYOL.hpp"
#include "game/run/Score.hpp"
#include "game/run/ScoreXhizlanma.hpp"
#include "game/run/enemySpawn.hpp"
#include "game/run/karakterani.hpp"
#include "game/run/musicCHECK.hpp"
#include "game/run/rewardAD.hpp"
#include "tests/support/EngineFixture.hpp"

namespace glumo::game {
namespace {

// The run's advert continue on the simulated network: the game-over screen of a dead run, with
// the run controller wired to what a continue touches (character, score, speed, countdown,
// spawner and roll animator), and the advert offer.
struct RewardRig : testing::EngineFixture {
    rewardAD* ad = nullptr;
    SONSUZYOL* run = nullptr;
    GameObject* gameOver = nullptr;
    Text* countdown = nullptr;

    explicit RewardRig(double fillRate = 1.0) {
        SimulatedAdSettings settings;
        settings.fillRate = fillRate;
        ads().SetSettings(settings);
        engine.scenes().Register("Other", [](Scene& scene) { scene.CreateObject("Other"); });
        Build([this](Scene& scene) { BuildRun(scene); });
        Step();
        run->dead = true;  // the ball has just hit an obstacle
    }

    void BuildRun(Scene& scene) {
        GameObject& ball = scene.CreateObject("Ball");
        auto* body = ball.AddComponent<Rigidbody>();
        body->SetKinematic(true);
        auto* k = ball.AddComponent<Karakter>();
        k->musicCheck = scene.CreateObject("MusicCheck").AddComponent<musicCHECK>();
        run = ball.AddComponent<SONSUZYOL>();
        run->k = k;
        run->RB = body;
        run->asa = scene.CreateObject("Model", &ball).AddComponent<karakterani>();
        run->asa->k = k;
        run->s = scene.CreateObject("Score").AddComponent<Score>();
        run->saaa = scene.CreateObject("Speed").AddComponent<ScoreXhizlanma>();
        run->es = scene.CreateObject("Spawner").AddComponent<enemySpawn>();
        gameOver = &scene.CreateObject("GameOver");
        run->bittiscreen = gameOver;

        run->p = scene.CreateObject("Paused").AddComponent<Paused>();
        run->p->sons = run;
        run->p->kkk = k;
        run->p->ka = run->asa;
        run->p->scoreee = run->s;
        run->p->waitobj = &scene.CreateObject("Countdown");
        countdown = run->p->waitobj->AddComponent<Text>();
        run->p->waitobj->SetActive(false);

        ad = scene.CreateObject("AdOffer").AddComponent<rewardAD>();
        ad->s = run;
    }

    SimulatedAdNetwork& ads() { return *engine.sdk().simulatedAds(); }
    [[nodiscard]] bool panelShown() { return ads().rewardedPanel().visible; }
    // Frames until the network has nothing left to answer, at most two seconds of them.
    void Settle() {
        Step();
        for (int frame = 0; frame < 120 && ads().pendingLoads() > 0; ++frame) Step();
        Step();
    }
};

TEST(rewardAD, AWatchedAdvertContinuesTheRunOnce) {
    RewardRig rig;
    rig.Settle();
    ASSERT_NE(rig.ad->_rewardedAd, nullptr);
    EXPECT_EQ(rig.log.Count("Loading the rewarded ad."), 1u);
    EXPECT_EQ(rig.log.Count("Rewarded ad loaded with response : {ResponseId: simulated-"), 1u);

    rig.ad->ShowRewardedAd();
    EXPECT_TRUE(rig.panelShown());
    EXPECT_TRUE(rig.gameOver->activeSelf());
    // The simulated advert counts five real seconds, then grants its reward.
    rig.RunFor(SimulatedAdNetwork::kCountdownSeconds + 0.1);
    EXPECT_EQ(rig.log.Count("Rewarded ad rewarded the user. Type: Reward, amount: 1."), 1u);
    EXPECT_FALSE(rig.gameOver->activeSelf());
    EXPECT_TRUE(rig.run->dead);  // until the continue countdown has brought the ball back
    rig.RunFor(1.1);
    EXPECT_TRUE(rig.run->p->waitobj->activeSelf());
    EXPECT_EQ(rig.countdown->text, "3");

    // The advert is spent and no other is loaded in this scene.
    rig.ad->ShowRewardedAd();
    EXPECT_FALSE(rig.panelShown());
    rig.Settle();
    EXPECT_EQ(rig.log.Count("Loading the rewarded ad."), 1u);
}

TEST(rewardAD, ATapWithoutALoadedAdvertDoesNothing) {
    // Before the SDK has even started.
    {
        RewardRig rig;
        const std::size_t lines = rig.log.lines().size();
        rig.ad->ShowRewardedAd();
        EXPECT_FALSE(rig.panelShown());
        EXPECT_EQ(rig.log.lines().size(), lines);
    }
    // After a failed load: the error is logged once, and nothing retries.
    {
        RewardRig rig(0.0);
        rig.Settle();
        EXPECT_EQ(rig.log.Count("Rewarded ad failed to load an ad with error : Code 3: No fill."), 1u);
        const std::size_t lines = rig.log.lines().size();
        rig.ad->ShowRewardedAd();
        EXPECT_FALSE(rig.panelShown());
        EXPECT_EQ(rig.log.lines().size(), lines);
        EXPECT_EQ(rig.log.Count("Loading the rewarded ad."), 1u);
    }
}

TEST(rewardAD, AnAdvertClosedEarlyGrantsNothing) {
    RewardRig rig;
    rig.Settle();
    rig.ad->ShowRewardedAd();
    ASSERT_TRUE(rig.ads().Answer(AdAnswer::Close));
    rig.RunFor(SimulatedAdNetwork::kCountdownSeconds + 2.0);
    EXPECT_EQ(rig.log.Count("Rewarded ad rewarded the user."), 0u);
    EXPECT_TRUE(rig.gameOver->activeSelf());
    EXPECT_FALSE(rig.run->p->waitobj->activeSelf());
    EXPECT_EQ(rig.log.Count("Loading the rewarded ad."), 1u);
}

TEST(rewardAD, AnswersAfterTheSceneWasLeftAreDropped) {
    RewardRig rig;
    rig.Step();  // the SDK is ready and the load is on its way
    ASSERT_EQ(rig.log.Count("Loading the rewarded ad."), 1u);
    rig.engine.scenes().LoadNow("Other");
    rig.Settle();
    EXPECT_EQ(rig.log.Count("Rewarded ad loaded"), 0u);
}

}  // namespace
}  // namespace glumo::game
