#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioSource.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/Text.hpp"
#include "game/common/SaveKeys.hpp"
#include "game/run/Karakter.hpp"
#include "game/run/SONSUZYOL.hpp"
#include "game/run/Score.hpp"
#include "game/run/ScoreXhizlanma.hpp"
#include "game/run/karakterani.hpp"
#include "tests/support/EngineFixture.hpp"

namespace glumo::game {
namespace {

constexpr float kSceneRoll = 13.0f;
constexpr float kSceneFlight = 4.0f;
const glm::vec4 kSceneColour{0.2f, 0.4f, 0.6f, 1.0f};

// The score, the speed levels and just the objects they touch: a ball with a kinematic body (so
// only the speed step moves it), its model with the roll animator, an unwired run controller
// that holds `dead` and the two run sounds.
struct ScoreRig : testing::EngineFixture {
    Karakter* k = nullptr;
    karakterani* a = nullptr;
    SONSUZYOL* run = nullptr;
    Score* score = nullptr;
    ScoreXhizlanma* speed = nullptr;
    MeshRenderer* renderer = nullptr;
    Text* scoreText = nullptr;
    Text* highText = nullptr;
    std::shared_ptr<Material> shared = std::make_shared<Material>("Ball");

    explicit ScoreRig(const std::string& colour = "") {
        if (!colour.empty()) store->Set(keys::kRenk, colour);
        shared->SetMainColor(kSceneColour);
        Build([this](Scene& scene) {
            GameObject& ball = scene.CreateObject("Ball");
            auto* body = ball.AddComponent<Rigidbody>();
            body->SetKinematic(true);
            body->SetUseGravity(false);
            k = ball.AddComponent<Karakter>();
            k->bekletime = kSceneFlight;
            renderer = ball.AddComponent<MeshRenderer>(nullptr, shared);
            GameObject& model = scene.CreateObject("Model", &ball);
            a = model.AddComponent<karakterani>();
            a->k = k;
            a->dönme = kSceneRoll;

            GameObject& sounds = scene.CreateObject("Sounds");
            run = scene.CreateObject("Run").AddComponent<SONSUZYOL>();
            run->GlumoSFX = sounds.AddComponent<AudioSource>();
            run->jumpSFX = sounds.AddComponent<AudioSource>();

            GameObject& shown = scene.CreateObject("ScoreText");
            scoreText = shown.AddComponent<Text>();
            highText = scene.CreateObject("HighScore").AddComponent<Text>();
            score = scene.CreateObject("Score").AddComponent<Score>();
            score->skortext = &shown;
            score->highsc = highText;

            speed = scene.CreateObject("Speed").AddComponent<ScoreXhizlanma>();
            speed->sonsuz = run;
            speed->rb = body;
            speed->sc = score;
            speed->material = renderer;
            speed->a = a;
            speed->k = k;
        });
    }

