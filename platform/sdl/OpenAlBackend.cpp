/*
 * Plays clips through OpenAL, giving each sounding voice its own source and letting voices of the
 * same clip share one uploaded buffer. Start finds or fills the buffer, gets a source, sets it up
 * and records the voice under a new id, which the other calls look up. Voices hold their clip
 * strongly while the buffer table only watches it, so a buffer can go once nobody keeps the clip.
 * Tick has to be called regularly, since it takes back ended sources and orphaned buffers. If the
 * device or its context cannot be had, Create hands out a silent backend instead.
 */
#include "platform/sdl/OpenAlBackend.hpp"

#include <AL/alext.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/SilentAudioBackend.hpp"
#include "engine/log/Log.hpp"

namespace glumo {

namespace {
// OpenAL refuses a pitch of 0 or below; the sources keep above this anyway.
constexpr float kMinPitch = 0.01f;

// NaN would pass through the clamp unchanged, so it is caught first; NaN and infinity both give
// full volume, while 1.7 becomes 1.0 and -0.5 becomes 0.
float SafeGain(float volume) {
    return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
}
float SafePitch(float pitch) {
    return std::isfinite(pitch) ? std::max(pitch, kMinPitch) : 1.0f;
}

// A paused source still counts, so a paused voice keeps its source. The state starts as stopped,
// so a query that writes nothing reads as finished.
bool Sounding(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING || state == AL_PAUSED;
}
}  // namespace

std::unique_ptr<AudioBackend> OpenAlBackend::Create(const Clock& clock, Log& log, const char* deviceName) {
    const std::string_view wanted = deviceName != nullptr ? deviceName : "the default device";
    ALCdevice* device = alcOpenDevice(deviceName);
    if (device == nullptr) {
        log.Info("audio: no sound device ({} cannot be opened); the game runs silent", wanted);
        return std::make_unique<SilentAudioBackend>(clock);
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
        // The error is read before the device is closed, as the handle is no longer valid
        // afterwards.
        const ALCenum error = alcGetError(device);
        if (context != nullptr) alcDestroyContext(context);
        alcCloseDevice(device);
        log.Info("audio: the sound device cannot be used (ALC error 0x{:x}); the game runs silent", error);
        return std::make_unique<SilentAudioBackend>(clock);
    }
    const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    log.Info("audio: OpenAL plays through '{}'", name != nullptr ? name : "?");
    return std::unique_ptr<AudioBackend>(new OpenAlBackend(log, device, context));
}

OpenAlBackend::OpenAlBackend(Log& log, ALCdevice* device, ALCcontext* context)
    : log_(log), device_(device), context_(context) {}

// The order matters: OpenAL refuses to delete a buffer still attached to a source, a context
// should not be current when destroyed, and a device cannot close while it has contexts.
OpenAlBackend::~OpenAlBackend() {
    for (auto& [id, voice] : voices_) {
        alSourceStop(voice.source);
        alDeleteSources(1, &voice.source);
    }
    voices_.clear();
    for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer.id);
    buffers_.clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

// Returns 0 when nothing was started. The buffer comes before the source because getting a source
// may cut off another voice, which a clip that cannot be played must not do.
VoiceId OpenAlBackend::Start(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) {
    if (!clip) return 0;
    alGetError();  // an error left over from elsewhere must not be blamed on this clip
    const ALuint buffer = BufferFor(clip);
    if (buffer == 0) return 0;
    ALuint source = SourceFor(settings.priority);
    if (source == 0) return 0;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    // Straight to the speakers: at the listener, no fading with distance.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    Apply(source, settings);
    alSourcePlay(source);
    // One check covers all the setup calls above, since OpenAL keeps the first error until it is
    // read.
    if (Failed("starting a clip")) {
        alDeleteSources(1, &source);
        return 0;
    }
    const VoiceId id = next_++;
    voices_.emplace(id, Voice{source, clip, settings.priority});
    return id;
}

void OpenAlBackend::Stop(VoiceId voice) {
    const auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    alSourceStop(it->second.source);
    alDeleteSources(1, &it->second.source);
    voices_.erase(it);
}

// An ended voice is left alone even before Tick removes it. The new priority counts the next time
// SourceFor looks for a voice to displace.
void OpenAlBackend::Update(VoiceId voice, const VoiceSettings& settings) {
    const auto it = voices_.find(voice);
    if (it == voices_.end() || !Sounding(it->second.source)) return;
    it->second.priority = settings.priority;
    Apply(it->second.source, settings);
}

bool OpenAlBackend::IsPlaying(VoiceId voice) const {
    const auto it = voices_.find(voice);
    return it != voices_.end() && Sounding(it->second.source);
}

double OpenAlBackend::Position(VoiceId voice) const {
    const auto it = voices_.find(voice);
    if (it == voices_.end() || !Sounding(it->second.source)) return 0.0;
    ALfloat seconds = 0.0f;
    alGetSourcef(it->second.source, AL_SEC_OFFSET, &seconds);
    return static_cast<double>(seconds);
}

void OpenAlBackend::Tick() {
    // Finished voices go first: they may hold the last reference to a clip, whose buffer can then
    // be deleted in the same tick.
    ReleaseFinished();
    ReleaseUnusedBuffers();
    if (!disconnectReported_ && alcIsExtensionPresent(device_, "ALC_EXT_disconnect") == ALC_TRUE) {
        // Starts as connected, so a query that writes nothing is not taken for a lost device.
        ALCint connected = 1;
        alcGetIntegerv(device_, ALC_CONNECTED, 1, &connected);
        if (connected == 0) {
            disconnectReported_ = true;
            log_.Error("audio: the sound device is gone; the game goes on without sound");
        }
    }
}

ALuint OpenAlBackend::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    if (const auto it = buffers_.find(clip.get()); it != buffers_.end()) {
        if (!it->second.clip.expired()) return it->second.id;
        // A freed clip's address came back for a new one: its old buffer is no use.
        alDeleteBuffers(1, &it->second.id);
        buffers_.erase(it);
    }
    const std::vector<std::int16_t>& samples = clip->samples();
    const std::size_t bytes = samples.size() * sizeof(std::int16_t);
    // OpenAL takes the byte count as a signed int, so at two bytes a sample the most that fits is
    // 1,073,741,823 samples.
    if (samples.empty() || clip->sampleRate() <= 0 || bytes > static_cast<std::size_t>(INT_MAX)) {
        log_.Error("audio: clip '{}' has no playable samples ({} samples at {} Hz)", clip->name(),
                   samples.size(), clip->sampleRate());
        return 0;
    }
    ALuint id = 0;
    alGenBuffers(1, &id);
    if (Failed("making a buffer")) return 0;
    // OpenAL copies the samples here, so the buffer does not depend on the clip's memory
    // afterwards.
    alBufferData(id, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(bytes),
                 static_cast<ALsizei>(clip->sampleRate()));
    if (Failed("uploading a clip")) {
        alDeleteBuffers(1, &id);
        return 0;
    }
    buffers_.emplace(clip.get(), Buffer{clip, id});
    return id;
}

