#pragma once

#include <optional>
#include <vector>

namespace glumo {

// What the frame benchmark records of each frame, and the figures it prints: CPU time of the
// main thread split into update, render and the pacer's waiting, CPU time of the whole process
// (every thread, the software renderer's included), and the wall-clock intervals between the
// frames shown.
class FrameStats {
public:
    // The middle and the 99th percentile of a set of samples.
    struct Figures {
        double median = 0.0;
        double p99 = 0.0;
    };
    // One frame, in seconds.
    struct Frame {
        double update = 0.0;   // main thread CPU in the engine's frame, the rest below aside
        double render = 0.0;   // main thread CPU drawing the frame and showing it on the window
        double waiting = 0.0;  // main thread CPU the pacer spent sleeping and spinning
        double process = 0.0;  // CPU of every thread of the process over the frame
        double shownAt = 0.0;  // wall-clock time at which the frame was on the window
    };

    // Records one frame's CPU seconds spent updating and rendering (nothing else known).
    void Add(double updateSeconds, double renderSeconds);
    // Records one frame.
    void Add(const Frame& frame);
    // Frames recorded so far.
    [[nodiscard]] int frames() const { return static_cast<int>(update_.size()); }
    // Figures of the update and of the render times; zeros before the first frame.
    [[nodiscard]] Figures update() const { return Summarize(update_); }
    [[nodiscard]] Figures render() const { return Summarize(render_); }
    [[nodiscard]] Figures waiting() const { return Summarize(waiting_); }
    [[nodiscard]] Figures process() const { return Summarize(process_); }
    // The process's CPU time with the pacer's waiting taken out: what the frame's work cost over
    // every thread, however long the frame then waited for its turn.
    [[nodiscard]] Figures working() const;
    // Update, render and waiting together: all the main thread did.
    [[nodiscard]] Figures mainThread() const;

    // The wall-clock time from each frame shown to the next; one fewer than the frames.
    [[nodiscard]] std::vector<double> Intervals() const;
    [[nodiscard]] Figures interval() const { return Summarize(Intervals()); }
    // The longest interval; 0 with fewer than two frames.
    [[nodiscard]] double longestInterval() const;
    // Frames shown per second of wall-clock time, from the first frame shown to the last.
    [[nodiscard]] double frameRate() const;
    // The share (0..1) of intervals within `tolerance` of `target`; 0 with fewer than two frames.
    [[nodiscard]] double ShareWithin(double target, double tolerance) const;

    // When the first frame recorded was on the window, as noted by NoteFirstFrame.
    [[nodiscard]] std::optional<double> firstFrame() const { return firstFrame_; }
    // Notes, once, how long after the program started its first frame was shown.
    void NoteFirstFrame(double secondsSinceStart);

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
    std::vector<double> waiting_;
    std::vector<double> process_;
    std::vector<double> shownAt_;
    std::optional<double> firstFrame_;
};

}  // namespace glumo
