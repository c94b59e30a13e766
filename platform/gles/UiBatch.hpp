#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "platform/gles/ShaderProgram.hpp"

namespace glumo {

class GlCalls;
class Log;

// The interface's quads of one frame, in draw order, sent to the GPU in one buffer. Each quad is
// drawn by the cheapest of four programs that can draw it (glyphs, plain upright rectangles,
// shapes with soft edges, shapes with a fill); a software rasteriser runs every branch of a
// program for every pixel, so one program for all would make a glyph pay for a radial fill.
// Plain rectangles of full opacity go without blending, which costs a software rasteriser a read
// of every pixel under them. Quads of one program and blending are drawn together in runs: a
// quad joins the earliest run of its kind that no quad drawn after that run shares a pixel with,
// so the picture is the one drawn in order, in a draw call per kind for screens whose parts do
// not overlap. The buffer is sent again only when its contents changed.
class UiBatch {
public:
    enum class Kind { Rectangle = 0, RoundedRectangle = 1, Ellipse = 2, Ring = 3, Glyph = 4 };

    // One quad. Corners go lower left, upper left, upper right, lower right, in window pixels.
    struct Quad {
        std::array<glm::vec2, 4> corners{};
        std::array<glm::vec2, 4> local{};  // the same corners in pixels about the shape's centre, unturned
        std::array<glm::vec2, 4> uv{};     // 0..1 over the shape, or atlas coordinates for a glyph
        glm::vec4 colour{1.0f};
        Kind kind = Kind::Rectangle;
        int fillMethod = 0;  // 0 none, 1 horizontal, 2 vertical, 3 radial
        float fillAmount = 1.0f;
        int fillOrigin = 0;  // 0 bottom, 1 right, 2 top, 3 left
        bool clockwise = true;
        glm::vec2 halfSize{0.0f};  // pixels
        float cornerRadius = 0.0f;
        float ringThickness = 0.0f;
    };

    UiBatch(Log& log, GlCalls& calls);
    ~UiBatch();
    UiBatch(const UiBatch&) = delete;
    UiBatch& operator=(const UiBatch&) = delete;

    void Add(const Quad& quad);
    // An axis-aligned shape from its lower-left corner and size in window pixels.
    void AddRect(glm::vec2 min, glm::vec2 size, glm::vec4 colour, Kind kind = Kind::Rectangle,
                 float cornerRadius = 0.0f, float ringThickness = 0.0f);
    // Draws everything added since the last flush over the bound framebuffer, then empties.
    void Flush(glm::ivec2 screen, GLuint atlas);

private:
    // By program: glyphs, plain rectangles, shapes, filled shapes.
    static constexpr int kPrograms = 4;
    static int ProgramOf(const Quad& quad);
    // An upright rectangle, rounded or not, with soft edges, as its soft edge all round and its
    // wholly covered middle drawn as a plain rectangle, which costs a software rasteriser no
    // distance per pixel; false when it is too small to be worth it.
    bool AddSplit(const Quad& quad);
    // A radial fill of a small part of a turn, as its quad (a parallelogram, upright or turned) cut
    // to the box its wedge can reach; false when that is most of the quad.
    bool AddWedge(const Quad& quad);
    void Append(const Quad& quad, int program);
    // Brings the buffer up to vertices_, sending only what differs from what it holds.
    void Send();

    GlCalls& calls_;
    std::array<std::unique_ptr<ShaderProgram>, kPrograms> programs_;
    // The pixels a quad may cover lie inside this box of its corners.
    struct Box {
        glm::vec2 min{0.0f};
        glm::vec2 max{0.0f};
        [[nodiscard]] bool Meets(const Box& other) const;
    };
    // Quads of one program, blended or not, drawn together: their vertices and boxes.
    struct Run {
        int program = 0;
        bool blended = true;
        std::vector<float> vertices;
        std::vector<Box> boxes;
        Box bounds;
        [[nodiscard]] bool Meets(const Box& box) const;
    };
    // The runs of this frame are runs_[0, runCount_); the rest keep their storage for later frames.
    std::vector<Run> runs_;
    std::size_t runCount_ = 0;
    GLuint vertexArray_ = 0;
    GLuint buffer_ = 0;
    std::vector<float> vertices_;  // the runs' vertices one after the other, as sent
    std::vector<float> sent_;      // what the buffer holds
};

}  // namespace glumo
