#pragma once

#include <glm/vec2.hpp>
#include <optional>

#include "platform/gles/EdgeSmoothing.hpp"
#include "platform/gles/FrameTarget.hpp"
#include "platform/gles/GlCalls.hpp"
#include "platform/gles/GlErrors.hpp"
#include "platform/gles/Overlays.hpp"
#include "platform/gles/Picture.hpp"
#include "platform/gles/UiDrawList.hpp"
#include "platform/gles/UiRenderer.hpp"
#include "platform/gles/WorldRenderer.hpp"

namespace glumo {

class Log;
class RenderWorld;

// The renderer, on OpenGL ES 3.0, of a frame as it is described to it, read only: the render
// world through its main camera, its edges smoothed, then the interface's draw list and the
// overlays over it, into a frame target that then goes to the window: a kept buffer that stays
// readable for screenshots, or the window itself. Needs a current GL context for its whole life.
class GlRenderer {
public:
    // The interface's faces may be looked up elsewhere meanwhile (FontLocator::FindInterfaceFaces).
    explicit GlRenderer(Log& log, std::future<FontLocator::Faces> faces = {});

    // Draws one frame at the drawable size (frame step 8).
    void Draw(const RenderWorld& world, const UiDrawList& ui, const Overlays& overlays, glm::ivec2 size);
    // Puts the last drawn frame on the window's back buffer, ready to be swapped, and sends the
    // driver its commands without waiting for them.
    void Present();
    // The last finished frame, when frames are kept; a frame drawn straight to the window can be
    // read only until it is presented. None before the first.
    [[nodiscard]] std::optional<Picture> Capture() const { return target_.Read(); }
    // Whether frames are kept readable after they are shown (on by default); off, they are drawn
    // straight into the window, which saves a full-screen copy a frame.
    void SetKeepsFrames(bool keep) { keepFrames_ = keep; }
    [[nodiscard]] bool keepsFrames() const { return keepFrames_; }
    [[nodiscard]] WorldRenderer& world() { return world_; }
    [[nodiscard]] UiRenderer& ui() { return ui_; }
    [[nodiscard]] EdgeSmoothing& edges() { return edges_; }
    // The GL calls of the last frame drawn and presented (all zero before the first).
    [[nodiscard]] const GlCalls::Counts& lastFrame() const { return lastFrame_; }

private:
    GlCalls calls_;
    GlCalls::Counts lastFrame_;
    GlErrors errors_;
    FrameTarget target_;
    WorldRenderer world_;
    EdgeSmoothing edges_;
    UiRenderer ui_;
    bool keepFrames_ = true;
    bool drawn_ = false;
};

}  // namespace glumo
