/*
 * Checks a mesh's lists against each other, works out smooth normals and frees the geometry.
 * Faults come back as text, so a caller tests for an empty string before drawing.
 * RecalculateNormals needs positions and indices in place; after ReleaseGeometry it has nothing
 * left to work from.
 */
#include "engine/render/Mesh.hpp"

#include <fmt/format.h>

#include <glm/geometric.hpp>

namespace glumo {

std::string Mesh::Problem() const {
    if (!normals.empty() && normals.size() != positions.size()) {
        return fmt::format("mesh '{}' has {} normals for {} vertices", name, normals.size(),
                           positions.size());
    }
    if (!colors.empty() && colors.size() != positions.size()) {
        return fmt::format("mesh '{}' has {} colours for {} vertices", name, colors.size(), positions.size());
    }
    // This has to hold before triangleCount(), which rounds down: 7 indices would count as 2
    // triangles.
    if (indices.size() % 3 != 0) {
        return fmt::format("mesh '{}' has {} indices, not a whole number of triangles", name, indices.size());
    }
    // Valid indices run from 0 to size - 1, so with 4 vertices an index of 4 is reported. A mesh
    // with every list empty passes.
    for (const std::uint32_t index : indices) {
        if (index >= positions.size()) {
            return fmt::format("mesh '{}' refers to vertex {} of {}", name, index, positions.size());
        }
    }
    return {};
}

void Mesh::ReleaseGeometry() const {
    // Swapped with empty lists, so their memory really goes.
    std::vector<glm::vec3>().swap(positions);
    std::vector<glm::vec3>().swap(normals);
    std::vector<glm::vec4>().swap(colors);
    std::vector<std::uint32_t>().swap(indices);
    released_ = true;
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), glm::vec3(0.0f));
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t a = indices[i];
        const std::uint32_t b = indices[i + 1];
        const std::uint32_t c = indices[i + 2];
        // A triangle with a bad index is skipped whole, so the sums below never write outside
        // normals.
        if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
        // The cross product's length is twice the area, which gives big faces the larger say.
        const glm::vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    // Vertices sharing an index blend their faces; separate vertices at one position keep a hard
    // edge. A zero sum, from an unused vertex or faces that cancel out, gets straight up instead
    // of a division by zero.
    for (glm::vec3& n : normals) {
        const float length = glm::length(n);
        n = length > 0.0f ? n / length : glm::vec3(0.0f, 1.0f, 0.0f);
    }
}

}  // namespace glumo
