#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace glumo {
class AudioClip;
}

namespace glumo::game::content {

// The shape of a tone's wave.
enum class Wave { Sine, Triangle, Square, Noise };

// One note: where it starts, how long it lasts, its pitch (gliding from `fromHz` to `toHz`),
// loudness and how fast it swells and fades.
struct Note {
    double start = 0.0;  // seconds into the sound
    double length = 0.1;
    double fromHz = 440.0;
    double toHz = 440.0;
    float gain = 0.3f;  // 0..1 of full scale
    Wave wave = Wave::Sine;
    double attack = 0.005;  // seconds to full loudness
    double release = 0.05;  // seconds of fade at the end
};

// Mixes notes into a buffer of a fixed length and turns it into a clip. Notes swell and fade, so
// nothing clicks. For a loop, what a note plays beyond the end comes back in at the start, so
// the clip runs on seamlessly when it repeats.
class Synth {
public:
    static constexpr int kSampleRate = 22050;

    enum class Ends { Cut, Wrap };

    explicit Synth(double seconds, Ends ends = Ends::Cut, int sampleRate = kSampleRate);

    // Mixes one note in. Beyond the end of the buffer it is cut off or wrapped to the start.
    void Add(const Note& note);
    // The mix as 16-bit samples: scaled by `volume`, softly limited so that it never clips.
    [[nodiscard]] std::shared_ptr<const AudioClip> Clip(std::string name, float volume = 1.0f) const;
    // The same samples, on their own.
    [[nodiscard]] std::vector<std::int16_t> Samples(float volume = 1.0f) const;
    [[nodiscard]] double seconds() const;
    [[nodiscard]] std::size_t sampleCount() const { return mix_.size(); }
    [[nodiscard]] int sampleRate() const { return sampleRate_; }

private:
    [[nodiscard]] float NextNoise();

    Ends ends_;
    int sampleRate_;
    std::vector<float> mix_;
    std::uint32_t noise_ = 22222u;  // its own sequence: sounds never disturb the game's draws
};

}  // namespace glumo::game::content
