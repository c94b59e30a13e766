// A clip handed out while its samples are still being made: its length is known at once, it
// says when its samples are there, and asking for them waits until then.
#include <gtest/gtest.h>

#include <future>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/SilentAudioBackend.hpp"
#include "engine/core/Clock.hpp"

namespace glumo {
namespace {

TEST(AudioClipTest, AClipStillBeingMadeHasItsLengthAtOnceAndItsSamplesWhenTheyCome) {
    std::promise<std::vector<std::int16_t>> made;
    const auto clip = std::make_shared<AudioClip>("late", 8000, 8000, made.get_future().share());
    EXPECT_FALSE(clip->ready());
    EXPECT_EQ(clip->sampleCount(), 8000u);
    EXPECT_DOUBLE_EQ(clip->length(), 1.0);

    // The silent backend needs only the length: it plays and ends on time without the samples.
    SimulatedClock clock;
    SilentAudioBackend silent(clock);
    const VoiceId voice = silent.Start(clip, VoiceSettings{});
    EXPECT_TRUE(silent.IsPlaying(voice));
    clock.Advance(1.1);
    EXPECT_FALSE(silent.IsPlaying(voice));
    EXPECT_FALSE(clip->ready());

    // samples() waits for another thread to finish them.
    std::thread maker([&made] { made.set_value(std::vector<std::int16_t>(8000, 7)); });
    EXPECT_EQ(clip->samples().size(), 8000u);
    EXPECT_EQ(clip->samples()[0], 7);
    EXPECT_TRUE(clip->ready());
    maker.join();

    const AudioClip now("now", std::vector<std::int16_t>(10, 1), 10);
    EXPECT_TRUE(now.ready());
    EXPECT_DOUBLE_EQ(now.length(), 1.0);
}

}  // namespace
}  // namespace glumo
