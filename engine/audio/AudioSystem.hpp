#pragma once

#include <memory>

#include "engine/audio/AudioBackend.hpp"

namespace glumo {

class Clock;
class Log;

// The engine's audio: the backend every source plays through. It starts with the silent
// backend; the platform swaps in a real one before the first scene loads.
class AudioSystem {
public:
    AudioSystem(const Clock& clock, Log& log);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    [[nodiscard]] AudioBackend& backend() const { return *backend_; }
    // Replaces the backend; voices of the old one are gone. A null backend is logged and refused.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    // Frame step: lets the backend reclaim finished voices.
    void Tick() { backend_->Tick(); }

private:
    Log& log_;
    std::unique_ptr<AudioBackend> backend_;
};

}  // namespace glumo
