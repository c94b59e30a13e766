#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/ui/Text.hpp"
#include "game/common/SaveKeys.hpp"
#include "game/run/Karakter.hpp"
#include "game/run/Paused.hpp"
#include "game/run/SONSUZYOL.hpp"
#include "game/run/Score.hpp"
#include "game/run/karakterani.hpp"
#include "game/run/musicCHECK.hpp"
#include "tests/support/EngineFixture.hpp"

namespace glumo::game {
namespace {

const glm::vec4 kWhite{1.0f};

// Pause and the countdowns with the objects they touch: the ball (with its worn jetpack and its
// sound), the roll animator, the score, an unwired run controller holding `dead`, the panels,
// the swipe object and the five sound objects.
struct PauseRig : testing::EngineFixture {
    std::shared_ptr<const AudioClip> clip =
        std::make_shared<AudioClip>("tone", std::vector<std::int16_t>(8000, 0), 8000);  // 1 s
    Karakter* k = nullptr;
    karakterani* ka = nullptr;
    SONSUZYOL* run = nullptr;
    Score* score = nullptr;
    Paused* p = nullptr;
    musicCHECK* check = nullptr;
    Text* countdown = nullptr;
    std::array<GameObject*, 5> sounds{};

    explicit PauseRig(const char* soundSwitch) {
        if (soundSwitch != nullptr) store->Set(keys::kMusic, soundSwitch);
        Build([this](Scene& scene) {
            GameObject& ball = scene.CreateObject("Ball");
            auto* body = ball.AddComponent<Rigidbody>();
            body->SetKinematic(true);
            k = ball.AddComponent<Karakter>();
            k->jetpeck = &scene.CreateObject("WornJetpack", &ball);
            k->jetpeck->SetActive(false);
            k->jetsfx = Sound(scene.CreateObject("JetpackSound"));
            ka = scene.CreateObject("Model", &ball).AddComponent<karakterani>();
            ka->k = k;
            run = scene.CreateObject("Run").AddComponent<SONSUZYOL>();
            score = scene.CreateObject("Score").AddComponent<Score>();
            score->timecheker = true;

            p = scene.CreateObject("Paused").AddComponent<Paused>();
            p->kkk = k;
            p->ka = ka;
            p->scoreee = score;
            p->sons = run;
            p->tiklamaSFX = Sound(scene.CreateObject("Click"));
            const char* names[] = {"MusicObject", "GrassObject", "JetObject", "GemObject", "JumpObject"};
            for (std::size_t i = 0; i < sounds.size(); ++i) sounds[i] = &scene.CreateObject(names[i]);
            p->anases = sounds[0];
            p->cimenses = sounds[1];
            p->jetses = sounds[2];
            p->coinses = sounds[3];
            p->ziplases = sounds[4];
            p->anasessfx = Sound(*sounds[0]);
            p->pausedbtn = &scene.CreateObject("PauseButton");
            p->pausedpanel = &scene.CreateObject("PausePanel");
            p->pausedpanel->SetActive(false);
            p->swipeeee = &scene.CreateObject("Swipe");
            p->waitobj = &scene.CreateObject("Countdown");
            countdown = p->waitobj->AddComponent<Text>();
            p->waitobj->SetActive(false);
            p->sure = 3;

            check = scene.CreateObject("MusicCheck").AddComponent<musicCHECK>();
            check->sesler = p;
        });
        Step();
    }

