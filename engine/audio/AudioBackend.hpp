#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>

namespace glumo {

class AudioClip;

// A playing clip, as the backend knows it. 0 is never a voice.
using VoiceId = std::uint64_t;

// How a voice is played; sources send it when they start and whenever a setting changes.
struct VoiceSettings {
    float volume = 1.0f;  // 0..1
    float pitch = 1.0f;   // speed and pitch factor, above 0
    bool loop = false;
    int priority = 128;          // 0 most important .. 256 least; who keeps a channel when short
    float spatialBlend = 0.0f;   // 0 plain stereo .. 1 fully positioned in the world
    float reverbZoneMix = 1.0f;  // 0..1.1
    glm::vec3 position{0.0f};    // world position, for spatialBlend above 0
};

// Plays clips in real time, whatever the game's time scale. The OpenAL backend lives in the
// platform; SilentAudioBackend plays nothing but keeps the timing.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Starts the clip from its beginning; 0 when it cannot be played.
    [[nodiscard]] virtual VoiceId Start(const std::shared_ptr<const AudioClip>& clip,
                                        const VoiceSettings& settings) = 0;
    // Ends the voice; unknown or finished voices are ignored.
    virtual void Stop(VoiceId voice) = 0;
    // New settings for a voice that is playing; unknown or finished voices are ignored.
    virtual void Update(VoiceId voice, const VoiceSettings& settings) = 0;
    // Whether the voice is still sounding: a looping voice until stopped, any other until its end.
    [[nodiscard]] virtual bool IsPlaying(VoiceId voice) const = 0;
    // Seconds into the clip; 0 for a voice that is not playing.
    [[nodiscard]] virtual double Position(VoiceId voice) const = 0;
    // Once a frame: lets go of finished voices.
    virtual void Tick() = 0;
};

}  // namespace glumo
