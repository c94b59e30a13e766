/*
 * Runs one full-screen pass from the scene texture into the bound framebuffer, choosing at each
 * Draw between a smoothing program and a plain copy. The caller binds the target and sets its
 * viewport first, since Draw does neither.
 */
#include "platform/gles/EdgeSmoothing.hpp"

#include "platform/gles/GlCalls.hpp"
#include "platform/gles/ShaderSources.hpp"

namespace glumo {

EdgeSmoothing::EdgeSmoothing(Log& log, GlCalls& calls)
    : calls_(calls),
      smoothing_(log, calls, "edge smoothing", ShaderSources::kScreenVertex,
                 ShaderSources::kEdgeSmoothingFragment),
      copy_(log, calls, "screen copy", ShaderSources::kScreenVertex, ShaderSources::kEdgeSmoothingFragment,
            {"COPY_ONLY"}) {
    glGenVertexArrays(1, &emptyVertexArray_);
}

EdgeSmoothing::~EdgeSmoothing() {
    glDeleteVertexArrays(1, &emptyVertexArray_);
}

void EdgeSmoothing::Draw(GLuint scene, glm::ivec2 size) {
    ShaderProgram& program = enabled ? smoothing_ : copy_;
    if (!program.Use()) return;
    program.Set(program.Uniform("uScene"), 0);
    // The step from one pixel to the next in texture coordinates: 1/800 and 1/600 for an 800x600
    // scene.
    program.Set(program.Uniform("uTexel"), 1.0f / glm::vec2(size));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, scene);
    // These three stay off afterwards; a later pass that needs one turns it on itself.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glBindVertexArray(emptyVertexArray_);
    calls_.DrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace glumo
