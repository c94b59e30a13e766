#pragma once

#include <GLES3/gl3.h>

#include <glm/vec2.hpp>
#include <optional>

#include "platform/sdl/Picture.hpp"

namespace glumo {

class Log;

// The pictures a frame is drawn into before it goes to the window, the size of the drawable: the
// world goes into the output buffer, or, when its edges are to be smoothed, into a scene buffer
// (a colour texture) that is then drawn smoothed into the output; the interface goes on top. The output keeps
// the last finished frame, so a screenshot can be taken at any moment, before or after the window's own
// buffers have been swapped.
class FrameTarget {
public:
    explicit FrameTarget(Log& log) : log_(log) {}
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    // Makes the buffers the size given (re-creating them when the size changed) and binds the
    // scene buffer (throughScene) or the output for drawing the world; false (logged once) when
    // the buffers cannot be made.
    bool Begin(glm::ivec2 size, bool throughScene);
    // The scene buffer's colour, to be drawn into the output.
    [[nodiscard]] GLuint sceneTexture() const { return sceneColour_; }
    // Binds the output buffer for drawing.
    void BindOutput() const;
    // Copies the output to the window's framebuffer and marks the frame finished.
    void Present();
    // The last finished frame; none before the first one.
    [[nodiscard]] std::optional<Picture> Read() const;
    [[nodiscard]] glm::ivec2 size() const { return size_; }

private:
    void Release();

    Log& log_;
    GLuint scene_ = 0;
    GLuint sceneColour_ = 0;  // a texture
    GLuint depth_ = 0;
    GLuint output_ = 0;
    GLuint outputColour_ = 0;
    glm::ivec2 size_{0};
    bool finished_ = false;
    bool reported_ = false;
};

}  // namespace glumo
