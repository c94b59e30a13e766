#include "platform/sdl/FrameMeter.hpp"

#include "platform/sdl/MeasuredClock.hpp"

namespace glumo {

// The main thread's CPU time is what a frame costs, whatever the swap waits for.

void FrameMeter::FrameBegins() {
    (void)clock_.TakeWaiting();  // waits before this frame are not its own
    drawCpu_ = 0.0;
    processStart_ = MeasuredClock::ProcessCpuSeconds();
    frameStart_ = MeasuredClock::ThreadCpuSeconds();
}

void FrameMeter::DrawBegins() {
    drawStart_ = MeasuredClock::ThreadCpuSeconds();
}

void FrameMeter::DrawEnds() {
    drawCpu_ += MeasuredClock::ThreadCpuSeconds() - drawStart_;
}

void FrameMeter::SwapBegins() {
    swapStart_ = MeasuredClock::ThreadCpuSeconds();
}

void FrameMeter::FrameShown() {
    const double swapEnd = MeasuredClock::ThreadCpuSeconds();
    const double waiting = clock_.TakeWaiting();
    stats_.NoteFirstFrame(MeasuredClock::SecondsSinceProgramStart());
    stats_.Add(FrameStats::Frame{.update = swapStart_ - frameStart_ - drawCpu_ - waiting,
                                 .render = drawCpu_ + swapEnd - swapStart_,
                                 .waiting = waiting,
                                 .process = MeasuredClock::ProcessCpuSeconds() - processStart_,
                                 .shownAt = clock_.Now()});
}

}  // namespace glumo
