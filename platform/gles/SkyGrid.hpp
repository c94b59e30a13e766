#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace glumo {

// The sky's grid over the screen: its corners, the colour the sky's vertex shader gives each, and
// the triangles that draw it. Neighbouring cells of a row are joined into one quad where the
// colour runs so nearly straight across them that the join moves no corner's colour by more than
// the tolerance; a software rasteriser pays for every triangle it sets up, most of them hidden.
class SkyGrid {
public:
    static constexpr int kColumns = 24;
    static constexpr int kRows = 40;

    // What the sky's colour depends on, as the shader's uniforms hold it.
    struct Look {
        glm::mat4 inverseViewProjection{1.0f};
        glm::vec3 top{0.0f};
        glm::vec3 horizon{0.0f};
        glm::vec3 ground{0.0f};
        glm::vec3 tint{0.5f};
        glm::vec3 fog{0.0f};
        float rotation = 0.0f;  // radians
        bool fogOn = false;
    };

    // The most indices Triangles() can give: every cell on its own.
    static constexpr std::size_t kMostIndices = static_cast<std::size_t>(kRows * kColumns * 6);

    SkyGrid();

    // The grid's corners in normalised device coordinates, row by row from the bottom.
    [[nodiscard]] const std::vector<glm::vec2>& corners() const { return corners_; }
    // The sky's colour at a corner (the vertex shader's sum, on the CPU).
    static glm::vec3 Colour(const Look& look, glm::vec2 corner);
    // Cells the world drawn before the sky may have covered: none until marked, each frame anew.
    void ClearReached();
    // Marks every cell that meets a box in normalised device coordinates.
    void Reach(glm::vec2 min, glm::vec2 max);
    // Triangles over the whole screen as indices into corners(), cells joined as above: first the
    // quads whose cells no box reached (openIndices() of them), which need no depth test, then the
    // rest. Made once a frame, so the storage is kept: the answer stands until the next call.
    const std::vector<std::uint16_t>& Triangles(const Look& look, float tolerance);
    [[nodiscard]] std::size_t openIndices() const { return open_; }

private:
    std::vector<glm::vec2> corners_;
    std::vector<glm::vec3> colours_;
    std::vector<std::uint16_t> indices_;
    std::vector<std::uint16_t> reachedQuads_;  // the quads of reached cells, before they join indices_
    std::vector<bool> reached_;                // a flag a cell, row by row from the bottom
    std::size_t open_ = 0;
};

}  // namespace glumo
