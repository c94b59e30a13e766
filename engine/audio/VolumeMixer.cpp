/*
 * Scales each voice's volume by the music or effects level on its way to the wrapped backend,
 * keeping the unscaled request so that a later level change starts from it and does not compound.
 */
#include "engine/audio/VolumeMixer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.hpp"

namespace glumo {

namespace {
float Unit(float volume) {
    // NaN is caught first because std::clamp would hand it back unchanged.
    return std::isnan(volume) ? 1.0f : std::clamp(volume, 0.0f, 1.0f);
}
}  // namespace

VolumeMixer::VolumeMixer(std::unique_ptr<AudioBackend> inner, float music, float effects)
    : inner_(std::move(inner)), music_(Unit(music)), effects_(Unit(effects)) {}

VoiceSettings VolumeMixer::Mixed(bool music, VoiceSettings settings) const {
    // Works on a by-value copy: 0.5 asked with music at 0.4 goes out as 0.2, while the caller's
    // settings keep 0.5.
    settings.volume *= music ? music_ : effects_;
    return settings;
}

VoiceId VolumeMixer::Start(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) {
    const bool music = clip != nullptr && IsMusic(clip->name());
    const VoiceId voice = inner_->Start(clip, Mixed(music, settings));
    // A refused start (0) gets no entry, so SetVolumes and Tick only visit voices the inner
    // backend accepted.
    if (voice != 0) voices_[voice] = Voice{music, settings};
    return voice;
}

void VolumeMixer::Stop(VoiceId voice) {
    inner_->Stop(voice);
    voices_.erase(voice);
}

void VolumeMixer::Update(VoiceId voice, const VoiceSettings& settings) {
    const auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.asked = settings;
    inner_->Update(voice, Mixed(it->second.music, settings));
}

void VolumeMixer::SetVolumes(float music, float effects) {
    music_ = Unit(music);
    effects_ = Unit(effects);
    for (const auto& [voice, sounding] : voices_)
        inner_->Update(voice, Mixed(sounding.music, sounding.asked));
}

void VolumeMixer::Tick() {
    inner_->Tick();
    // Runs after the inner tick, so entries are judged by the backend's state for this frame.
    std::erase_if(voices_, [this](const auto& entry) { return !inner_->IsPlaying(entry.first); });
}

}  // namespace glumo
