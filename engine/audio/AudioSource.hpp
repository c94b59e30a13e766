#pragma once

#include <memory>

#include "engine/audio/AudioBackend.hpp"
#include "engine/core/Component.hpp"

namespace glumo {

class AudioClip;

// Plays a clip through the engine's audio backend, in real time. It plays only while enabled on
// an active object: Play() on a hidden source is logged and does nothing, and hiding a playing
// source stops it. Settings are clamped to their ranges; a non-finite value is ignored.
class AudioSource : public Component {
public:
    static constexpr float kMinPitch = 0.01f;
    static constexpr float kMaxPitch = 3.0f;

    // Plays each time the source becomes enabled on an active object.
    bool playOnAwake = false;

    AudioSource() = default;
    // A copy has the clip and the settings, not the playing voice.
    AudioSource(const AudioSource& other)
        : Component(other), playOnAwake(other.playOnAwake), clip_(other.clip_), settings_(other.settings_) {}

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    [[nodiscard]] const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // A new clip stops what is playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);

    // Plays the clip from its beginning, restarting it if it is playing.
    void Play();
    void Stop();
    [[nodiscard]] bool isPlaying() const;
    // Seconds into the clip; 0 when not playing.
    [[nodiscard]] double time() const;

    [[nodiscard]] float volume() const { return settings_.volume; }
    void SetVolume(float volume);  // 0..1
    [[nodiscard]] float pitch() const { return settings_.pitch; }
    void SetPitch(float pitch);  // kMinPitch..kMaxPitch
    [[nodiscard]] bool loop() const { return settings_.loop; }
    void SetLoop(bool loop);
    [[nodiscard]] int priority() const { return settings_.priority; }
    void SetPriority(int priority);  // 0 (most important)..256
    [[nodiscard]] float spatialBlend() const { return settings_.spatialBlend; }
    void SetSpatialBlend(float blend);  // 0 (2D)..1 (3D)
    [[nodiscard]] float reverbZoneMix() const { return settings_.reverbZoneMix; }
    void SetReverbZoneMix(float mix);  // 0..1.1

private:
    void Push();

    std::shared_ptr<const AudioClip> clip_;
    VoiceSettings settings_;
    VoiceId voice_ = 0;
};

}  // namespace glumo
