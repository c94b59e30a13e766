#pragma once

#include <vector>

#include "platform/gles/GlCalls.hpp"
#include "platform/sdl/FrameStats.hpp"
#include "platform/sdl/LoopProbe.hpp"

namespace glumo {

class MeasuredClock;

// The frame benchmark (`--bench-frames`): records each frame's CPU time and when it was shown,
// until it has that many. Update is the engine's frame without its drawing and without the
// pacer's sleeping and spinning (waiting); render is the drawing plus showing the picture on
// the window; the process's CPU time counts every thread. The first frame shown is noted with
// how long after the program's start it came, and each frame's GL calls are kept.
class FrameMeter final : public LoopProbe {
public:
    // The clock must be the loop's, so the pacer's waits are its own.
    FrameMeter(MeasuredClock& clock, int frames) : clock_(clock), frames_(frames) {}

    void FrameBegins() override;
    void DrawBegins() override;
    void DrawEnds() override;
    void DrawCalls(const GlCalls::Counts& calls) override;
    void SwapBegins() override;
    void FrameShown() override;
    [[nodiscard]] bool satisfied() const override { return stats_.frames() >= frames_; }

    // The figures of the frames measured so far.
    [[nodiscard]] const FrameStats& stats() const { return stats_; }
    // The GL calls of the frames measured, field by field: the median frame's and the most any
    // frame made.
    struct CallFigures {
        GlCalls::Counts median;
        GlCalls::Counts most;
    };
    [[nodiscard]] CallFigures calls() const;

private:
    MeasuredClock& clock_;
    int frames_;
    FrameStats stats_;
    std::vector<GlCalls::Counts> calls_;
    GlCalls::Counts frameCalls_;  // of the frame being measured
    double processStart_ = 0.0;
    double frameStart_ = 0.0;
    double drawStart_ = 0.0;
    double drawCpu_ = 0.0;  // CPU seconds drawing this frame
    double swapStart_ = 0.0;
};

}  // namespace glumo
