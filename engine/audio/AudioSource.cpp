/*
 * Keeps one backend voice at a time in step with a component's settings. Play() obtains a voice
 * id, the setters store a value and push the whole settings to that voice, and Stop() gives it up;
 * an id of 0 means there is nothing to push, stop or ask about. The settings outlive the voice, so
 * values set while silent apply at the next Play().
 */
#include "engine/audio/AudioSource.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Services.hpp"
#include "engine/log/Log.hpp"

namespace glumo {
namespace {
// Leaves out untouched and returns false for NaN or infinity, so the caller neither stores nor
// sends it. A volume of 1.5 is stored as 1.0 and pushed.
bool Clamped(float value, float low, float high, float& out) {
    if (!std::isfinite(value)) return false;
    out = std::clamp(value, low, high);
    return true;
}
}  // namespace

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::LateUpdate() {
    // Positioned sounds follow their object.
    if (voice_ != 0 && settings_.spatialBlend > 0.0f) {
        settings_.position = transform().position();
        Push();
    }
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        log().Error("audio: '{}' cannot play while its object is inactive or the source disabled",
                    gameObject().name());
        return;
    }
    if (!clip_) {
        log().Error("audio: '{}' has no clip to play", gameObject().name());
        return;
    }
    // Without this the old voice's id would be overwritten, and nothing here could stop that voice
    // any more.
    Stop();
    settings_.position = transform().position();
    voice_ = services().audio.backend().Start(clip_, settings_);
    if (voice_ == 0)
        log().Error("audio: clip '{}' of '{}' cannot be played", clip_->name(), gameObject().name());
}

void AudioSource::Stop() {
    if (voice_ == 0) return;
    services().audio.backend().Stop(voice_);
    voice_ = 0;
}

// voice_ keeps its id after a clip runs out by itself, so the backend has to be asked too.
bool AudioSource::isPlaying() const {
    return voice_ != 0 && services().audio.backend().IsPlaying(voice_);
}

double AudioSource::time() const {
    return voice_ != 0 ? services().audio.backend().Position(voice_) : 0.0;
}

void AudioSource::SetVolume(float volume) {
    if (Clamped(volume, 0.0f, 1.0f, settings_.volume)) Push();
}

void AudioSource::SetPitch(float pitch) {
    if (Clamped(pitch, kMinPitch, kMaxPitch, settings_.pitch)) Push();
}

void AudioSource::SetLoop(bool loop) {
    settings_.loop = loop;
    Push();
}

void AudioSource::SetPriority(int priority) {
    settings_.priority = std::clamp(priority, 0, 256);
    Push();
}

void AudioSource::SetSpatialBlend(float blend) {
    if (Clamped(blend, 0.0f, 1.0f, settings_.spatialBlend)) Push();
}

void AudioSource::SetReverbZoneMix(float mix) {
    if (Clamped(mix, 0.0f, 1.1f, settings_.reverbZoneMix)) Push();
}

void AudioSource::Push() {
    if (voice_ != 0) services().audio.backend().Update(voice_, settings_);
}

}  // namespace glumo
