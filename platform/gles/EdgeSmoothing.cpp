#include "platform/gles/EdgeSmoothing.hpp"

#include "platform/gles/ShaderSources.hpp"

namespace glumo {

EdgeSmoothing::EdgeSmoothing(Log& log)
    : smoothing_(log, "edge smoothing", ShaderSources::kScreenVertex, ShaderSources::kEdgeSmoothingFragment),
      copy_(log, "screen copy", ShaderSources::kScreenVertex, ShaderSources::kEdgeSmoothingFragment,
            {"COPY_ONLY"}) {
    glGenVertexArrays(1, &emptyVertexArray_);
}

EdgeSmoothing::~EdgeSmoothing() {
    glDeleteVertexArrays(1, &emptyVertexArray_);
}

void EdgeSmoothing::Draw(GLuint scene, glm::ivec2 size) {
    ShaderProgram& program = enabled ? smoothing_ : copy_;
    if (!program.Use()) return;
    glUniform1i(program.Uniform("uScene"), 0);
    glUniform2f(program.Uniform("uTexel"), 1.0f / static_cast<float>(size.x),
                1.0f / static_cast<float>(size.y));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, scene);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glBindVertexArray(emptyVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace glumo
