// The OpenAL backend on OpenAL Soft's null device, which mixes in real time without a sound
// card, and the silent fallback when no device opens.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <future>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/SilentAudioBackend.hpp"
#include "engine/core/Clock.hpp"
#include "engine/log/Log.hpp"
#include "platform/openal/OpenAlBackend.hpp"

namespace glumo {
namespace {

std::shared_ptr<const AudioClip> Tone(const char* name, double seconds) {
    constexpr int kRate = 22050;
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(3000.0 * std::sin(static_cast<double>(i) * 0.05));
    return std::make_shared<AudioClip>(name, std::move(samples), kRate);
}

struct OpenAlBackendTest : ::testing::Test {
    Log log{Log::Options{.toStderr = false, .filePath = {}, .capture = true}};
    SimulatedClock clock;
    std::unique_ptr<AudioBackend> backend;
    OpenAlBackend* openAl = nullptr;

    void SetUp() override {
        // OpenAL Soft reads this when it first starts: the null device plays without a sound card.
        ::setenv("ALSOFT_DRIVERS", "null", 1);
        backend = OpenAlBackend::Create(clock, log);
        openAl = dynamic_cast<OpenAlBackend*>(backend.get());
        ASSERT_NE(openAl, nullptr) << "OpenAL Soft's null device did not open";
    }
    void TearDown() override { EXPECT_EQ(log.Count("OpenAL error"), 0u); }

