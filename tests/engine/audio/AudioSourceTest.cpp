// Sources on the silent backend: they sound for exactly as long as the clip would, in real time.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "tests/support/EngineFixture.hpp"

namespace glumo {
namespace {

// One second of silence at 8 kHz.
std::shared_ptr<const AudioClip> OneSecondClip() {
    return std::make_shared<AudioClip>("tone", std::vector<std::int16_t>(8000, 0), 8000);
}

struct AudioSourceTest : ::testing::Test, testing::EngineFixture {
    AudioSource* source = nullptr;

    // This runs before each test on a fresh fixture, so pitch, loop or volume set by one test does
    // not reach the next.
    void SetUp() override {
        Build([this](Scene& scene) {
            source = scene.CreateObject("SoundRoot").AddComponent<AudioSource>();
            source->SetClip(OneSecondClip());
        });
    }
};

// The expected time is clip length over pitch, so 1 s at pitch 2 sounds for 0.5 s. The case with
// time scale 0 shows that a frozen game does not hold the sound back.
TEST_F(AudioSourceTest, PlaysForTheClipsLengthDividedByThePitchWhateverTheTimeScale) {
    struct Case {
        float pitch;
        float timeScale;
        double sounds;  // seconds of real time
    };
    const Case cases[] = {{1.0f, 1.0f, 1.0}, {2.0f, 1.0f, 0.5}, {0.5f, 1.0f, 2.0}, {1.5f, 0.0f, 1.0 / 1.5}};
    for (const Case& c : cases) {
        engine.time().SetTimeScale(c.timeScale);
        source->SetPitch(c.pitch);
        source->Play();
        // The end is bracketed by 0.05 s on both sides: at pitch 2 the source must sound at 0.45 s
        // and be silent at 0.55 s. Each case thus ends with the source stopped, ready for the
        // next.
        RunFor(c.sounds - 0.05);
        EXPECT_TRUE(source->isPlaying()) << "pitch " << c.pitch << ", just before the end";
        RunFor(0.1);
        EXPECT_FALSE(source->isPlaying()) << "pitch " << c.pitch << ", just after the end";
    }
}

TEST_F(AudioSourceTest, ALoopingSourcePlaysUntilStoppedAndEndsItsCycleWhenTheLoopIsTurnedOff) {
    source->SetLoop(true);
    source->Play();
    // Two whole cycles and a quarter of the third, hence the position 0.25.
    RunFor(2.25);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25, 0.02) << "position wraps at the clip's end";

    source->SetLoop(false);
    // From 0.25 the cycle has 0.75 s left, so the source still sounds at 0.95 and has ended by
    // 1.05.
    RunFor(0.7);
    EXPECT_TRUE(source->isPlaying()) << "the current cycle plays out";
    RunFor(0.1);
    EXPECT_FALSE(source->isPlaying());

    source->SetLoop(true);
    source->Play();
    RunFor(5.0);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, APitchChangeMidwayOnlyChangesWhatIsLeft) {
    source->Play();
    RunFor(0.5);
    source->SetPitch(2.0f);  // half a second of clip left, played in a quarter
    // The checks at 0.2 s and 0.3 s surround the expected 0.25 s. Applying the new pitch to the
    // part already played would end the clip at once, and ignoring it would keep the clip sounding
    // for 0.5 s.
    RunFor(0.2);
    EXPECT_TRUE(source->isPlaying());
    RunFor(0.1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OnlyASourceOnAnActiveObjectPlays) {
    source->Play();
    source->gameObject().SetActive(false);
    EXPECT_FALSE(source->isPlaying()) << "hiding the object stops it";

    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(log.Count("'SoundRoot' cannot play while its object is inactive"), 1u);

    // Set before the object is shown, because activation is the moment at which the flag takes
    // effect.
    source->playOnAwake = true;
    source->gameObject().SetActive(true);
    EXPECT_TRUE(source->isPlaying()) << "plays on being shown";
}

TEST_F(AudioSourceTest, SettingsAreClampedAndNonFiniteValuesIgnored) {
    source->SetVolume(0.55f);
    // NaN must leave the earlier 0.55 in place instead of being clamped to either end.
    source->SetVolume(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(source->volume(), 0.55f);
    source->SetVolume(4.0f);
    EXPECT_EQ(source->volume(), 1.0f);
    // Playing time is length divided by pitch, so a pitch of 0 would never finish; it is raised to
    // the minimum.
    source->SetPitch(0.0f);
    EXPECT_EQ(source->pitch(), AudioSource::kMinPitch);
    source->SetPriority(-3);
    EXPECT_EQ(source->priority(), 0);
    source->SetReverbZoneMix(0.17f);
    EXPECT_EQ(source->reverbZoneMix(), 0.17f);
    source->SetSpatialBlend(-1.0f);
    EXPECT_EQ(source->spatialBlend(), 0.0f);

    // A clip without a usable rate cannot play; it is said and nothing breaks.
    source->SetClip(std::make_shared<AudioClip>("broken", std::vector<std::int16_t>(10, 0), 0));
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(log.Count("clip 'broken' of 'SoundRoot' cannot be played"), 1u);
}

}  // namespace
}  // namespace glumo
