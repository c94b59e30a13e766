#include "engine/audio/AudioClip.hpp"

#include <chrono>

namespace glumo {

// The count is read from the member samples_, which is declared earlier and so already filled; the
// parameter has been moved from by then.
AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      sampleCount_(samples_.size()),
      sampleRate_(sampleRate) {}

AudioClip::AudioClip(std::string name, std::size_t sampleCount, int sampleRate,
                     std::shared_future<std::vector<std::int16_t>> samples)
    : name_(std::move(name)),
      later_(std::move(samples)),
      sampleCount_(sampleCount),
      sampleRate_(sampleRate) {}

const std::vector<std::int16_t>& AudioClip::samples() const {
    return later_.valid() ? later_.get() : samples_;
}

bool AudioClip::ready() const {
    // A deferred clip (made where no thread can be started) is ready: get() makes it there and then.
    return !later_.valid() || later_.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

double AudioClip::length() const {
    if (sampleRate_ <= 0) return 0.0;
    return static_cast<double>(sampleCount_) / static_cast<double>(sampleRate_);
}

}  // namespace glumo
