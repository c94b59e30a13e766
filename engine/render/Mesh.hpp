#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace glumo {

// Geometry made in code: triangles over vertices that carry a position, a normal and a colour.
// game/content fills it once; renderers share it through std::shared_ptr<const Mesh>.
class Mesh {
public:
    std::string name;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;      // one per vertex, or empty (RecalculateNormals fills it)
    std::vector<glm::vec4> colors;       // one per vertex, or empty for white
    std::vector<std::uint32_t> indices;  // three per triangle, counter-clockwise seen from outside

    [[nodiscard]] std::size_t vertexCount() const { return positions.size(); }
    [[nodiscard]] std::size_t triangleCount() const { return indices.size() / 3; }
    // Empty when the mesh can be drawn as it is; otherwise what is wrong with it, in a sentence.
    [[nodiscard]] std::string Problem() const;
    // Smooth normals from the triangles, each weighted by its area.
    void RecalculateNormals();
};

}  // namespace glumo
