// Global shader values and keywords, the main camera, and the particle systems' play state and
// flight.
#include <gtest/gtest.h>

#include "engine/render/Camera.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "tests/support/EngineFixture.hpp"

namespace glumo {
namespace {

// The engine's render state is driven through its public calls and read back, with no image drawn
// or compared. The tests of globals and of the main camera check lookups right after each change.
// Those of particles set up a system during Build, advance the engine by frames or seconds and
// then compare play state, counts and flight with values worked out from the settings or with a
// twin system.
struct RenderWorldTest : ::testing::Test, testing::EngineFixture {};

TEST_F(RenderWorldTest, GlobalsAreReachedByStableIdentifiersAndByName) {
    ShaderGlobals& globals = engine.render().globals();
    const int curvature = globals.PropertyToID("_Curvature");
    const int origin = globals.PropertyToID("_CurveOrigin");
    EXPECT_NE(curvature, origin);
    EXPECT_EQ(globals.PropertyToID("_Curvature"), curvature);
    EXPECT_EQ(globals.PropertyName(origin), "_CurveOrigin");

    globals.SetGlobalFloat(curvature, 0.002f);
    globals.SetGlobalVector(origin, {1.0f, 2.0f, 3.0f, 0.0f});
    EXPECT_EQ(globals.GetGlobalFloat("_Curvature"), 0.002f);
    EXPECT_EQ(globals.GetGlobalVector(origin), glm::vec4(1.0f, 2.0f, 3.0f, 0.0f));
    // A name that was never given a value reads as zero and not as an error.
    EXPECT_EQ(globals.GetGlobalFloat("_NeverSet"), 0.0f);

    // An identifier that PropertyToID never handed out is refused with a log line, and nothing is
    // stored under it.
    globals.SetGlobalFloat(9999, 1.0f);
    EXPECT_EQ(log.Count("no property has the identifier 9999"), 1u);
    EXPECT_EQ(globals.GetGlobalFloat(9999), 0.0f);

    globals.EnableKeyword("BEND_ON");
    // Enabling twice is the same as once: keywords form a set and are not counted, so the single
    // disable below turns it off.
    globals.EnableKeyword("BEND_ON");
    EXPECT_TRUE(globals.IsKeywordEnabled("BEND_ON"));
    globals.DisableKeyword("BEND_ON");
    EXPECT_FALSE(globals.IsKeywordEnabled("BEND_ON"));
    globals.DisableKeyword("HORIZON_WAVES");  // never enabled: nothing to do
    EXPECT_TRUE(globals.keywords().empty());
}

TEST_F(RenderWorldTest, TheMainCameraIsTheFirstLiveOneTaggedMainCamera) {
    Camera* side = nullptr;
    Camera* main = nullptr;
    Camera* spare = nullptr;
    Build([&](Scene& scene) {
        // Created first but left without the tag, so choosing simply the first camera would fail
        // here.
        side = scene.CreateObject("side").AddComponent<Camera>();
        GameObject& a = scene.CreateObject("main");
        a.SetTag(Camera::kMainCameraTag);
        main = a.AddComponent<Camera>();
        GameObject& b = scene.CreateObject("spare");
        b.SetTag(Camera::kMainCameraTag);
        spare = b.AddComponent<Camera>();
    });
    EXPECT_EQ(engine.render().mainCamera(), main);
    // A disabled camera does not count as live, so the choice passes to the next tagged one.
    main->SetEnabled(false);
    EXPECT_EQ(engine.render().mainCamera(), spare);
    engine.scene().Destroy(spare->gameObject());
    Step();
    // The main camera is still disabled and the side camera has no tag, so there is no fallback
    // and the result is null.
    EXPECT_EQ(engine.render().mainCamera(), nullptr);
    EXPECT_NE(side, nullptr);
}

TEST_F(RenderWorldTest, ABurstPlaysUntilItsLastParticleDiesAndAPauseFreezesIt) {
    ParticleSystem* burst = nullptr;
    Build([&](Scene& scene) {
        burst = scene.CreateObject("gemVFX").AddComponent<ParticleSystem>();
        burst->burstCount = 12;
        burst->duration = 0.2f;
        burst->startLifetime = 0.5f;
    });
    burst->Play();
    EXPECT_TRUE(burst->isPlaying());
    EXPECT_EQ(burst->particleCount(), 12);

    engine.time().SetTimeScale(0.0f);
    // Two seconds are four times the particles' lifetime, so a system running on unscaled time
    // would be finished by now.
    RunFor(2.0);
    EXPECT_TRUE(burst->isPlaying()) << "scaled time stood still";
    engine.time().SetTimeScale(1.0f);

    // At 0.4 s the emission of 0.2 s is over but the particles, which live 0.5 s, are still alive.
    // The next 0.2 s take them past their end.
    RunFor(0.4);
    EXPECT_TRUE(burst->isPlaying());
    EXPECT_FALSE(burst->isEmitting());
    RunFor(0.2);
    EXPECT_FALSE(burst->isPlaying());
    EXPECT_EQ(burst->particleCount(), 0);
}

TEST_F(RenderWorldTest, AContinuousEffectStopsEmittingAndRestartsWhenItsObjectIsShownAgain) {
    ParticleSystem* boost = nullptr;
    Build([&](Scene& scene) {
        boost = scene.CreateObject("jumpBoost").AddComponent<ParticleSystem>();
        boost->looping = true;
        boost->playOnAwake = true;
        boost->rateOverTime = 30.0f;
        boost->startLifetime = 1.0f;
    });
    EXPECT_TRUE(boost->isPlaying()) << "plays on awake";
    RunFor(3.0);
    EXPECT_TRUE(boost->isPlaying()) << "loops";
    // The steady count is rate times lifetime, 30 * 1; the margin of 2 allows for births and
    // deaths that fall on either side of a frame.
    EXPECT_NEAR(boost->particleCount(), 30, 2) << "a second's worth alive at 30 a second";

    boost->Stop();
    // Stop ends the playing state at once, even with particles still in flight, unlike a burst
    // that runs out by itself.
    EXPECT_FALSE(boost->isPlaying());
    EXPECT_GT(boost->particleCount(), 0) << "particles in flight live out their time";

    boost->gameObject().SetActive(false);
    // Hiding the object drops its particles immediately, and showing it again counts as a new
    // awake, so playOnAwake starts it without a call to Play.
    EXPECT_EQ(boost->particleCount(), 0);
    boost->gameObject().SetActive(true);
    EXPECT_TRUE(boost->isPlaying());
}

TEST_F(RenderWorldTest, ParticlesReadNowAndThenFlyAsThoseReadEveryFrame) {
    // Two systems alike, one read every frame as a drawing renderer reads it, one only now and then,
    // as headless, where nothing draws: what the second shows must be the first's to the bit.
    ParticleSystem* drawn = nullptr;
    ParticleSystem* unseen = nullptr;
    Build([&](Scene& scene) {
        // One loop sets up both systems, so they cannot differ by a setting. The shared seed makes
        // their random values the same, without which an exact comparison would be impossible.
        for (ParticleSystem** system : {&drawn, &unseen}) {
            *system = scene.CreateObject("effect").AddComponent<ParticleSystem>();
            (*system)->looping = true;
            (*system)->playOnAwake = true;
            (*system)->duration = 0.25f;
            (*system)->burstCount = 3;
            (*system)->rateOverTime = 40.0f;
            (*system)->startLifetime = 0.4f;
            (*system)->gravityModifier = 0.3f;
            (*system)->shapeRadius = 0.5f;
            (*system)->randomSeed = 7;
        }
    });
    // Frames of uneven length, the emitters moving and their gravity changed in flight.
    const double frames[] = {1.0 / 60, 1.0 / 30, 0.05, 1.0 / 240, 1.0 / 60, 0.1, 1.0 / 144};
    for (std::size_t frame = 0; frame < 300; ++frame) {
        const float gravity = frame < 150 ? 0.3f : -1.5f;
        for (ParticleSystem* system : {drawn, unseen}) {
            system->gravityModifier = gravity;
            system->transform().localPosition = {0.01f * static_cast<float>(frame), 0.0f, 0.2f};
        }
        engine.Frame(frames[frame % std::size(frames)]);
        // The result is discarded; the read itself is what sets this system apart from the other.
        static_cast<void>(drawn->particles());
        // Compares at frames 36, 73 and so on, and at the last one, so the second system goes up
        // to 37 frames unread. The gravity change at frame 150 falls inside such a gap.
        if (frame % 37 != 36 && frame != 299) continue;
        SCOPED_TRACE(frame);
        const auto& seen = drawn->particles();
        const auto& later = unseen->particles();
        ASSERT_EQ(later.size(), seen.size());
        // Two empty lists would agree without proving anything.
        ASSERT_GT(seen.size(), 0u);
        for (std::size_t i = 0; i < seen.size(); ++i) {
            EXPECT_EQ(later[i].position, seen[i].position);
            EXPECT_EQ(later[i].velocity, seen[i].velocity);
            EXPECT_EQ(later[i].age, seen[i].age);
            EXPECT_EQ(later[i].color, seen[i].color);
        }
    }
}

TEST_F(RenderWorldTest, AParticleReadAtTheEndHasFallenAsWorkedOutByHand) {
    ParticleSystem* drop = nullptr;
    Build([&](Scene& scene) {
        drop = scene.CreateObject("drop").AddComponent<ParticleSystem>();
        drop->burstCount = 1;
        // With no starting speed, gravity alone moves the particle, so its random direction does
        // not matter.
        drop->startSpeed = 0.0f;
        drop->startLifetime = 10.0f;
        drop->gravityModifier = 1.0f;
    });
    drop->Play();
    Step(60);
    // Each 1/60 s step adds g/60 to the speed, then moves by the new speed: after n steps the
    // drop is g * (1 + 2 + ... + n) / 3600 down.
    ASSERT_EQ(drop->particleCount(), 1);
    const ParticleSystem::Particle& p = drop->particles().front();
    EXPECT_NEAR(p.velocity.y, -9.81f, 1e-4f);
    // 1830 is 1 + 2 + ... + 60, so the drop is about 4.99, slightly more than the 4.905 of g / 2,
    // because the speed is updated before each move.
    EXPECT_NEAR(p.position.y, -9.81f * 1830.0f / 3600.0f, 1e-4f);
    EXPECT_NEAR(p.age, 1.0f, 1e-5f);
}

}  // namespace
}  // namespace glumo