    AudioSource* Sound(GameObject& object) {
        auto* source = object.AddComponent<AudioSource>();
        source->SetClip(clip);
        return source;
    }
    [[nodiscard]] float timeScale() { return engine.time().timeScale(); }
    [[nodiscard]] double now() { return platform.clock().Now(); }
    // Runs frames until `seconds` of real time have passed since `since`.
    void RunUntil(double since, double seconds) { RunFor(since + seconds - now()); }
    void LoseFocus() {
        engine.PostFocusChanged(false);
        Step();
    }
    void GainFocus() {
        engine.PostFocusChanged(true);
        Step();
    }
    [[nodiscard]] bool IsPaused() {
        return timeScale() == 0.0f && run->dead && !score->timecheker && ka->s == 1.0f &&
               !p->swipeeee->activeSelf() && p->pausedpanel->activeSelf() && !p->pausedbtn->activeSelf() &&
               !p->anases->activeSelf() && !p->ziplases->activeSelf();
    }
};

TEST(Paused, TheButtonAndAFocusLossPauseTheSameWay) {
    struct Case {
        const char* name;
        bool byFocus;
        const char* soundSwitch;
        bool click;
    };
    const Case cases[] = {
        {"button, sound on", false, "on", true},
        {"button, sound off", false, "off", false},
        {"focus loss, sound on", true, "on", true},
        {"focus loss, no switch saved", true, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PauseRig rig(c.soundSwitch);
        if (c.byFocus) {
            rig.LoseFocus();
        } else {
            rig.p->Pausedtiklandi();
        }
        EXPECT_TRUE(rig.IsPaused());
        EXPECT_EQ(rig.p->tiklamaSFX->isPlaying(), c.click);

        // The score stands still while paused.
        const float scoreNow = rig.score->scoreartis;
        rig.Step(30);
        EXPECT_FLOAT_EQ(rig.score->scoreartis, scoreNow);
    }
}

TEST(Paused, FocusChangesNothingWhileTheRunIsStopped) {
    PauseRig rig("on");
    // The game-over screen: the run is stopped, but not paused.
    rig.run->dead = true;
    rig.LoseFocus();
    EXPECT_FALSE(rig.p->pausedpanel->activeSelf());
    EXPECT_FALSE(rig.p->tiklamaSFX->isPlaying());
    EXPECT_EQ(rig.timeScale(), 1.0f);
    rig.GainFocus();

    // Already paused: neither gaining nor losing focus again pauses a second time.
    rig.run->dead = false;
    rig.p->Pausedtiklandi();
    rig.p->tiklamaSFX->Stop();
    rig.GainFocus();
    EXPECT_TRUE(rig.IsPaused());
    rig.LoseFocus();
    EXPECT_TRUE(rig.IsPaused());
    EXPECT_FALSE(rig.p->tiklamaSFX->isPlaying());
}

TEST(Paused, TheResumeCountdownCountsRealTimeAndEndsOnGo) {
    for (const char* soundSwitch : {"on", "off"}) {
        SCOPED_TRACE(soundSwitch);
        const bool on = std::string(soundSwitch) == "on";
        PauseRig rig(soundSwitch);
        rig.k->jetpeck->SetActive(true);  // a flight was under way when the game paused
        rig.p->Pausedtiklandi();
        rig.p->tiklamaSFX->Stop();
        const float scoreAtPause = rig.score->scoreartis;

        const double start = rig.now();
        rig.p->devam();
        EXPECT_EQ(rig.p->tiklamaSFX->isPlaying(), on);
        EXPECT_FALSE(rig.p->pausedpanel->activeSelf());
        EXPECT_FALSE(rig.p->pausedbtn->activeSelf());
        EXPECT_TRUE(rig.p->waitobj->activeSelf());
        EXPECT_EQ(rig.countdown->text, "3");
        EXPECT_EQ(rig.countdown->color, kWhite);  // the first number keeps the text's colour

        // The time scale stays 0 throughout: the numbers follow real time.
        struct Moment {
            double at;
            const char* text;
            glm::vec4 colour;
        };
        const Moment moments[] = {
            {0.9, "3", kWhite},         {1.1, "2", Paused::kYellow}, {1.9, "2", Paused::kYellow},
            {2.1, "1", Paused::kGreen}, {2.9, "1", Paused::kGreen},
        };
        for (const Moment& m : moments) {
            SCOPED_TRACE(m.at);
            rig.RunUntil(start, m.at);
            EXPECT_EQ(rig.countdown->text, m.text);
            EXPECT_EQ(rig.countdown->color, m.colour);
            EXPECT_EQ(rig.timeScale(), 0.0f);
            EXPECT_TRUE(rig.run->dead);
        }
        EXPECT_FLOAT_EQ(rig.score->scoreartis, scoreAtPause);

        rig.RunUntil(start, 3.1);
        EXPECT_EQ(rig.countdown->text, "go!");
        EXPECT_EQ(rig.countdown->color, Paused::kGreen);
        EXPECT_EQ(rig.timeScale(), 1.0f);
        EXPECT_FALSE(rig.run->dead);
        EXPECT_TRUE(rig.score->timecheker);
        EXPECT_EQ(rig.ka->s, 0.0f);
        EXPECT_EQ(rig.p->sure, 3);
        EXPECT_TRUE(rig.p->swipeeee->activeSelf());
        EXPECT_EQ(rig.p->anases->activeSelf(), on);
        EXPECT_EQ(rig.p->anasessfx->isPlaying(), on);
        EXPECT_EQ(rig.k->jetsfx->isPlaying(), on);
        EXPECT_FALSE(rig.p->ziplases->activeSelf());  // the character brings the others back
        EXPECT_FALSE(rig.p->pausedbtn->activeSelf());

        // "go!" stays a second of scaled time, then the pause button is back.
        rig.RunUntil(start, 3.9);
        EXPECT_TRUE(rig.p->waitobj->activeSelf());
        rig.RunUntil(start, 4.2);
        EXPECT_FALSE(rig.p->waitobj->activeSelf());
        EXPECT_TRUE(rig.p->pausedbtn->activeSelf());
        EXPECT_GT(rig.score->scoreartis, scoreAtPause);
    }
}

TEST(Paused, ARunCanBePausedAgainDuringGoAndBekleStaysSilent) {
    PauseRig rig("on");
    rig.p->Pausedtiklandi();
    rig.p->tiklamaSFX->Stop();
    const double start = rig.now();
    rig.p->bekle();
    EXPECT_FALSE(rig.p->tiklamaSFX->isPlaying());
    rig.RunUntil(start, 3.3);
    ASSERT_EQ(rig.countdown->text, "go!");
    rig.LoseFocus();
    EXPECT_TRUE(rig.IsPaused());
}

// The pause wins: "go!" goes with the panel's coming, and the stalled "go!" of before cannot cut
// the next one short once the time scale is back.
TEST(Paused, APauseDuringGoClearsItAndTheNextGoLastsItsWholeSecond) {
    PauseRig rig("on");
    rig.p->Pausedtiklandi();
    double start = rig.now();
    rig.p->bekle();
    rig.RunUntil(start, 3.3);
    ASSERT_EQ(rig.countdown->text, "go!");
    rig.LoseFocus();
    EXPECT_TRUE(rig.IsPaused());
    EXPECT_FALSE(rig.p->waitobj->activeSelf()) << "the panel shows alone";
    rig.RunFor(5.0);
    EXPECT_FALSE(rig.p->waitobj->activeSelf());
    EXPECT_TRUE(rig.IsPaused());

    start = rig.now();
    rig.p->bekle();
    rig.RunUntil(start, 3.85);
    EXPECT_TRUE(rig.p->waitobj->activeSelf());
    EXPECT_EQ(rig.countdown->text, "go!");
    EXPECT_FALSE(rig.p->pausedbtn->activeSelf());
    rig.RunUntil(start, 4.2);
    EXPECT_FALSE(rig.p->waitobj->activeSelf());
    EXPECT_TRUE(rig.p->pausedbtn->activeSelf());
}

// A death during "go!" hides the pause button for the game-over screen; "go!" ending must not
// bring it back, or a pause and resume there would revive the run without a continue.
TEST(Paused, ADeathDuringGoKeepsThePauseButtonHidden) {
    PauseRig rig("on");
    rig.p->Pausedtiklandi();
    const double start = rig.now();
    rig.p->bekle();
    rig.RunUntil(start, 3.3);
    ASSERT_EQ(rig.countdown->text, "go!");
    rig.run->dead = true;  // what the run controller does at a death, with the button hidden
    rig.p->pausedbtn->SetActive(false);
    rig.RunUntil(start, 4.5);
    EXPECT_FALSE(rig.p->waitobj->activeSelf()) << "\"go!\" still ends";
    EXPECT_FALSE(rig.p->pausedbtn->activeSelf());
}

TEST(Paused, ALongFrameShowsAtMostOneNumberAndTheCountdownStillEndsOnTime) {
    struct Case {
        double longFrame;  // real seconds of one stalled frame, a frame after the countdown began
        const char* shownAfterIt;
        const char* shownOneFrameLater;
    };
    const Case cases[] = {
        {2.5, "2", "1"},      // 2 and 1 both due: one number a frame
        {5.0, "go!", "go!"},  // three real seconds are over, though 2 and 1 were never seen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.longFrame);
        PauseRig rig("on");
        rig.p->Pausedtiklandi();
        rig.p->bekle();
        rig.Step();
        rig.platform.clock().Advance(c.longFrame);
        rig.Step();
        EXPECT_EQ(rig.countdown->text, c.shownAfterIt);
        rig.Step();
        EXPECT_EQ(rig.countdown->text, c.shownOneFrameLater);
        const bool over = std::string(c.shownOneFrameLater) == Paused::kGoText;
        EXPECT_EQ(rig.run->dead, !over);
        EXPECT_EQ(rig.timeScale(), over ? 1.0f : 0.0f);
    }
}

TEST(Paused, TheContinueCountdownWaitsASecondThenGrowsTheBallBack) {
    PauseRig rig("on");
    // As a death leaves things: the run stopped, the ball shrunk away, the time scale at 1.
    rig.run->dead = true;
    rig.score->timecheker = false;
    rig.ka->s = 1.0f;
    rig.k->transform().localScale = glm::vec3(0.0f);
    rig.k->transform().SetPosition({0.0f, 0.5f, 10.0f});
    rig.p->sure = 5;  // whatever the scene starts with, every countdown after it starts at 3

    const double start = rig.now();
    rig.p->StartRoutine(rig.p->devindecami());
    rig.RunUntil(start, 0.9);
    EXPECT_FALSE(rig.p->waitobj->activeSelf());

    rig.RunUntil(start, 1.1);
    EXPECT_TRUE(rig.p->waitobj->activeSelf());
    EXPECT_EQ(rig.countdown->text, "5");
    EXPECT_EQ(rig.k->transform().localScale, glm::vec3(0.0f));

    // The first number after it starts the ball growing back at height 3, over a quarter second.
    rig.RunUntil(start, 2.1);
    EXPECT_EQ(rig.countdown->text, "4");
    rig.RunUntil(start, 2.4);
    EXPECT_NEAR(rig.k->transform().localScale.x, 1.0f, 1e-5f);
    EXPECT_NEAR(rig.k->transform().position().y, 3.0f, 1e-5f);
    EXPECT_NEAR(rig.k->transform().position().z, 10.0f, 1e-5f);

    rig.RunUntil(start, 3.9);
    EXPECT_EQ(rig.countdown->text, "3");
    EXPECT_TRUE(rig.run->dead);
    EXPECT_FALSE(rig.score->timecheker);

    rig.RunUntil(start, 4.1);
    EXPECT_EQ(rig.countdown->text, "go!");
    EXPECT_FALSE(rig.run->dead);
    EXPECT_TRUE(rig.score->timecheker);
    EXPECT_EQ(rig.p->sure, 3);
}

TEST(Paused, TheSoundSwitchIsAppliedOnceAtSceneStart) {
    struct Case {
        const char* saved;
        bool changes;
        bool active;
    };
    const Case cases[] = {
        {"on", true, true}, {"off", true, false}, {nullptr, false, false}, {"ON", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved != nullptr ? c.saved : "(absent)");
        PauseRig rig(c.saved);
        EXPECT_EQ(rig.check->kontrol, c.saved != nullptr ? c.saved : "");
        // The scene built every sound object active: only "off" turns them off.
        for (GameObject* sound : rig.sounds) EXPECT_EQ(sound->activeSelf(), !c.changes || c.active);
    }

    // The controls switch the objects only: the saved switch and the run's copy stay.
    PauseRig rig("on");
    rig.p->seslerikapa();
    for (GameObject* sound : rig.sounds) EXPECT_FALSE(sound->activeSelf());
    rig.p->sesleriac();
    for (GameObject* sound : rig.sounds) EXPECT_TRUE(sound->activeSelf());
    EXPECT_EQ(rig.check->kontrol, "on");
    EXPECT_EQ(rig.store->Get(keys::kMusic), "on");
}

}  // namespace
}  // namespace glumo::game
