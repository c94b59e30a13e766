#include "platform/gles/UiBatch.hpp"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <optional>
#include <string>

#include "platform/gles/GlCalls.hpp"
#include "platform/gles/ShaderSources.hpp"
#include "platform/gles/VertexLayout.hpp"

namespace glumo {

namespace {
constexpr int kQuadOrder[6] = {0, 1, 2, 0, 2, 3};
constexpr std::size_t kFloatsPerVertex = 18;  // position 2, local 2, uv 2, colour 4, shape 4, size 4
constexpr std::size_t kVerticesPerQuad = 6;
// Changed quads this close together go in one upload: a call saved is worth a few quads' bytes.
constexpr std::size_t kJoinedGap = 4;
constexpr const char* kProgramKeywords[] = {"GLYPH", "PLAIN", "SHAPE", "FILLED"};
constexpr int kPlainProgram = 1;
constexpr int kShapeProgram = 2;
constexpr int kFilledProgram = 3;
constexpr int kRadialFill = 3;
// This many pixels inside its outline a soft-edged shape is wholly covered: its edge blends over
// one distance width, and the distance changes by at most a pixel per pixel along either axis.
constexpr float kSolidInset = 2.0f;

bool Upright(const UiBatch::Quad& q) {
    return q.corners[0].x == q.corners[1].x && q.corners[1].y == q.corners[2].y;
}

// Where a radial fill of less than a whole turn can colour, as the fill program measures it: the
// box, in the quad's 0..1 coordinates, round its centre and the wedge's reach to the quad's edge
// from its first to its last angle (and every corner between). None when that is most of it.
std::optional<std::array<glm::vec2, 2>> WedgeBox(const UiBatch::Quad& q) {
    constexpr float kTau = 6.28318530718f;
    // The fill's starting direction from the centre, by origin: bottom, right, top, left.
    constexpr float kStart[4] = {-0.25f * kTau, 0.0f, 0.25f * kTau, 0.5f * kTau};
    const float first = kStart[q.fillOrigin];
    const float sweep = (q.clockwise ? -1.0f : 1.0f) * q.fillAmount * kTau;
    const float from = std::min(first, first + sweep);
    const float to = std::max(first, first + sweep);
    // The point where a ray from the centre at an angle leaves the square -0.5..0.5.
    const auto edge = [](float angle) {
        const glm::vec2 d(std::cos(angle), std::sin(angle));
        return d * (0.5f / std::max(std::abs(d.x), std::abs(d.y)));
    };
    glm::vec2 low(0.0f);
    glm::vec2 high(0.0f);
    const auto take = [&](glm::vec2 p) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    };
    take(edge(from));
    take(edge(to));
    for (int k = -8; k <= 8; ++k) {  // the corners at 45 + 90k degrees inside the sweep
        const float corner = (0.125f + 0.25f * static_cast<float>(k)) * kTau;
        if (corner > from && corner < to) take(edge(corner));
    }
    // A pixel's worth of slack in each direction, for the rounding of the interpolated coordinates.
    const glm::vec2 slack = 1.0f / glm::max(2.0f * q.halfSize, glm::vec2(1.0f));
    low = glm::clamp(low + 0.5f - slack, 0.0f, 1.0f);
    high = glm::clamp(high + 0.5f + slack, 0.0f, 1.0f);
    const glm::vec2 size = high - low;
    if (size.x * size.y > 0.75f) return std::nullopt;
    return std::array<glm::vec2, 2>{low, high};
}
}  // namespace

UiBatch::UiBatch(Log& log, GlCalls& calls) : calls_(calls) {
    for (int i = 0; i < kPrograms; ++i) {
        programs_[static_cast<std::size_t>(i)] = std::make_unique<ShaderProgram>(
            log, calls, std::string("interface ") + kProgramKeywords[i], ShaderSources::kUiVertex,
            ShaderSources::kUiFragment, std::vector<std::string>{kProgramKeywords[i]});
    }
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    DescribeFloatAttributes({2, 2, 2, 4, 4, 4});  // position, local, uv, colour, shape, size
    glBindVertexArray(0);
}

UiBatch::~UiBatch() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &buffer_);
}

int UiBatch::ProgramOf(const Quad& q) {
    if (q.kind == Kind::Glyph) return 0;
    if (q.fillMethod != 0 && q.fillAmount < 1.0f) return 3;
    // An upright rectangle on whole pixels needs no soft edge.
    return q.kind == Kind::Rectangle && Upright(q) ? kPlainProgram : kShapeProgram;
}

void UiBatch::Add(const Quad& q) {
    // Quads that would colour no pixel: fully transparent, or a fill of nothing (a bar at zero, a
    // gauge's empty segment). Every program discards all of their pixels; left out, they cost none.
    if (q.colour.a <= 0.0f || (q.fillMethod != 0 && !(q.fillAmount > 0.0f))) return;
    const int program = ProgramOf(q);
    if (program == kShapeProgram && q.kind <= Kind::RoundedRectangle && Upright(q) && AddSplit(q)) return;
    if (program == kFilledProgram && q.fillMethod == kRadialFill && AddWedge(q)) return;
    Append(q, program);
}

