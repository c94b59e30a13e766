/*
 * Owns the backend that sources play through; it is never null, because the constructor installs a
 * silent one and SetBackend() turns an empty replacement away.
 */
#include "engine/audio/AudioSystem.hpp"

#include "engine/audio/SilentAudioBackend.hpp"
#include "engine/log/Log.hpp"

namespace glumo {

AudioSystem::AudioSystem(const Clock& clock, Log& log)
    : log_(log), backend_(std::make_unique<SilentAudioBackend>(clock)) {}

AudioSystem::~AudioSystem() = default;

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) {
        log_.Error("audio: refusing an empty backend; keeping the current one");
        return;
    }
    backend_ = std::move(backend);
}

}  // namespace glumo
