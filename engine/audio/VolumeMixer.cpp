/*
 * Scales each voice's volume by the music or effects level before passing it to the wrapped
 * backend, whose voice ids are handed out unchanged. Start() records the clip's group, because
 * Update() gets only the id and must apply the same factor again.
 */
#include "engine/audio/VolumeMixer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.hpp"

namespace glumo {

namespace {
float Unit(float volume) {
    return std::isnan(volume) ? 1.0f : std::clamp(volume, 0.0f, 1.0f);
}
}  // namespace

VolumeMixer::VolumeMixer(std::unique_ptr<AudioBackend> inner, float music, float effects)
    : inner_(std::move(inner)), music_(Unit(music)), effects_(Unit(effects)) {}

VoiceSettings VolumeMixer::Mixed(bool music, VoiceSettings settings) const {
    // A requested 0.5 at a music level of 0.4 goes out as 0.2.
    settings.volume *= music ? music_ : effects_;
    return settings;
}

VoiceId VolumeMixer::Start(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) {
    const bool music = clip != nullptr && IsMusic(clip->name());
    const VoiceId voice = inner_->Start(clip, Mixed(music, settings));
    if (voice != 0) voices_[voice] = music;
    return voice;
}

void VolumeMixer::Stop(VoiceId voice) {
    inner_->Stop(voice);
    voices_.erase(voice);
}

void VolumeMixer::Update(VoiceId voice, const VoiceSettings& settings) {
    const auto it = voices_.find(voice);
    if (it != voices_.end()) inner_->Update(voice, Mixed(it->second, settings));
}

void VolumeMixer::Tick() {
    inner_->Tick();
    // Voices that end by themselves never pass through Stop(), so their entries are dropped here.
    std::erase_if(voices_, [this](const auto& entry) { return !inner_->IsPlaying(entry.first); });
}

}  // namespace glumo
