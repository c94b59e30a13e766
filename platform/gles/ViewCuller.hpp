#pragma once

#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>

namespace glumo {

// Decides, before anything is sent to the GPU, which meshes a frame can show: a mesh's bounds,
// bent as the world's shader bends its vertices, must reach into the view and come nearer than
// the end of linear fog, beyond which everything is fog-coloured and lies under the bent horizon.
class ViewCuller {
public:
    // The world's bend as the shaders apply it: beyond `flatMargin` from the curve origin (on the
    // ground plane, across and along `ahead` weighted by `scaleAcross` and `scaleAlong`) a vertex
    // falls by curvature times the square of the rest; horizon waves scale that fall by 0.5 to 1.5.
    struct Bend {
        bool on = false;
        glm::vec3 origin{0.0f};
        glm::vec3 ahead{0.0f, 0.0f, 1.0f};
        float curvature = 0.0f;
        float scaleAcross = 1.0f;
        float scaleAlong = 1.0f;
        float flatMargin = 0.0f;
        bool waves = false;
    };
    // A sphere that holds a mesh's bent vertices, in world space.
    struct Sphere {
        glm::vec3 center{0.0f};
        float radius = 0.0f;
    };

    // fogEnd: the distance past which linear fog hides everything; none when the fog does not end.
    ViewCuller(const glm::mat4& viewProjection, const glm::vec3& eye, const Bend& bend,
               std::optional<float> fogEnd);

    // The bent bounds of a mesh whose local box is [boxMin, boxMax], placed by model.
    [[nodiscard]] Sphere Bounds(const glm::vec3& boxMin, const glm::vec3& boxMax,
                                const glm::mat4& model) const;
    // Whether any of the sphere can be seen: inside all six planes of the view and nearer than
    // the fog's end.
    [[nodiscard]] bool Visible(const Sphere& sphere) const;
    // A box in normalised device coordinates that holds every pixel the sphere can cover; the whole
    // screen when the sphere reaches behind the eye or is not finite.
    struct ScreenBox {
        glm::vec2 min{-1.0f};
        glm::vec2 max{1.0f};
    };
    [[nodiscard]] ScreenBox OnScreen(const Sphere& sphere) const;
    // The fall of the bend at a distance (weighted as above) from the curve origin.
    [[nodiscard]] float Fall(float distance) const;

private:
    glm::mat4 viewProjection_;
    std::array<glm::vec4, 6> planes_{};  // inward-facing, normalised
    glm::vec3 eye_;
    Bend bend_;
    std::optional<float> fogEnd_;
};

}  // namespace glumo
