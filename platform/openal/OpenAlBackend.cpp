/*
 * Plays clips through OpenAL, giving each voice a source of its own and callers only a number for
 * it. Start files the voice in voices_; if the clip's samples are not ready, the voice keeps its
 * place by clock_ in silence until Tick finds them and starts it there. Voices that end by
 * themselves stay in voices_ until Tick, or a shortage of sources, clears them. buffers_ keeps one
 * upload per clip without owning the clip, so an upload goes once the clip is freed. Without
 * regular calls to Tick, waiting clips would never sound.
 */
#include "platform/openal/OpenAlBackend.hpp"

// Emscripten's OpenAL has no alext.h; of it only ALC_EXT_disconnect's query is used.
#if __has_include(<AL/alext.h>)
#include <AL/alext.h>
#endif
#ifndef ALC_CONNECTED
#define ALC_CONNECTED 0x313
#endif

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/SilentAudioBackend.hpp"
#include "engine/core/Clock.hpp"
#include "engine/log/Log.hpp"

namespace glumo {

namespace {
// OpenAL refuses a pitch of 0 or below; the sources keep above this anyway.
constexpr float kMinPitch = 0.01f;

// Keeps the gain within 0 to 1, so 1.7 gives 1 and -0.2 gives 0. NaN is caught first because clamp
// would pass it on; it and the infinities give full volume.
float SafeGain(float volume) {
    return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
}
// The result is never 0, which Update relies on when it divides by it. NaN and infinity become
// normal speed, while 0 or a negative pitch becomes kMinPitch.
float SafePitch(float pitch) {
    return std::isfinite(pitch) ? std::max(pitch, kMinPitch) : 1.0f;
}

// A paused source still counts, so its voice is not released. The state starts as stopped, so a
// query that fails reads as finished.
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
        // The error has to be read while the device is still open, as closing it ends the handle.
        const ALCenum error = alcGetError(device);
        if (context != nullptr) alcDestroyContext(context);
        alcCloseDevice(device);
        log.Info("audio: the sound device cannot be used (ALC error 0x{:x}); the game runs silent", error);
        return std::make_unique<SilentAudioBackend>(clock);
    }
    const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    log.Info("audio: OpenAL plays through '{}'", name != nullptr ? name : "?");
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<AudioBackend>(new OpenAlBackend(clock, log, device, context));
}

// Takes over an open device and a context that is already current; the destructor closes both. The
// clock and log are only referred to and must outlive the backend.
OpenAlBackend::OpenAlBackend(const Clock& clock, Log& log, ALCdevice* device, ALCcontext* context)
    : clock_(clock), log_(log), device_(device), context_(context) {}

// The order matters: OpenAL will not delete a buffer that is attached to a source, so sources go
// first. Both need the context current, and the device can close only once its context is gone.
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

VoiceId OpenAlBackend::Start(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) {
    if (!clip) return 0;
    alGetError();  // an error left over from elsewhere must not be blamed on this clip
    // A clip still being made is not waited for: its voice starts keeping time now.
    const bool waiting = !clip->ready();
    // Written as a negation so that a NaN length is refused along with 0. Position divides by this
    // length with fmod while the voice waits.
    if (waiting && !(clip->length() > 0.0)) {
        log_.Error("audio: clip '{}' has no playable samples ({} samples at {} Hz)", clip->name(),
                   clip->sampleCount(), clip->sampleRate());
        return 0;
    }
    const ALuint buffer = waiting ? 0 : BufferFor(clip);
    if (!waiting && buffer == 0) return 0;
    // Asked for only after the buffer is there, so a clip that cannot be played does not cost
    // another voice its source.
    ALuint source = SourceFor(settings.priority);
    if (source == 0) return 0;
    if (!waiting) alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    // Straight to the speakers: at the listener, no fading with distance.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    Apply(source, settings);
    if (!waiting) alSourcePlay(source);
    // One check covers all the calls since SourceFor, because OpenAL holds an error until it is
    // read.
    if (Failed("starting a clip")) {
        alDeleteSources(1, &source);
        return 0;
    }
    // Numbers count up from 1, which leaves 0 to mean that no voice was started.
    const VoiceId id = next_++;
    voices_.emplace(id, Voice{source, clip, settings.priority, waiting, clock_.Now(), settings});
    return id;
}

void OpenAlBackend::Stop(VoiceId voice) {
    const auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    alSourceStop(it->second.source);
    alDeleteSources(1, &it->second.source);
    voices_.erase(it);
}

void OpenAlBackend::Update(VoiceId voice, const VoiceSettings& settings) {
    const auto it = voices_.find(voice);
    if (it == voices_.end() || !Playing(it->second)) return;
    Voice& v = it->second;
    if (v.waiting) {
        // Keep the time it has kept so far at the old pitch, and go on at the new one.
        const double into = WaitedInto(v);
        // Shifts the start so that WaitedInto gives the same place at the new pitch. After 2
        // seconds at pitch 1, a change to pitch 2 sets since to 1 second ago, and 1 times 2 is 2
        // again. The old settings must still be in the voice until this is done.
        v.since = clock_.Now() - into / static_cast<double>(SafePitch(settings.pitch));
    }
    v.priority = settings.priority;
    v.settings = settings;
    Apply(v.source, settings);
}