bool UiBatch::AddSplit(const Quad& q) {
    // As the shape's program sees it: the corner radius within the smaller half.
    const glm::vec2 half = glm::max(q.halfSize, glm::vec2(1e-3f));
    const float radius =
        q.kind == Kind::RoundedRectangle ? std::min(q.cornerRadius, std::min(half.x, half.y)) : 0.0f;
    const glm::vec2 inset(std::max(radius, kSolidInset), kSolidInset);
    if (!(half.x > inset.x + kSolidInset && half.y > inset.y + kSolidInset)) return false;
    // Cuts across the quad, from corner 0 to 3 (x) and from 0 to 1 (y), each taken once so that
    // neighbouring pieces share their edges exactly and every pixel is drawn by one of them.
    const glm::vec2 cut = inset / (2.0f * half);
    const auto along = [](glm::vec2 from, glm::vec2 to, float a, float b) {
        return std::array<glm::vec2, 4>{from, from + (to - from) * a, from + (to - from) * b, to};
    };
    const auto x = [&](const std::array<glm::vec2, 4>& v) { return along(v[0], v[3], cut.x, 1.0f - cut.x); };
    const auto y = [&](const std::array<glm::vec2, 4>& v) { return along(v[0], v[1], cut.y, 1.0f - cut.y); };
    const std::array<std::array<glm::vec2, 4>, 3> xs = {x(q.corners), x(q.local), x(q.uv)};
    const std::array<std::array<glm::vec2, 4>, 3> ys = {y(q.corners), y(q.local), y(q.uv)};
    const auto piece = [&](int i0, int i1, int j0, int j1, int program) {
        Quad p = q;
        std::array<glm::vec2, 4>* fields[3] = {&p.corners, &p.local, &p.uv};
        for (std::size_t f = 0; f < 3; ++f) {
            const auto& across = xs[f];
            const auto& up = ys[f];
            // An upright quad: x comes from the cut across it, y from the cut up it.
            const auto at = [&](int i, int j) {
                return glm::vec2(across[static_cast<std::size_t>(i)].x, up[static_cast<std::size_t>(j)].y);
            };
            *fields[f] = {at(i0, j0), at(i0, j1), at(i1, j1), at(i1, j0)};
        }
        Append(p, program);
    };
    // The soft edge all round, then the wholly covered middle as a plain rectangle: pixels of one
    // shape do not overlap, so their order does not matter.
    piece(0, 3, 0, 1, kShapeProgram);
    piece(0, 3, 2, 3, kShapeProgram);
    piece(0, 1, 1, 2, kShapeProgram);
    piece(2, 3, 1, 2, kShapeProgram);
    piece(1, 2, 1, 2, kPlainProgram);
    return true;
}

bool UiBatch::AddWedge(const Quad& q) {
    // The program measures the fill in the quad's 0..1 coordinates, laid over its corners in order.
    const std::array<glm::vec2, 4> unit = {glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(1, 1),
                                           glm::vec2(1, 0)};
    if (q.uv != unit || q.fillOrigin < 0 || q.fillOrigin > 3) return false;
    // Upright or turned, its sides must be parallel for the cut to be a part of it.
    const glm::vec2 skew = q.corners[0] + q.corners[2] - q.corners[1] - q.corners[3];
    if (!(std::abs(skew.x) < 0.01f && std::abs(skew.y) < 0.01f)) return false;
    const auto box = WedgeBox(q);
    if (!box) return false;
    const glm::vec2 low = (*box)[0];
    const glm::vec2 high = (*box)[1];
    // The same quad cut to the box: every field at a point (s, t) of it, s from corner 0 towards 3
    // and t towards 1, as the rasteriser would interpolate it over the whole quad.
    Quad p = q;
    std::array<glm::vec2, 4>* fields[3] = {&p.corners, &p.local, &p.uv};
    const std::array<glm::vec2, 4>* from[3] = {&q.corners, &q.local, &q.uv};
    const glm::vec2 at[4] = {low, glm::vec2(low.x, high.y), high, glm::vec2(high.x, low.y)};
    for (std::size_t f = 0; f < 3; ++f) {
        const auto& v = *from[f];
        for (std::size_t i = 0; i < 4; ++i)
            (*fields[f])[i] = v[0] + (v[3] - v[0]) * at[i].x + (v[1] - v[0]) * at[i].y;
    }
    Append(p, kFilledProgram);
    return true;
}

bool UiBatch::Box::Meets(const Box& other) const {
    // Boxes that only touch may share the pixels along their common edge.
    return !(max.x < other.min.x || other.max.x < min.x || max.y < other.min.y || other.max.y < min.y);
}

