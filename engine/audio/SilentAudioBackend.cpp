/*
 * Works out where each voice would be from the clock alone, with no per-frame advance. A voice
 * stores a position, the time it held and a pitch; Unwrapped() extends that to now, and Sounding()
 * and Position() build on it. Finished voices stay listed until Tick() or Stop() removes them, so
 * finding one does not prove it is sounding.
 */
#include "engine/audio/SilentAudioBackend.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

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
    // Refusing clips of zero length also keeps the later fmod calls from dividing by zero.
    if (!clip || clip->length() <= 0.0) return 0;
    const VoiceId id = next_++;
    voices_.push_back(Voice{id, clip->length(), 0.0, clock_.Now(), SafePitch(settings.pitch), settings.loop});
    return id;
}

void SilentAudioBackend::Stop(VoiceId voice) {
    if (const Voice* found = Find(voice)) voices_.erase(voices_.begin() + (found - voices_.data()));
}

void SilentAudioBackend::Update(VoiceId voice, const VoiceSettings& settings) {
    Voice* found = Find(voice);
    if (found == nullptr || !Sounding(*found)) return;
    Voice& v = *found;
    // Start a new stretch at the current position, so a pitch change only affects what is left.
    v.position = std::fmod(Unwrapped(v), v.length);
    // Moves together with position, or time already played would count twice: a voice 2 s in that
    // switches to pitch 2 is at 4 s one second later.
    v.since = clock_.Now();
    v.pitch = SafePitch(settings.pitch);
    v.loop = settings.loop;
}

bool SilentAudioBackend::IsPlaying(VoiceId voice) const {
    const Voice* found = Find(voice);
    return found != nullptr && Sounding(*found);
}

double SilentAudioBackend::Position(VoiceId voice) const {
    const Voice* found = Find(voice);
    if (found == nullptr || !Sounding(*found)) return 0.0;
    return std::fmod(Unwrapped(*found), found->length);
}

void SilentAudioBackend::Tick() {
    std::erase_if(voices_, [this](const Voice& voice) { return !Sounding(voice); });
}

const SilentAudioBackend::Voice* SilentAudioBackend::Find(VoiceId voice) const {
    // Binary search relies on ids being appended in growing order; erasing keeps that order.
    const auto it = std::lower_bound(voices_.begin(), voices_.end(), voice,
                                     [](const Voice& v, VoiceId id) { return v.id < id; });
    return it != voices_.end() && it->id == voice ? &*it : nullptr;
}

SilentAudioBackend::Voice* SilentAudioBackend::Find(VoiceId voice) {
    return const_cast<Voice*>(std::as_const(*this).Find(voice));
}

// For a loop this can pass the length: 7 s into a 3 s clip gives 7, which Position() wraps to 1.
double SilentAudioBackend::Unwrapped(const Voice& voice) const {
    return voice.position + (clock_.Now() - voice.since) * voice.pitch;
}

bool SilentAudioBackend::Sounding(const Voice& voice) const {
    return voice.loop || Unwrapped(voice) < voice.length;
}

}  // namespace glumo
