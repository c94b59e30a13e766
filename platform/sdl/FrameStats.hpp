#pragma once

#include <vector>

namespace glumo {

// CPU time per frame, kept split into update and render, and the figures a benchmark prints.
class FrameStats {
public:
    // The middle and the 99th percentile of a set of samples.
    struct Figures {
        double median = 0.0;
        double p99 = 0.0;
    };

    // Records one frame's CPU seconds spent updating and rendering.
    void Add(double updateSeconds, double renderSeconds);
    // Frames recorded so far.
    [[nodiscard]] int frames() const { return static_cast<int>(update_.size()); }
    // Figures of the update and of the render times; zeros before the first frame.
    [[nodiscard]] Figures update() const { return Summarize(update_); }
    [[nodiscard]] Figures render() const { return Summarize(render_); }

    // Records a frame's pace: the real seconds from the end of the frame before to the end of this
    // one, and the CPU seconds its drawing took in every thread, the GL driver's own included.
    void AddPace(double intervalSeconds, double rendererSeconds);
    // Figures of the intervals and of the renderer's CPU time in all threads; zeros before the first.
    [[nodiscard]] Figures interval() const { return Summarize(intervals_); }
    [[nodiscard]] Figures rendererAllThreads() const { return Summarize(rendererAll_); }
    // Frames per second over the recorded intervals; 0 for none.
    [[nodiscard]] double framesPerSecond() const;
    // The share (0 to 1) of recorded intervals within tolerance of target, both in seconds.
    [[nodiscard]] double ShareWithin(double target, double tolerance) const;

    // The middle sample, or the mean of the two middle ones for an even count; 0 for none.
    [[nodiscard]] static double Median(std::vector<double> samples);
    // The nearest-rank percentile (0 < percent <= 100): the smallest sample that at least that
    // share of the samples does not exceed; 0 for none.
    [[nodiscard]] static double Percentile(std::vector<double> samples, double percent);
    // Median and 99th percentile together.
    [[nodiscard]] static Figures Summarize(const std::vector<double>& samples);

private:
    std::vector<double> update_;
    std::vector<double> render_;
    std::vector<double> intervals_;
    std::vector<double> rendererAll_;
};

}  // namespace glumo
