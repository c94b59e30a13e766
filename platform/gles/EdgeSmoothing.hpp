#pragma once

#include <GLES3/gl3.h>

#include <glm/vec2.hpp>

#include "platform/gles/ShaderProgram.hpp"

namespace glumo {

class GlCalls;
class Log;

// Smooths the world's jagged edges after it is drawn, by fast approximate antialiasing: where the
// brightness around a pixel changes sharply, the pixel is blended along the edge with a few
// filtered samples of the picture. One full-screen pass, far cheaper than drawing every pixel
// several times, which is what multisampling costs a software rasteriser.
class EdgeSmoothing {
public:
    EdgeSmoothing(Log& log, GlCalls& calls);
    ~EdgeSmoothing();
    EdgeSmoothing(const EdgeSmoothing&) = delete;
    EdgeSmoothing& operator=(const EdgeSmoothing&) = delete;

    // Whether the renderer draws the world through it; on by default, off for software GL.
    bool enabled = true;

    // Draws the picture in `scene` (a texture of that size), smoothed, over the whole bound
    // framebuffer; as it is when not enabled.
    void Draw(GLuint scene, glm::ivec2 size);

private:
    GlCalls& calls_;
    ShaderProgram smoothing_;
    ShaderProgram copy_;
    GLuint emptyVertexArray_ = 0;  // the full-screen triangle comes from gl_VertexID
};

}  // namespace glumo
