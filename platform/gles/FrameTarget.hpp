#pragma once

#include <GLES3/gl3.h>

#include <glm/vec2.hpp>
#include <optional>

#include "platform/gles/Picture.hpp"

namespace glumo {

class Log;

// Where a frame is drawn before it is on the window, at the drawable's size. Kept frames go into
// an output buffer that is then copied to the window and stays readable, so a screenshot can be
// taken at any moment, before or after the window's own buffers have been swapped; other frames
// go straight into the window's back buffer, which saves a software rasteriser a full-screen copy.
// When the world's edges are to be smoothed, it goes first into a scene buffer (a colour texture)
// that is then drawn smoothed into the output or the window; the interface goes on top.
class FrameTarget {
public:
    explicit FrameTarget(Log& log) : log_(log) {}
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    // Makes the buffers the frame needs at the size given (re-creating them when the size or the
    // need changed) and binds the scene buffer (throughScene) or the output for drawing the world;
    // the output is the kept buffer (kept) or the window's. False (logged once) when the buffers
    // cannot be made.
    bool Begin(glm::ivec2 size, bool throughScene, bool kept);
    // The scene buffer's colour, to be drawn into the output.
    [[nodiscard]] GLuint sceneTexture() const { return sceneColour_; }
    // Binds the output for drawing.
    void BindOutput() const;
    // Puts the frame on the window's back buffer, copying a kept one there; a kept frame is then
    // the one to read.
    void Present();
    // The last kept frame once presented, or a frame drawn straight to the window before it is
    // presented (read from the window's back buffer); none otherwise.
    [[nodiscard]] std::optional<Picture> Read() const;
    [[nodiscard]] glm::ivec2 size() const { return size_; }

private:
    void Release();
    bool Make(glm::ivec2 size, bool scene, bool output);
    static std::optional<Picture> ReadBound(GLuint framebuffer, glm::ivec2 size);

    Log& log_;
    GLuint scene_ = 0;
    GLuint sceneColour_ = 0;  // a texture
    GLuint depth_ = 0;
    GLuint output_ = 0;
    GLuint outputColour_ = 0;
    glm::ivec2 size_{0};
    bool kept_ = true;       // the frame being drawn goes into the output buffer
    bool finished_ = false;  // the output buffer holds the last frame presented
    bool straight_ = false;  // a frame is in the window's back buffer, not yet presented
    bool reported_ = false;
};

}  // namespace glumo