bool UiBatch::Run::Meets(const Box& box) const {
    if (!bounds.Meets(box)) return false;
    return std::any_of(boxes.begin(), boxes.end(), [&box](const Box& b) { return b.Meets(box); });
}

void UiBatch::Append(const Quad& q, int program) {
    // A plain rectangle of full opacity covers what lies under it whatever the blend would do.
    const bool blended = program != kPlainProgram || q.colour.a < 1.0f;
    Box box{q.corners[0], q.corners[0]};
    for (const glm::vec2& corner : q.corners) {
        box.min = glm::min(box.min, corner);
        box.max = glm::max(box.max, corner);
    }
    // Back through the runs while none of them touches the quad: it may be drawn that early.
    std::size_t target = runCount_;
    for (std::size_t r = runCount_; r-- > 0;) {
        const Run& run = runs_[r];
        if (run.program == program && run.blended == blended) target = r;
        if (run.Meets(box)) break;
    }
    if (target == runCount_) {
        if (runs_.size() == runCount_) runs_.emplace_back();
        Run& fresh = runs_[runCount_++];
        fresh.program = program;
        fresh.blended = blended;
        fresh.vertices.clear();
        fresh.boxes.clear();
        fresh.bounds = box;
    }
    Run& run = runs_[target];
    run.boxes.push_back(box);
    run.bounds.min = glm::min(run.bounds.min, box.min);
    run.bounds.max = glm::max(run.bounds.max, box.max);
    const float shape[4] = {static_cast<float>(q.kind), static_cast<float>(q.fillMethod), q.fillAmount,
                            static_cast<float>(q.fillOrigin + (q.clockwise ? 4 : 0))};
    const float size[4] = {q.halfSize.x, q.halfSize.y, q.cornerRadius, q.ringThickness};
    for (const int i : kQuadOrder) {
        const auto k = static_cast<std::size_t>(i);
        run.vertices.insert(run.vertices.end(),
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

void UiBatch::Send() {
    if (vertices_.size() != sent_.size()) {
        calls_.BufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(float), vertices_.data(),
                          GL_DYNAMIC_DRAW);
        sent_ = vertices_;
        return;
    }
    // An interface that stands still sends nothing; one that moves in places (a pulsing button
    // is in three runs: its edge, its middle, its label), the stretches of quads that changed,
    // joined where a few unchanged quads lie between them.
    const std::size_t quadFloats = kFloatsPerVertex * kVerticesPerQuad;
    const std::size_t quads = vertices_.size() / quadFloats;
    const auto changed = [&](std::size_t quad) {
        const auto begin = static_cast<std::ptrdiff_t>(quad * quadFloats);
        return !std::equal(vertices_.begin() + begin,
                           vertices_.begin() + begin + static_cast<std::ptrdiff_t>(quadFloats),
                           sent_.begin() + begin);
    };
    std::size_t quad = 0;
    while (quad < quads) {
        if (!changed(quad)) {
            ++quad;
            continue;
        }
        const std::size_t from = quad;
        std::size_t to = quad + 1;  // one past the last changed quad of the stretch
        for (std::size_t next = to; next < quads && next < to + kJoinedGap; ++next) {
            if (changed(next)) to = next + 1;
        }
        const std::size_t first = from * quadFloats;
        const std::size_t count = (to - from) * quadFloats;
        calls_.BufferSubData(GL_ARRAY_BUFFER, first * sizeof(float), count * sizeof(float),
                             &vertices_[first]);
        std::copy_n(vertices_.begin() + static_cast<std::ptrdiff_t>(first), count,
                    sent_.begin() + static_cast<std::ptrdiff_t>(first));
        quad = to;
    }
}

void UiBatch::Flush(glm::ivec2 screen, GLuint atlas) {
    if (runCount_ == 0) return;
    vertices_.clear();
    for (std::size_t r = 0; r < runCount_; ++r)
        vertices_.insert(vertices_.end(), runs_[r].vertices.begin(), runs_[r].vertices.end());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    Send();
    GLint first = 0;
    std::optional<bool> blending;
    for (std::size_t r = 0; r < runCount_; ++r) {
        const Run& run = runs_[r];
        if (blending != run.blended) (run.blended ? glEnable : glDisable)(GL_BLEND);
        blending = run.blended;
        const auto count = static_cast<GLsizei>(run.vertices.size() / kFloatsPerVertex);
        ShaderProgram& program = *programs_[static_cast<std::size_t>(run.program)];
        if (program.Use()) {
            program.Set(program.Uniform("uScreen"), glm::vec2(screen));
            program.Set(program.Uniform("uAtlas"), 0);
            calls_.DrawArrays(GL_TRIANGLES, first, count);
        }
        first += count;
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    runCount_ = 0;
}

}  // namespace glumo
