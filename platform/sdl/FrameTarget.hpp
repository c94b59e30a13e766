#pragma once

#include <GLES3/gl3.h>

#include <glm/vec2.hpp>
#include <optional>

#include "platform/sdl/Picture.hpp"

namespace glumo {

class Log;

// The picture a frame is drawn into before it goes to the window: a colour and depth buffer the
// size of the drawable. It keeps the last finished frame, so a screenshot can be taken at any
// moment, before or after the window's own buffers have been swapped.
class FrameTarget {
public:
    explicit FrameTarget(Log& log) : log_(log) {}
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    // Makes it the size given (re-creating the buffers when the size changed) and binds it for
    // drawing; false (logged once) when the buffers cannot be made.
    bool Begin(glm::ivec2 size);
    // Copies the frame to the window's framebuffer and marks it finished.
    void Present();
    // The last finished frame; none before the first one.
    [[nodiscard]] std::optional<Picture> Read() const;
    [[nodiscard]] glm::ivec2 size() const { return size_; }

private:
    void Release();

    Log& log_;
    GLuint framebuffer_ = 0;
    GLuint colour_ = 0;
    GLuint depth_ = 0;
    glm::ivec2 size_{0};
    bool finished_ = false;
    bool reported_ = false;
};

}  // namespace glumo
