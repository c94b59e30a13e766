// The desktop's music and effects volumes over a backend that records what it is asked to play.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/VolumeMixer.hpp"

namespace glumo {
namespace {

// Stands for the sound card: keeps the settings of each voice it was given.
class Recorder final : public AudioBackend {
public:
    // The map belongs to the test and is only referred to here. The mixer takes ownership of the
    // recorder, so this is how the test still sees the voices, and the map has to outlive the
    // mixer.
    explicit Recorder(std::map<VoiceId, VoiceSettings>& voices) : voices_(voices) {}
    VoiceId Start(const std::shared_ptr<const AudioClip>&, const VoiceSettings& settings) override {
        // The id is raised before use, so the first voice is 1 and 0 is not handed out.
        voices_[++next_] = settings;
        return next_;
    }
    void Stop(VoiceId voice) override { voices_.erase(voice); }
    // Writing through [] would create an entry for an erased voice, so an update wrongly passed on
    // after a stop becomes visible in the map.
    void Update(VoiceId voice, const VoiceSettings& settings) override { voices_[voice] = settings; }
    bool IsPlaying(VoiceId voice) const override { return voices_.contains(voice); }
    double Position(VoiceId) const override { return 0.0; }
    void Tick() override {}

private:
    std::map<VoiceId, VoiceSettings>& voices_;
    VoiceId next_ = 0;
};

// The clips differ only in name, so the name alone must decide which of the two volumes applies.
std::shared_ptr<const AudioClip> Clip(const char* name) {
    return std::make_shared<AudioClip>(name, std::vector<std::int16_t>(100, 0), 44100);
}

TEST(VolumeMixerTest, MusicAndEffectsEachTakeTheirOwnVolumeOnStartAndOnEveryChange) {
    std::map<VoiceId, VoiceSettings> played;
    VolumeMixer mixer(std::make_unique<Recorder>(played), 0.25f, 0.5f);
    const VoiceId music = mixer.Start(Clip("run music"), VoiceSettings{.volume = 0.8f});
    const VoiceId jump = mixer.Start(Clip("jump"), VoiceSettings{.volume = 1.0f});
    // Music gets 0.8 * 0.25 = 0.2 and the effect 1.0 * 0.5 = 0.5.
    EXPECT_FLOAT_EQ(played[music].volume, 0.2f);
    EXPECT_FLOAT_EQ(played[jump].volume, 0.5f);
    // The new volume is scaled afresh, 0.4 * 0.25 = 0.1, and does not build on the 0.2 sent
    // before.
    mixer.Update(music, VoiceSettings{.volume = 0.4f, .pitch = 1.5f});
    EXPECT_FLOAT_EQ(played[music].volume, 0.1f);
    EXPECT_FLOAT_EQ(played[music].pitch, 1.5f) << "only the volume is the mixer's";
    mixer.Stop(jump);
    mixer.Update(jump, VoiceSettings{.volume = 1.0f});
    EXPECT_FALSE(played.contains(jump)) << "a stopped voice is not brought back";
}

// The settings panel turns a volume while the music plays: the loop follows at once, at the
// volume the game asked for it times the new one, and so does every later change.
TEST(VolumeMixerTest, NewVolumesReachTheVoicesAlreadySounding) {
    std::map<VoiceId, VoiceSettings> played;
    VolumeMixer mixer(std::make_unique<Recorder>(played), 1.0f, 1.0f);
    const VoiceId music = mixer.Start(Clip("menu music"), VoiceSettings{.volume = 0.5f, .pitch = 1.2f});
    const VoiceId click = mixer.Start(Clip("click"), VoiceSettings{.volume = 1.0f});
    mixer.SetVolumes(0.4f, 0.0f);
    EXPECT_FLOAT_EQ(played[music].volume, 0.2f);
    EXPECT_FLOAT_EQ(played[music].pitch, 1.2f);
    EXPECT_FLOAT_EQ(played[click].volume, 0.0f);
    mixer.Update(music, VoiceSettings{.volume = 1.0f});
    EXPECT_FLOAT_EQ(played[music].volume, 0.4f);
    mixer.SetVolumes(NAN, 2.0f);
    EXPECT_FLOAT_EQ(mixer.music(), 1.0f);
    EXPECT_FLOAT_EQ(mixer.effects(), 1.0f);
    EXPECT_FLOAT_EQ(played[music].volume, 1.0f);
}

TEST(VolumeMixerTest, VolumesOutOfRangeAreHeldToTheEnds) {
    std::map<VoiceId, VoiceSettings> played;
    struct Case {
        float given, held;
    };
    // NaN is neither below 0 nor above 1, so a plain range comparison would let it through; it
    // must come out as full volume.
    for (const Case c : {Case{-1.0f, 0.0f}, Case{2.0f, 1.0f}, Case{NAN, 1.0f}, Case{INFINITY, 1.0f}}) {
        VolumeMixer mixer(std::make_unique<Recorder>(played), c.given, c.given);
        EXPECT_FLOAT_EQ(mixer.music(), c.held);
        EXPECT_FLOAT_EQ(mixer.effects(), c.held);
    }
}

}  // namespace
}  // namespace glumo
