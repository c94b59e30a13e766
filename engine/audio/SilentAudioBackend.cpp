#include "engine/audio/SilentAudioBackend.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Clock.hpp"

namespace glumo {
namespace {
// Sources keep the pitch above 0; a stray 0 must not make a voice last for ever.
double SafePitch(float pitch) {
    return std::max(static_cast<double>(pitch), 0.01);
}
}  // namespace

VoiceId SilentAudioBackend::Start(const std::shared_ptr<const AudioClip>& clip,
                                  const VoiceSettings& settings) {
    if (!clip || clip->length() <= 0.0) return 0;
    const VoiceId id = next_++;
    voices_[id] = Voice{clip->length(), 0.0, clock_.Now(), SafePitch(settings.pitch), settings.loop};
    return id;
}

void SilentAudioBackend::Stop(VoiceId voice) {
    voices_.erase(voice);
}

void SilentAudioBackend::Update(VoiceId voice, const VoiceSettings& settings) {
    const auto it = voices_.find(voice);
    if (it == voices_.end() || !Sounding(it->second)) return;
    Voice& v = it->second;
    // Start a new stretch at the current position, so a pitch change only affects what is left.
    v.position = std::fmod(Unwrapped(v), v.length);
    v.since = clock_.Now();
    v.pitch = SafePitch(settings.pitch);
    v.loop = settings.loop;
}

bool SilentAudioBackend::IsPlaying(VoiceId voice) const {
    const auto it = voices_.find(voice);
    return it != voices_.end() && Sounding(it->second);
}

double SilentAudioBackend::Position(VoiceId voice) const {
    const auto it = voices_.find(voice);
    if (it == voices_.end() || !Sounding(it->second)) return 0.0;
    return std::fmod(Unwrapped(it->second), it->second.length);
}

void SilentAudioBackend::Tick() {
    std::erase_if(voices_, [this](const auto& entry) { return !Sounding(entry.second); });
}

double SilentAudioBackend::Unwrapped(const Voice& voice) const {
    return voice.position + (clock_.Now() - voice.since) * voice.pitch;
}

bool SilentAudioBackend::Sounding(const Voice& voice) const {
    return voice.loop || Unwrapped(voice) < voice.length;
}

}  // namespace glumo
