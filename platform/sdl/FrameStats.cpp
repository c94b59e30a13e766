/*
 * Keeps one list per measurement, all growing together in Add so that an index means the same
 * frame in each, and works the figures out afresh whenever they are asked for. Sums and
 * differences are taken frame by frame before summarizing, because medians and percentiles of the
 * parts do not add up to those of the whole.
 */
#include "platform/sdl/FrameStats.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace glumo {

void FrameStats::Add(double updateSeconds, double renderSeconds) {
    // The other fields stay 0, the time shown included, so frames added this way give intervals of
    // 0.
    Add(Frame{.update = updateSeconds, .render = renderSeconds});
}

void FrameStats::Add(const Frame& frame) {
    update_.push_back(frame.update);
    render_.push_back(frame.render);
    waiting_.push_back(frame.waiting);
    process_.push_back(frame.process);
    shownAt_.push_back(frame.shownAt);
}

FrameStats::Figures FrameStats::mainThread() const {
    std::vector<double> total(update_.size());
    for (std::size_t i = 0; i < total.size(); ++i) total[i] = update_[i] + render_[i] + waiting_[i];
    return Summarize(total);
}

FrameStats::Figures FrameStats::working() const {
    std::vector<double> work(process_.size());
    for (std::size_t i = 0; i < work.size(); ++i) work[i] = process_[i] - waiting_[i];
    return Summarize(work);
}

std::vector<double> FrameStats::Intervals() const {
    std::vector<double> intervals;
    for (std::size_t i = 1; i < shownAt_.size(); ++i) intervals.push_back(shownAt_[i] - shownAt_[i - 1]);
    return intervals;
}

double FrameStats::longestInterval() const {
    const std::vector<double> intervals = Intervals();
    return intervals.empty() ? 0.0 : *std::max_element(intervals.begin(), intervals.end());
}

double FrameStats::frameRate() const {
    if (shownAt_.size() < 2) return 0.0;
    const double span = shownAt_.back() - shownAt_.front();
    // The frames are one more than the gaps between them: 61 frames spread over one second give
    // 60. A span of 0 would divide by zero, so it gives 0.
    return span > 0.0 ? static_cast<double>(shownAt_.size() - 1) / span : 0.0;
}

double FrameStats::ShareWithin(double target, double tolerance) const {
    const std::vector<double> intervals = Intervals();
    if (intervals.empty()) return 0.0;
    const auto within = std::count_if(intervals.begin(), intervals.end(), [&](double interval) {
        return std::abs(interval - target) <= tolerance;
    });
    return static_cast<double>(within) / static_cast<double>(intervals.size());
}

void FrameStats::NoteFirstFrame(double secondsSinceStart) {
    if (!firstFrame_) firstFrame_ = secondsSinceStart;
}

double FrameStats::Median(std::vector<double> samples) {
    if (samples.empty()) return 0.0;
    const std::size_t half = samples.size() / 2;
    // Only the middle is put in place, which is cheaper than a full sort; it reorders the samples,
    // hence the copy taken by value. For {4, 1, 3, 2} the upper middle is 3, the largest below it
    // 2, and the median 2.5.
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
    // Ranks count from 1 and indexes from 0: the 99th percentile of 200 samples has rank 198,
    // index 197. A percent of 0 is lifted to rank 1, the smallest sample.
    const std::size_t index = std::min(static_cast<std::size_t>(std::max(1.0, rank)) - 1, samples.size() - 1);
    std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(index), samples.end());
    return samples[index];
}

FrameStats::Figures FrameStats::Summarize(const std::vector<double>& samples) {
    return Figures{.median = Median(samples), .p99 = Percentile(samples, 99.0)};
}

}  // namespace glumo
