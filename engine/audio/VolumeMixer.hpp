#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "engine/audio/AudioBackend.hpp"

namespace glumo {

// The player's two volumes over another backend: music (the clips whose name ends in "music") and
// effects (every other clip), each from 0 to 1, multiplying the volume every voice asks for. The
// game's own volumes and its sound switch stay as they are; this is the desktop's mixer.
class VolumeMixer final : public AudioBackend {
public:
    static constexpr std::string_view kMusicSuffix = "music";

    // Volumes outside 0..1 (or not numbers) are held to the nearest end (NaN to 1).
    VolumeMixer(std::unique_ptr<AudioBackend> inner, float music, float effects);

    [[nodiscard]] VoiceId Start(const std::shared_ptr<const AudioClip>& clip,
                                const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    void Update(VoiceId voice, const VoiceSettings& settings) override;
    [[nodiscard]] bool IsPlaying(VoiceId voice) const override { return inner_->IsPlaying(voice); }
    [[nodiscard]] double Position(VoiceId voice) const override { return inner_->Position(voice); }
    void Tick() override;

    [[nodiscard]] float music() const { return music_; }
    [[nodiscard]] float effects() const { return effects_; }
    // New volumes (held to 0..1 as the constructor's), at once for the voices sounding too.
    void SetVolumes(float music, float effects);
    // Whether a clip of that name counts as music.
    [[nodiscard]] static bool IsMusic(std::string_view clipName) { return clipName.ends_with(kMusicSuffix); }

private:
    [[nodiscard]] VoiceSettings Mixed(bool music, VoiceSettings settings) const;

    std::unique_ptr<AudioBackend> inner_;
    float music_;
    float effects_;
    struct Voice {
        bool music = false;
        VoiceSettings asked;  // as the game last asked, before the mixing
    };
    std::map<VoiceId, Voice> voices_;  // voices sounding
};

}  // namespace glumo
