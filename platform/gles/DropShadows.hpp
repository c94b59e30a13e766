#pragma once

#include <cstddef>
#include <glm/mat4x4.hpp>
#include <vector>

namespace glumo {

class Material;

// The soft shadows of the meshes whose material asks for one (SurfaceLook's shadow properties), lying flat on
// the ground under them, gathered into one buffer of quads a frame so that all of them draw at once. A shadow
// grows and fades as its mesh rises, shrinks with it and is not cast from below the ground (where
// a taken pickup waits).
class DropShadows {
public:
    // Per vertex: position 3, corner 2 (-1..1 across the quad), strength 1.
    static constexpr std::size_t kFloatsPerVertex = 6;
    static constexpr std::size_t kVerticesPerShadow = 6;

    // One shadow as it is laid down.
    struct Shadow {
        glm::vec3 center{0.0f};  // on the ground, a little above it
        float halfWidth = 0.0f;
        float halfLength = 0.0f;
        float strength = 0.0f;  // its opacity in the middle
    };

    void Clear();
    // The shadow of a mesh placed by `model` and drawn with `material`, if it casts one.
    void Add(const glm::mat4& model, const Material& material);
    [[nodiscard]] const std::vector<Shadow>& shadows() const { return shadows_; }
    // Every shadow's two triangles, kFloatsPerVertex floats a vertex.
    [[nodiscard]] const std::vector<float>& vertices() const { return vertices_; }

private:
    std::vector<Shadow> shadows_;
    std::vector<float> vertices_;
};

}  // namespace glumo
