#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace glumo {

// Geometry made in code: triangles over vertices that carry a position, a normal and a colour.
// game/content fills it once; renderers share it through std::shared_ptr<const Mesh>. Nothing
// but the renderer reads a built mesh's lists, so once it holds the mesh on the GPU it lets them
// go (ReleaseGeometry): they are mutable for that alone.
class Mesh {
public:
    std::string name;
    mutable std::vector<glm::vec3> positions;
    mutable std::vector<glm::vec3> normals;      // one per vertex, or empty (RecalculateNormals fills it)
    mutable std::vector<glm::vec4> colors;       // one per vertex, or empty for white
    mutable std::vector<std::uint32_t> indices;  // three per triangle, counter-clockwise seen from outside

    [[nodiscard]] std::size_t vertexCount() const { return positions.size(); }
    [[nodiscard]] std::size_t triangleCount() const { return indices.size() / 3; }
    // Empty when the mesh can be drawn as it is; otherwise what is wrong with it, in a sentence.
    [[nodiscard]] std::string Problem() const;
    // Smooth normals from the triangles, each weighted by its area.
    void RecalculateNormals();
    // Frees the four lists, for the renderer once its GPU copy is made; a mesh filled again
    // afterwards is taken as new geometry.
    void ReleaseGeometry() const;
    // The lists were let go and nothing has filled them since.
    [[nodiscard]] bool released() const { return released_ && positions.empty() && indices.empty(); }

private:
    mutable bool released_ = false;
};

}  // namespace glumo