    // Waits, in real time, until the voice has finished; false if it plays on for seconds.
    bool Finishes(VoiceId voice) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (backend->IsPlaying(voice)) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
};

TEST(OpenAlBackendFallback, NoDeviceRunsSilentAndSaysSoOnce) {
    ::setenv("ALSOFT_DRIVERS", "null", 1);  // the same drivers on every machine
    Log log{Log::Options{.toStderr = false, .filePath = {}, .capture = true}};
    SimulatedClock clock;
    const auto backend = OpenAlBackend::Create(clock, log, "glumo-no-such-device");
    ASSERT_NE(dynamic_cast<SilentAudioBackend*>(backend.get()), nullptr);
    EXPECT_EQ(log.Count("the game runs silent"), 1u);
    EXPECT_EQ(log.lines().size(), 1u);

    // Silent still keeps the timing the game relies on.
    const VoiceId voice = backend->Start(Tone("jump", 0.5), VoiceSettings{});
    EXPECT_TRUE(backend->IsPlaying(voice));
    clock.Advance(0.6);
    EXPECT_FALSE(backend->IsPlaying(voice));
}

TEST_F(OpenAlBackendTest, VoicesPlayLoopStopAndShareTheirClipsBuffer) {
    EXPECT_EQ(log.Count("OpenAL plays through"), 1u);
    auto music = Tone("music", 0.5);
    VoiceSettings loop;
    loop.loop = true;
    loop.volume = 0.4f;
    const VoiceId first = backend->Start(music, loop);
    const VoiceId second = backend->Start(music, loop);
    ASSERT_NE(first, 0u);
    ASSERT_NE(second, 0u);
    EXPECT_NE(first, second);
    EXPECT_EQ(openAl->bufferCount(), 1u);  // uploaded once
    EXPECT_TRUE(backend->IsPlaying(first));
    EXPECT_GE(backend->Position(first), 0.0);
    EXPECT_LT(backend->Position(first), 0.5);

    loop.pitch = 1.5f;
    loop.volume = 1.0f;
    backend->Update(first, loop);
    EXPECT_TRUE(backend->IsPlaying(first));

    backend->Stop(first);
    EXPECT_FALSE(backend->IsPlaying(first));
    EXPECT_EQ(backend->Position(first), 0.0);
    backend->Stop(first);          // twice: ignored
    backend->Update(first, loop);  // finished: ignored
    backend->Stop(12345);          // unknown: ignored
    EXPECT_TRUE(backend->IsPlaying(second));

    // Once the clip is gone and no voice holds it, its buffer goes too.
    backend->Stop(second);
    music.reset();
    backend->Tick();
    EXPECT_EQ(openAl->voiceCount(), 0u);
    EXPECT_EQ(openAl->bufferCount(), 0u);
}

// A clip whose samples are still being made: handed out now, its samples set when the test says.
struct LateClip {
    std::promise<std::vector<std::int16_t>> samples;
    std::shared_ptr<const AudioClip> clip;
    explicit LateClip(double seconds) {
        const auto tone = Tone("late", seconds);
        clip = std::make_shared<AudioClip>("late", tone->sampleCount(), tone->sampleRate(),
                                           samples.get_future().share());
        made = tone->samples();
    }
    void Arrive() { samples.set_value(made); }
    std::vector<std::int16_t> made;
};

TEST_F(OpenAlBackendTest, AClipStillBeingMadeKeepsTimeAndSoundsFromWhereItWouldBe) {
    // A loop: playing at once, then sounding from its place in the loop once the samples come.
    LateClip music(0.5);
    VoiceSettings loop;
    loop.loop = true;
    const VoiceId looping = backend->Start(music.clip, loop);
    ASSERT_NE(looping, 0u);
    EXPECT_TRUE(backend->IsPlaying(looping));
    EXPECT_EQ(openAl->bufferCount(), 0u) << "nothing to upload yet";
    clock.Advance(0.7);
    backend->Tick();
    EXPECT_TRUE(backend->IsPlaying(looping));
    EXPECT_NEAR(backend->Position(looping), 0.2, 1e-6) << "0.7 s into a 0.5 s loop";
    music.Arrive();
    backend->Tick();
    EXPECT_EQ(openAl->bufferCount(), 1u);
    EXPECT_TRUE(backend->IsPlaying(looping));
    EXPECT_NEAR(backend->Position(looping), 0.2, 0.05) << "it sounds from where it would be";
    backend->Stop(looping);

    // A short sound over before its samples came never sounds, and is let go.
    LateClip gem(0.1);
    const VoiceId once = backend->Start(gem.clip, VoiceSettings{});
    ASSERT_NE(once, 0u);
    clock.Advance(0.2);
    EXPECT_FALSE(backend->IsPlaying(once));
    gem.Arrive();
    backend->Tick();
    EXPECT_EQ(openAl->voiceCount(), 0u);
}

TEST_F(OpenAlBackendTest, AShortClipEndsAndIsLetGo) {
    const VoiceId voice = backend->Start(Tone("gem", 0.02), VoiceSettings{});
    ASSERT_NE(voice, 0u);
    ASSERT_TRUE(Finishes(voice));
    EXPECT_EQ(openAl->voiceCount(), 1u);
    backend->Tick();
    EXPECT_EQ(openAl->voiceCount(), 0u);
}

TEST_F(OpenAlBackendTest, BadClipsAreRefusedAndBadSettingsMadeSafe) {
    EXPECT_EQ(backend->Start(nullptr, VoiceSettings{}), 0u);
    const auto empty = std::make_shared<AudioClip>("empty", std::vector<std::int16_t>{}, 22050);
    EXPECT_EQ(backend->Start(empty, VoiceSettings{}), 0u);
    const auto noRate = std::make_shared<AudioClip>("no rate", std::vector<std::int16_t>(100), 0);
    EXPECT_EQ(backend->Start(noRate, VoiceSettings{}), 0u);
    EXPECT_EQ(log.Count("has no playable samples"), 2u);

    // OpenAL refuses a pitch of 0 and non-finite gains; the backend never hands them over.
    VoiceSettings odd;
    odd.loop = true;
    odd.pitch = 0.0f;
    odd.volume = std::numeric_limits<float>::quiet_NaN();
    const VoiceId voice = backend->Start(Tone("odd", 0.1), odd);
    ASSERT_NE(voice, 0u);
    odd.pitch = -3.0f;
    odd.volume = 7.0f;
    backend->Update(voice, odd);
    EXPECT_TRUE(backend->IsPlaying(voice));
}

TEST_F(OpenAlBackendTest, WhenSourcesRunOutALessImportantVoiceGivesWay) {
    const auto clip = Tone("loop", 0.2);
    VoiceSettings usual;
    usual.loop = true;
    usual.priority = 128;
    std::size_t voices = 0;
    while (backend->Start(clip, usual) != 0) {
        ++voices;
        ASSERT_LT(voices, 4096u) << "sources never ran out";
    }
    ASSERT_GE(voices, 16u);

    VoiceSettings important = usual;
    important.priority = 0;
    const VoiceId kept = backend->Start(clip, important);
    EXPECT_NE(kept, 0u);
    EXPECT_TRUE(backend->IsPlaying(kept));
    EXPECT_EQ(openAl->voiceCount(), voices);  // one of the usual ones made room

    VoiceSettings minor = usual;
    minor.priority = 200;
    EXPECT_EQ(backend->Start(clip, minor), 0u);  // nothing less important to take from
}

}  // namespace
}  // namespace glumo