// A larger number means less important. If voices of 100, 128 and 200 hold every source, a request
// at 128 takes the one at 200; with only 100 and 128 there it gets 0, as equals are not displaced.
// The displaced voice's id becomes unknown, so IsPlaying turns false and Stop does nothing.
ALuint OpenAlBackend::SourceFor(int priority) {
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() == AL_NO_ERROR) return source;
    // Out of sources: first take back those whose sound has ended.
    ReleaseFinished();
    alGenSources(1, &source);
    if (alGetError() == AL_NO_ERROR) return source;
    // Still none: the least important voice gives way, if it is less important than this one.
    auto victim = voices_.end();
    for (auto it = voices_.begin(); it != voices_.end(); ++it) {
        if (it->second.priority > priority &&
            (victim == voices_.end() || it->second.priority > victim->second.priority))
            victim = it;
    }
    if (victim == voices_.end()) return 0;
    source = victim->second.source;
    // Stopped first because OpenAL does not let the buffer of a playing or paused source be
    // changed.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    voices_.erase(victim);
    return source;
}

void OpenAlBackend::Apply(ALuint source, const VoiceSettings& settings) const {
    alSourcef(source, AL_GAIN, SafeGain(settings.volume));
    alSourcef(source, AL_PITCH, SafePitch(settings.pitch));
    alSourcei(source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
}

void OpenAlBackend::ReleaseFinished() {
    std::erase_if(voices_, [](auto& entry) {
        if (Sounding(entry.second.source)) return false;
        alDeleteSources(1, &entry.second.source);
        return true;
    });
}

void OpenAlBackend::ReleaseUnusedBuffers() {
    // Every voice holds its clip, so a clip that is gone has no source left on its buffer.
    std::erase_if(buffers_, [](auto& entry) {
        if (!entry.second.clip.expired()) return false;
        alDeleteBuffers(1, &entry.second.id);
        return true;
    });
}

// Reading the error also clears it, so each one is logged once and a second call straight after
// returns false.
bool OpenAlBackend::Failed(const char* doing) const {
    const ALenum error = alGetError();
    if (error == AL_NO_ERROR) return false;
    const ALchar* text = alGetString(error);
    log_.Error("audio: OpenAL error while {}: {}", doing, text != nullptr ? text : "unknown");
    return true;
}

}  // namespace glumo
