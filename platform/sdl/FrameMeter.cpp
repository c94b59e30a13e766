/*
 * Splits each frame's CPU time into update, render and waiting by reading the thread's clock at
 * the points the loop reports. The start readings and the draw sum live in members between the
 * calls, so the calls must come in the loop's order, from FrameBegins to FrameShown. FrameShown
 * turns them into one record and stores the frame's GL calls beside it, and calls() sums those up
 * afterwards.
 */
#include "platform/sdl/FrameMeter.hpp"

#include <algorithm>
#include <type_traits>

#include "platform/sdl/MeasuredClock.hpp"

namespace glumo {

// The main thread's CPU time is what a frame costs, whatever the swap waits for.

void FrameMeter::FrameBegins() {
    (void)clock_.TakeWaiting();  // waits before this frame are not its own
    // The drawing time is a running sum, and a frame that reports no calls must count as zero
    // rather than repeat the last one's.
    drawCpu_ = 0.0;
    frameCalls_ = {};
    processStart_ = MeasuredClock::ProcessCpuSeconds();
    frameStart_ = MeasuredClock::ThreadCpuSeconds();
}

void FrameMeter::DrawBegins() {
    drawStart_ = MeasuredClock::ThreadCpuSeconds();
}

void FrameMeter::DrawEnds() {
    drawCpu_ += MeasuredClock::ThreadCpuSeconds() - drawStart_;
}

void FrameMeter::DrawCalls(const GlCalls::Counts& calls) {
    frameCalls_ = calls;
}

void FrameMeter::SwapBegins() {
    swapStart_ = MeasuredClock::ThreadCpuSeconds();
}

void FrameMeter::FrameShown() {
    // Read before the bookkeeping below, so that its cost is not charged to the frame's render
    // time.
    const double swapEnd = MeasuredClock::ThreadCpuSeconds();
    const double waiting = clock_.TakeWaiting();
    stats_.NoteFirstFrame(MeasuredClock::SecondsSinceProgramStart());
    // With a start at 1.000, a swap from 1.010 to 1.012, 0.004 of drawing and 0.001 of waiting,
    // update is 0.005 and render 0.006; with the waiting they add up to the 0.012 between start
    // and swap end. This holds only while the waits fall before the swap and outside the drawing.
    stats_.Add(FrameStats::Frame{.update = swapStart_ - frameStart_ - drawCpu_ - waiting,
                                 .render = drawCpu_ + swapEnd - swapStart_,
                                 .waiting = waiting,
                                 .process = MeasuredClock::ProcessCpuSeconds() - processStart_,
                                 .shownAt = clock_.Now()});
    calls_.push_back(frameCalls_);
}

FrameMeter::CallFigures FrameMeter::calls() const {
    CallFigures figures;
    // The lookups below need at least one value.
    if (calls_.empty()) return figures;
    // Field by field: the frame with the median draws need not be the one with the median bytes.
    const auto field = [this, &figures](auto member) {
        std::vector<std::size_t> values;
        values.reserve(calls_.size());
        for (const GlCalls::Counts& c : calls_) values.push_back(static_cast<std::size_t>(c.*member));
        std::sort(values.begin(), values.end());
        using Value = std::remove_cvref_t<decltype(figures.median.*member)>;
        // For an even count this is the upper of the two middle values (2, 4, 6, 8 gives 6), not
        // their mean, so it is a count some frame really had.
        figures.median.*member = static_cast<Value>(values[values.size() / 2]);
        figures.most.*member = static_cast<Value>(values.back());
    };
    field(&GlCalls::Counts::draws);
    field(&GlCalls::Counts::programSwitches);
    field(&GlCalls::Counts::uniformUploads);
    field(&GlCalls::Counts::bufferUploads);
    field(&GlCalls::Counts::bufferBytes);
    field(&GlCalls::Counts::textureUploads);
    field(&GlCalls::Counts::textureBytes);
    field(&GlCalls::Counts::errorChecks);
    return figures;
}

}  // namespace glumo