bool OpenAlBackend::IsPlaying(VoiceId voice) const {
    const auto it = voices_.find(voice);
    return it != voices_.end() && Playing(it->second);
}

double OpenAlBackend::Position(VoiceId voice) const {
    const auto it = voices_.find(voice);
    if (it == voices_.end() || !Playing(it->second)) return 0.0;
    // A looping voice can wait longer than its clip lasts, so 5 seconds into a 2 second clip is
    // reported as 1.
    if (it->second.waiting) return std::fmod(WaitedInto(it->second), it->second.clip->length());
    ALfloat seconds = 0.0f;
    alGetSourcef(it->second.source, AL_SEC_OFFSET, &seconds);
    return static_cast<double>(seconds);
}

// Finished voices go before unused buffers: erasing a voice drops its hold on the clip and deletes
// the source, so the buffer can be freed in the same call.
void OpenAlBackend::Tick() {
    StartWaiting();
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
    // The size limit is there because ALsizei is an int and the byte count is cast to it below.
    if (samples.empty() || clip->sampleRate() <= 0 || bytes > static_cast<std::size_t>(INT_MAX)) {
        log_.Error("audio: clip '{}' has no playable samples ({} samples at {} Hz)", clip->name(),
                   samples.size(), clip->sampleRate());
        return 0;
    }
    ALuint id = 0;
    alGenBuffers(1, &id);
    if (Failed("making a buffer")) return 0;
    alBufferData(id, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(bytes),
                 static_cast<ALsizei>(clip->sampleRate()));
    if (Failed("uploading a clip")) {
        alDeleteBuffers(1, &id);
        return 0;
    }
    buffers_.emplace(clip.get(), Buffer{clip, id});
    return id;
}

// A higher priority number means less important. For a new voice of 100 among voices of 50, 128
// and 200, the one of 200 gives way; voices of 100 or less are never taken. On a tie the lowest
// voice number goes, since only a strictly higher priority replaces the choice.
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
    alSourceStop(source);
    // Detaches the old clip, so that a new voice still waiting for samples does not hold the
    // victim's buffer.
    alSourcei(source, AL_BUFFER, 0);
    voices_.erase(victim);
    return source;
}

void OpenAlBackend::Apply(ALuint source, const VoiceSettings& settings) const {
    alSourcef(source, AL_GAIN, SafeGain(settings.volume));
    alSourcef(source, AL_PITCH, SafePitch(settings.pitch));
    alSourcei(source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
}

double OpenAlBackend::WaitedInto(const Voice& voice) const {
    return (clock_.Now() - voice.since) * static_cast<double>(SafePitch(voice.settings.pitch));
}

// A waiting voice has nothing in OpenAL to ask, so the clock decides: a looping one goes on
// without end, another ends when its clip would have.
bool OpenAlBackend::Playing(const Voice& voice) const {
    if (voice.waiting) return voice.settings.loop || WaitedInto(voice) < voice.clip->length();
    return Sounding(voice.source);
}

void OpenAlBackend::StartWaiting() {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& voice = it->second;
        if (!voice.waiting || !voice.clip->ready()) {
            ++it;
            continue;
        }
        voice.waiting = false;
        const double length = voice.clip->length();
        double into = WaitedInto(voice);
        // If the length turns out to be 0, fmod gives NaN, which fails the comparison below, and
        // the voice is dropped.
        if (voice.settings.loop) into = std::fmod(into, length);
        const ALuint buffer = into < length ? BufferFor(voice.clip) : 0;
        if (buffer == 0) {  // over before its samples came, or they cannot be played
            alDeleteSources(1, &voice.source);
            it = voices_.erase(it);
            continue;
        }
        alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer));
        // The offset counts within the attached buffer, so it is set after the buffer and before
        // playing.
        alSourcef(voice.source, AL_SEC_OFFSET, static_cast<ALfloat>(into));
        alSourcePlay(voice.source);
        if (Failed("starting a clip that was being made")) {
            alDeleteSources(1, &voice.source);
            it = voices_.erase(it);
            continue;
        }
        ++it;
    }
}

void OpenAlBackend::ReleaseFinished() {
    std::erase_if(voices_, [this](auto& entry) {
        if (Playing(entry.second)) return false;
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

// Reading the error also clears it, so a second call reports only what went wrong since the first.
bool OpenAlBackend::Failed(const char* doing) const {
    const ALenum error = alGetError();
    if (error == AL_NO_ERROR) return false;
    const ALchar* text = alGetString(error);
    log_.Error("audio: OpenAL error while {}: {}", doing, text != nullptr ? text : "unknown");
    return true;
}

}  // namespace glumo
