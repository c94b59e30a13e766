#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <cstddef>
#include <map>
#include <memory>

#include "engine/audio/AudioBackend.hpp"

namespace glumo {

class Clock;
class Log;

// Plays the engine's voices through OpenAL: one OpenAL source per voice with its volume, pitch
// and loop, and one buffer per clip, uploaded the first time the clip plays. Voices are not
// positioned (the model has no listener), so every sound plays straight, as the game's sounds
// are meant to. When sources run out, a voice takes the source of a less important one.
class OpenAlBackend final : public AudioBackend {
public:
    // The OpenAL backend on the named device (nullptr: the system's default), or a
    // SilentAudioBackend on the clock when no device or context can be had; either way one log line
    // says which.
    [[nodiscard]] static std::unique_ptr<AudioBackend> Create(const Clock& clock, Log& log,
                                                              const char* deviceName = nullptr);

    ~OpenAlBackend() override;
    OpenAlBackend(const OpenAlBackend&) = delete;
    OpenAlBackend& operator=(const OpenAlBackend&) = delete;

    [[nodiscard]] VoiceId Start(const std::shared_ptr<const AudioClip>& clip,
                                const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    void Update(VoiceId voice, const VoiceSettings& settings) override;
    [[nodiscard]] bool IsPlaying(VoiceId voice) const override;
    [[nodiscard]] double Position(VoiceId voice) const override;
    void Tick() override;

    // Voices not yet let go of, finished or not.
    [[nodiscard]] std::size_t voiceCount() const { return voices_.size(); }
    // Clips uploaded and still held.
    [[nodiscard]] std::size_t bufferCount() const { return buffers_.size(); }

private:
    struct Voice {
        ALuint source = 0;
        std::shared_ptr<const AudioClip> clip;  // keeps the buffer's clip alive while it sounds
        int priority = 128;
        // Started on a clip still being made: it keeps time from `since` and begins to sound,
        // that far in, once the samples are there.
        bool waiting = false;
        double since = 0.0;
        VoiceSettings settings;
    };
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;  // tells a freed clip from a new one at the same address
        ALuint id = 0;
    };

    OpenAlBackend(const Clock& clock, Log& log, ALCdevice* device, ALCcontext* context);

    // The clip's buffer, uploaded on first use; 0 when it cannot be made.
    [[nodiscard]] ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip);
    // A fresh source, or the source of the least important voice below this priority; 0 if none.
    [[nodiscard]] ALuint SourceFor(int priority);
    void Apply(ALuint source, const VoiceSettings& settings) const;
    // Seconds into the clip of a waiting voice, unwrapped.
    [[nodiscard]] double WaitedInto(const Voice& voice) const;
    // Whether a voice sounds (or, waiting, would sound by now).
    [[nodiscard]] bool Playing(const Voice& voice) const;
    // Starts the waiting voices whose clips are ready, where they would be by now.
    void StartWaiting();
    void ReleaseFinished();
    void ReleaseUnusedBuffers();
    // Logs the pending OpenAL error, if any, with what was being done; true when there was one.
    bool Failed(const char* doing) const;

    const Clock& clock_;
    Log& log_;
    ALCdevice* device_;
    ALCcontext* context_;
    std::map<VoiceId, Voice> voices_;
    std::map<const AudioClip*, Buffer> buffers_;
    VoiceId next_ = 1;
    bool disconnectReported_ = false;
};

}  // namespace glumo
