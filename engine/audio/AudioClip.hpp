#pragma once

#include <cstddef>
#include <cstdint>
#include <future>
#include <string>
#include <vector>

namespace glumo {

// A sound: mono 16-bit PCM samples at a sample rate. game/content makes them in code; sources
// share them through std::shared_ptr<const AudioClip>. A clip may be made while it is already in
// use: its length is known from the start and its samples arrive later (see the second
// constructor), so nothing that only needs the length ever waits for them.
class AudioClip {
public:
    AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate);
    // A clip whose `sampleCount` samples are still being made, by whoever fulfils `samples`
    // (with exactly that many).
    AudioClip(std::string name, std::size_t sampleCount, int sampleRate,
              std::shared_future<std::vector<std::int16_t>> samples);

    [[nodiscard]] const std::string& name() const { return name_; }
    // The samples; for a clip still being made this waits until they are there.
    [[nodiscard]] const std::vector<std::int16_t>& samples() const;
    // Whether samples() would return at once.
    [[nodiscard]] bool ready() const;
    [[nodiscard]] int sampleRate() const { return sampleRate_; }
    [[nodiscard]] std::size_t sampleCount() const { return sampleCount_; }
    // Seconds at pitch 1; 0 for a clip without samples or with a rate that is not positive.
    [[nodiscard]] double length() const;

private:
    std::string name_;
    std::vector<std::int16_t> samples_;
    std::shared_future<std::vector<std::int16_t>> later_;  // valid while the clip is made elsewhere
    std::size_t sampleCount_;
    int sampleRate_;
};

}  // namespace glumo
