#pragma once

namespace glumo {

// The passes of one engine frame, in their order (see Engine::Frame).
enum class FramePass {
    Events,        // (1) platform events, input, touches on buttons
    Starts,        // (2) pending Starts
    FixedUpdates,  // (3) every FixedUpdate of the frame's fixed steps
    Physics,       // (3) the physics steps and their contact callbacks
    Updates,       // (4)
    Routines,      // (5) timed routines that are due
    Tweens,        // (6)
    LateUpdates,   // (7)
    Render,        // (8) layout, drawing and audio
    EndOfFrame,    // (9) routines waiting for the end of the frame (the frame pacer among them)
    Load,          // (10) a requested scene load, then deferred destroys
};
inline constexpr int kFramePassCount = static_cast<int>(FramePass::Load) + 1;

// Told when each pass of a frame begins and ends, for benchmarks and profiles: the engine itself
// reads no clock for it. A pass that runs several times in a frame (the fixed steps) is told each
// time.
class FrameProbe {
public:
    virtual ~FrameProbe() = default;
    virtual void Begin(FramePass pass) = 0;
    virtual void End(FramePass pass) = 0;
};

}  // namespace glumo
