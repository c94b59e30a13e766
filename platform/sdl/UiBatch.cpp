/*
 * Collects interface quads as triangles in one vertex list on the CPU and draws them in the order
 * they were added, switching shader program only where that order demands it. Adding a quad picks
 * one of four builds of the same shader source and extends the last run or opens a new one;
 * flushing uploads the list once, draws run by run and empties both lists. A run holds only a
 * program index and a quad count, so runs and vertices must grow and be cleared together.
 * Construction, destruction and flushing make GL calls and need a current context.
 */
#include "platform/sdl/UiBatch.hpp"

#include <string>

#include "platform/sdl/ShaderSources.hpp"

namespace glumo {

namespace {
constexpr int kFloatsPerVertex = 18;  // position 2, local 2, uv 2, colour 4, shape 4, size 4
// Both triangles share the diagonal from corner 0 to corner 2, so a quad's corners must be given
// in order around its edge.
constexpr int kQuadOrder[6] = {0, 1, 2, 0, 2, 3};
constexpr int kVerticesPerQuad = 6;
// The position in this list is the program number that ProgramOf returns, so the two must change
// together.
constexpr const char* kProgramKeywords[] = {"GLYPH", "PLAIN", "SHAPE", "FILLED"};
}  // namespace

UiBatch::UiBatch(Log& log) {
    for (int i = 0; i < kPrograms; ++i) {
        programs_[static_cast<std::size_t>(i)] = std::make_unique<ShaderProgram>(
            log, std::string("interface ") + kProgramKeywords[i], ShaderSources::kUiVertex,
            ShaderSources::kUiFragment, std::vector<std::string>{kProgramKeywords[i]});
    }
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const GLint sizes[] = {2, 2, 2, 4, 4, 4};
    const auto stride = static_cast<GLsizei>(kFloatsPerVertex * sizeof(float));
    std::size_t offset = 0;
    for (GLuint attribute = 0; attribute < 6; ++attribute) {
        // The offsets come to 0, 2, 4, 6, 10 and 14 floats and must follow the order in which Add
        // writes them. The pointer call records the buffer bound at that moment, which is why the
        // buffer is bound first.
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, sizes[attribute], GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset * sizeof(float)));
        offset += static_cast<std::size_t>(sizes[attribute]);
    }
    glBindVertexArray(0);
}

UiBatch::~UiBatch() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &buffer_);
}

// The order of the tests matters: a glyph stays with program 0 even when partly filled, and a fill
// amount of 1 or more is drawn as if there were no fill.
int UiBatch::ProgramOf(const Quad& q) {
    if (q.kind == Kind::Glyph) return 0;
    if (q.fillMethod != 0 && q.fillAmount < 1.0f) return 3;
    // An upright rectangle on whole pixels needs no soft edge.
    const bool upright = q.corners[0].x == q.corners[1].x && q.corners[1].y == q.corners[2].y;
    return q.kind == Kind::Rectangle && upright ? 1 : 2;
}

void UiBatch::Add(const Quad& q) {
    const int program = ProgramOf(q);
    // Only the last run can grow, which keeps overlapping quads in order: glyph, glyph, plain,
    // glyph gives the runs (0,2), (1,1), (0,1).
    if (runs_.empty() || runs_.back().first != program) runs_.emplace_back(program, 0);
    ++runs_.back().second;
    const float shape[4] = {static_cast<float>(q.kind), static_cast<float>(q.fillMethod), q.fillAmount,
                            static_cast<float>(q.fillOrigin + (q.clockwise ? 4 : 0))};
    const float size[4] = {q.halfSize.x, q.halfSize.y, q.cornerRadius, q.ringThickness};
    for (const int i : kQuadOrder) {
        const auto k = static_cast<std::size_t>(i);
        vertices_.insert(vertices_.end(),
                         {q.corners[k].x, q.corners[k].y, q.local[k].x, q.local[k].y, q.uv[k].x, q.uv[k].y,
                          q.colour.r, q.colour.g, q.colour.b, q.colour.a, shape[0], shape[1], shape[2],
                          shape[3], size[0], size[1], size[2], size[3]});
    }
}

void UiBatch::AddRect(glm::vec2 min, glm::vec2 size, glm::vec4 colour, Kind kind, float cornerRadius,
                      float ringThickness) {
    Quad q;
    const glm::vec2 max = min + size;
    const glm::vec2 half = size * 0.5f;
    q.corners = {min, glm::vec2(min.x, max.y), max, glm::vec2(max.x, min.y)};
    q.local = {-half, glm::vec2(-half.x, half.y), half, glm::vec2(half.x, -half.y)};
    q.uv = {glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0)};
    q.colour = colour;
    q.kind = kind;
    q.halfSize = half;
    q.cornerRadius = cornerRadius;
    q.ringThickness = ringThickness;
    Add(q);
}

void UiBatch::Flush(glm::ivec2 screen, GLuint atlas) {
    if (vertices_.empty()) return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that drawing over an opaque target leaves it opaque: 0.5 over 1
    // gives 0.5 + 1 × 0.5 = 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)), vertices_.data(),
                 GL_STREAM_DRAW);
    GLint first = 0;
    for (const auto& [index, quads] : runs_) {
        ShaderProgram& program = *programs_[static_cast<std::size_t>(index)];
        if (program.Use()) {
            glUniform2f(program.Uniform("uScreen"), static_cast<float>(screen.x),
                        static_cast<float>(screen.y));
            glUniform1i(program.Uniform("uAtlas"), 0);
            glDrawArrays(GL_TRIANGLES, first, quads * kVerticesPerQuad);
        }
        // Advances even when the program could not be used, so later runs still start at their own
        // vertices: after a run of two quads the next starts at 12.
        first += quads * kVerticesPerQuad;
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    vertices_.clear();
    runs_.clear();
}

}  // namespace glumo
