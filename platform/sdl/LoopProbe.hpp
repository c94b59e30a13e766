#pragma once

#include "platform/gles/GlCalls.hpp"

namespace glumo {

// Told of the points of each frame of the desktop's loop, in this order: the frame begins (the
// engine's frame is next), its drawing begins and ends (inside the engine's frame, step 8), the
// swap that shows it begins, the frame is on the window; with the drawing's end come the GL calls
// it made. The frame benchmark measures there; the loop tells this one, which does nothing, when
// no other is given.
class LoopProbe {
public:
    virtual ~LoopProbe() = default;
    virtual void FrameBegins() {}
    virtual void DrawBegins() {}
    virtual void DrawEnds() {}
    virtual void DrawCalls(const GlCalls::Counts& /*calls*/) {}
    virtual void SwapBegins() {}
    virtual void FrameShown() {}
    // True once the probe has seen all the frames it wants: the loop then stops.
    [[nodiscard]] virtual bool satisfied() const { return false; }
};

}  // namespace glumo
