#pragma once

#include <vector>

#include "engine/audio/AudioBackend.hpp"

namespace glumo {

class Clock;

// Plays nothing, but keeps each voice playing exactly as long as it would sound: the clip's length
// divided by the pitch, measured on the engine clock, or until stopped when it loops. Used
// headless and when there is no sound device.
class SilentAudioBackend final : public AudioBackend {
public:
    explicit SilentAudioBackend(const Clock& clock) : clock_(clock) {}

    [[nodiscard]] VoiceId Start(const std::shared_ptr<const AudioClip>& clip,
                                const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    void Update(VoiceId voice, const VoiceSettings& settings) override;
    [[nodiscard]] bool IsPlaying(VoiceId voice) const override;
    [[nodiscard]] double Position(VoiceId voice) const override;
    void Tick() override;

private:
    struct Voice {
        VoiceId id = 0;
        double length = 0.0;    // seconds at pitch 1
        double position = 0.0;  // seconds into the clip at `since`, unwrapped
        double since = 0.0;     // clock time of the last change
        double pitch = 1.0;
        bool loop = false;
    };

    // The voice of that id, or nullptr.
    [[nodiscard]] const Voice* Find(VoiceId voice) const;
    [[nodiscard]] Voice* Find(VoiceId voice);
    [[nodiscard]] double Unwrapped(const Voice& voice) const;
    [[nodiscard]] bool Sounding(const Voice& voice) const;

    const Clock& clock_;
    std::vector<Voice> voices_;  // by id: ids only grow, so starting appends; storage is kept
    VoiceId next_ = 1;
};

}  // namespace glumo
