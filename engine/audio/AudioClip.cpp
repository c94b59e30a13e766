#include "engine/audio/AudioClip.hpp"

namespace glumo {

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(sampleRate) {}

double AudioClip::length() const {
    if (sampleRate_ <= 0) return 0.0;
    return static_cast<double>(samples_.size()) / static_cast<double>(sampleRate_);
}

}  // namespace glumo
