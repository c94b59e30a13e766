#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace glumo {

// A sound: mono 16-bit PCM samples at a sample rate. game/content makes them in code; sources
// share them through std::shared_ptr<const AudioClip>.
class AudioClip {
public:
    AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate);

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] const std::vector<std::int16_t>& samples() const { return samples_; }
    [[nodiscard]] int sampleRate() const { return sampleRate_; }
    [[nodiscard]] std::size_t sampleCount() const { return samples_.size(); }
    // Seconds at pitch 1; 0 for a clip without samples or with a rate that is not positive.
    [[nodiscard]] double length() const;

private:
    std::string name_;
    std::vector<std::int16_t> samples_;
    int sampleRate_;
};

}  // namespace glumo
