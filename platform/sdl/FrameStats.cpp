#include "platform/sdl/FrameStats.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace glumo {

void FrameStats::Add(double updateSeconds, double renderSeconds) {
    update_.push_back(updateSeconds);
    render_.push_back(renderSeconds);
}

void FrameStats::AddPace(double intervalSeconds, double rendererSeconds) {
    intervals_.push_back(intervalSeconds);
    rendererAll_.push_back(rendererSeconds);
}

double FrameStats::framesPerSecond() const {
    double total = 0.0;
    for (const double interval : intervals_) total += interval;
    return total > 0.0 ? static_cast<double>(intervals_.size()) / total : 0.0;
}

double FrameStats::ShareWithin(double target, double tolerance) const {
    if (intervals_.empty()) return 0.0;
    const auto near = std::count_if(intervals_.begin(), intervals_.end(), [&](double interval) {
        return std::abs(interval - target) <= tolerance;
    });
    return static_cast<double>(near) / static_cast<double>(intervals_.size());
}

double FrameStats::Median(std::vector<double> samples) {
    if (samples.empty()) return 0.0;
    const std::size_t half = samples.size() / 2;
    std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(half), samples.end());
    const double upper = samples[half];
    if (samples.size() % 2 == 1) return upper;
    // The lower middle is the largest of the half below.
    const double lower =
        *std::max_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(half));
    return (lower + upper) / 2.0;
}

double FrameStats::Percentile(std::vector<double> samples, double percent) {
    if (samples.empty()) return 0.0;
    // Multiplying first keeps whole ranks whole (99% of 100 is 99, not 99.000...01).
    const double rank =
        std::ceil(std::clamp(percent, 0.0, 100.0) * static_cast<double>(samples.size()) / 100.0);
    const std::size_t index = std::min(static_cast<std::size_t>(std::max(1.0, rank)) - 1, samples.size() - 1);
    std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(index), samples.end());
    return samples[index];
}

FrameStats::Figures FrameStats::Summarize(const std::vector<double>& samples) {
    return Figures{.median = Median(samples), .p99 = Percentile(samples, 99.0)};
}

}  // namespace glumo
