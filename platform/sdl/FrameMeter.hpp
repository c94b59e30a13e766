#pragma once

#include "platform/sdl/FrameStats.hpp"
#include "platform/sdl/LoopProbe.hpp"

namespace glumo {

class MeasuredClock;

// The frame benchmark (`--bench-frames`): records each frame's CPU time and when it was shown,
// until it has that many. Update is the engine's frame without its drawing and without the
// pacer's sleeping and spinning (waiting); render is the drawing plus showing the picture on
// the window; the process's CPU time counts every thread. The first frame shown is noted with
// how long after the program's start it came.
class FrameMeter final : public LoopProbe {
public:
    // The clock must be the loop's, so the pacer's waits are its own.
    FrameMeter(MeasuredClock& clock, int frames) : clock_(clock), frames_(frames) {}

    void FrameBegins() override;
    void DrawBegins() override;
    void DrawEnds() override;
    void SwapBegins() override;
    void FrameShown() override;
    [[nodiscard]] bool satisfied() const override { return stats_.frames() >= frames_; }

    // The figures of the frames measured so far.
    [[nodiscard]] const FrameStats& stats() const { return stats_; }

private:
    MeasuredClock& clock_;
    int frames_;
    FrameStats stats_;
    double processStart_ = 0.0;
    double frameStart_ = 0.0;
    double drawStart_ = 0.0;
    double drawCpu_ = 0.0;  // CPU seconds drawing this frame
    double swapStart_ = 0.0;
};

}  // namespace glumo