    [[nodiscard]] float z() const { return k->transform().position().z; }
    // One frame, which carries exactly one fixed step; returns how far the ball went.
    float StepDistance() {
        const float before = z();
        Step();
        return z() - before;
    }
};

TEST(Score, CountsEveryFixedStepWhileOnAndShowsPlainDigits) {
    ScoreRig rig;
    rig.score->kati = 2.0f;
    rig.score->timecheker = true;
    rig.Step(3);
    EXPECT_FLOAT_EQ(rig.score->scoreartis, 7.0f);
    EXPECT_EQ(rig.scoreText->text, "7");
    EXPECT_EQ(rig.score->skor, rig.scoreText);

    rig.score->timecheker = false;
    rig.Step(3);
    EXPECT_FLOAT_EQ(rig.score->scoreartis, 7.0f);

    EXPECT_EQ(Score::Format(801.0f), "801");
    EXPECT_EQ(Score::Format(0.5f), "0.5");
    EXPECT_EQ(Score::Format(16777216.0f), "16777216");
}

TEST(Score, HighScoreIsSavedOnlyWhenBeatenAndShownWithoutASpace) {
    struct Case {
        const char* name;
        bool stored;
        float saved;
        float run;
        float savedAfter;
        const char* textAfter;
    };
    const Case cases[] = {
        {"no high score yet", false, 0.0f, 50.0f, 50.0f, "High Score :50"},
        {"beaten", true, 100.0f, 250.0f, 250.0f, "High Score :250"},
        {"equal is not beaten", true, 250.0f, 250.0f, 250.0f, "High Score :250"},
        {"lower", true, 300.0f, 250.0f, 300.0f, "High Score :300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScoreRig rig;
        if (c.stored) rig.store->Set(keys::kHighScore, c.saved);
        rig.score->scoreartis = c.run;
        // What the run controller calls at a death, in its order.
        rig.score->yuksekscore();
        rig.score->yuksekscoredegis();
        EXPECT_FLOAT_EQ(rig.store->Get(keys::kHighScore), c.savedAfter);
        EXPECT_EQ(rig.highText->text, c.textAfter);
    }

    // An equal score does not refresh the text on its own.
    ScoreRig rig;
    rig.store->Set(keys::kHighScore, 80.0f);
    rig.score->scoreartis = 80.0f;
    rig.score->yuksekscoredegis();
    EXPECT_EQ(rig.highText->text, "");
}

TEST(ScoreXhizlanma, LevelsChangeOnlyStrictlyAboveTheirBounds) {
    struct Case {
        float score;
        float hiz;
        float kati;
        float donme;
        int gr;
        float pitch;
        float bekletime;
    };
    // In rising order, as a run goes: a score on a bound keeps what the step before set.
    const Case cases[] = {
        {1.0f, 20, 1, kSceneRoll, 12, 1.0f, kSceneFlight},
        {799.0f, 20, 1, kSceneRoll, 12, 1.0f, kSceneFlight},
        {800.0f, 20, 1, kSceneRoll, 12, 1.0f, kSceneFlight},
        {801.0f, 25, 2, 14, 15, 0.8f, 3.85f},
        {4000.0f, 25, 2, 14, 15, 0.8f, 3.85f},
        {4001.0f, 30, 3, 15, 18, 0.85f, 3.3f},
        {10000.0f, 30, 3, 15, 18, 0.85f, 3.3f},
        {10001.0f, 35, 4, 15, 20, 0.9f, 2.8f},
        {20000.0f, 35, 4, 15, 20, 0.9f, 2.8f},
        {20001.0f, 40, 5, 17, 23, 0.95f, 2.3f},
        {50000.0f, 40, 5, 17, 23, 0.95f, 2.3f},
        {50001.0f, 45, 6, 18, 26, 1.0f, 2.0f},
    };
    ScoreRig rig;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        rig.score->scoreartis = c.score;
        const float moved = rig.StepDistance();
        EXPECT_FLOAT_EQ(rig.speed->hiz, c.hiz);
        EXPECT_NEAR(moved, c.hiz / 60.0f, 1e-4f);
        EXPECT_FLOAT_EQ(rig.score->kati, c.kati);
        EXPECT_FLOAT_EQ(rig.a->dönme, c.donme);
        EXPECT_EQ(rig.k->gr, c.gr);
        EXPECT_FLOAT_EQ(rig.run->GlumoSFX->pitch(), c.pitch);
        EXPECT_FLOAT_EQ(rig.run->jumpSFX->pitch(), c.pitch);
        EXPECT_FLOAT_EQ(rig.k->bekletime, c.bekletime);
    }
}

TEST(ScoreXhizlanma, TheLevelHoldsInTheAirAndDuringAFlight) {
    ScoreRig rig;
    rig.score->scoreartis = 100.0f;
    rig.Step();
    ASSERT_FLOAT_EQ(rig.speed->hiz, 20.0f);

    // Across a bound in the air: the speed of the last grounded step stays, and the ball still moves.
    rig.k->ii = 1;
    rig.score->scoreartis = 5000.0f;
    EXPECT_NEAR(rig.StepDistance(), 20.0f / 60.0f, 1e-4f);
    EXPECT_FLOAT_EQ(rig.speed->hiz, 20.0f);
    EXPECT_FLOAT_EQ(rig.score->kati, 1.0f);

    // The first grounded step enters the new level; a jetpack in flight keeps its length.
    rig.k->ii = 0;
    rig.k->yeri = 1;
    rig.Step();
    EXPECT_FLOAT_EQ(rig.speed->hiz, 30.0f);
    EXPECT_EQ(rig.k->gr, 18);
    EXPECT_FLOAT_EQ(rig.k->bekletime, kSceneFlight);
}

TEST(ScoreXhizlanma, AStoppedRunStandsStillAndResumesAtItsLevel) {
    ScoreRig rig;
    rig.score->scoreartis = 4500.0f;
    rig.Step();
    ASSERT_FLOAT_EQ(rig.speed->hiz, 30.0f);

    rig.run->dead = true;
    EXPECT_FLOAT_EQ(rig.StepDistance(), 0.0f);
    EXPECT_FLOAT_EQ(rig.speed->hiz, 0.0f);

    rig.run->dead = false;
    EXPECT_NEAR(rig.StepDistance(), 30.0f / 60.0f, 1e-4f);
    EXPECT_FLOAT_EQ(rig.speed->hiz, 30.0f);

    // Leaving for the menu holds the speed at 0 after every step.
    rig.speed->anamenudonus = true;
    rig.Step();
    EXPECT_FLOAT_EQ(rig.speed->hiz, 0.0f);
}

TEST(ScoreXhizlanma, TintsTheBallInTheSavedColourOnly) {
    struct Case {
        const char* saved;
        bool tinted;
        glm::vec4 colour;
    };
    const Case cases[] = {
        {"mor1", true, {120 / 255.0f, 0.0f, 1.0f, 1.0f}},
        {"mavi1", true, {0.8f, 0.8f, 0.8f, 1.0f}},  // a light grey, whatever its name says
        {"siyah", true, {0.0f, 0.0f, 0.0f, 1.0f}},
        {"", false, kSceneColour},
        {"MOR1", false, kSceneColour},
        {"pembe", false, kSceneColour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        ScoreRig rig(c.saved);
        rig.Step();
        EXPECT_EQ(rig.renderer->hasInstance(), c.tinted);
        const glm::vec4 drawn = rig.renderer->sharedMaterial()->color();
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(drawn[i], c.colour[i], 1e-6f);
        // The scene's material, shared by others, keeps its colour.
        EXPECT_EQ(rig.shared->color(), kSceneColour);
    }
}

}  // namespace
}  // namespace glumo::game
