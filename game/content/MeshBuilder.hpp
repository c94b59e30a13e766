#pragma once

#include <functional>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <memory>
#include <string>

#include "engine/render/Mesh.hpp"

namespace glumo::game::content {

// Colours a vertex of a round shape from its direction out of the shape's centre (unit length).
using SurfaceColour = std::function<glm::vec4(const glm::vec3& direction)>;
// Colours a vertex of a flat grid from its position (before the placement).
using GroundColour = std::function<glm::vec4(const glm::vec3& position)>;

// The faces of a box to make. A face nobody can see (a bottom on the ground) is better left out:
// a software renderer shades every vertex it is given, seen or not.
struct BoxFaces {
    bool left = true;    // -x
    bool right = true;   // +x
    bool bottom = true;  // -y
    bool top = true;     // +y
    bool back = true;    // -z
    bool front = true;   // +z
};
inline constexpr BoxFaces kAllFaces{};
inline constexpr BoxFaces kNoBottom{.bottom = false};

// The flat ends of a cylinder or a cone to make (a cone has only its base).
struct Caps {
    bool base = true;  // the end on the solid's base
    bool top = true;   // the other end
};
inline constexpr Caps kBothCaps{};
// For a solid standing on the ground: its base is never seen.
inline constexpr Caps kNoBase{.base = false};
// For a solid whose ends are both inside others (a trunk under its crown).
inline constexpr Caps kNoCaps{.base = false, .top = false};

// A sphere whole, down to its bottom.
inline constexpr float kWholeSphere = std::numeric_limits<float>::lowest();

// Puts simple solids together into one vertex-coloured mesh. Each solid is placed by the current
// placement (Place / ResetPlacement), so one shape can be repeated, turned and stretched. Every
// triangle winds so that cross(b - a, c - a) points out of the solid, like Mesh::RecalculateNormals.
class MeshBuilder {
public:
    explicit MeshBuilder(std::string name);

    // Solids added from now on are transformed by `placement` (object space of the mesh).
    MeshBuilder& Place(const glm::mat4& placement);
    // Solids added from now on are not transformed.
    MeshBuilder& ResetPlacement();

    // A box centred at `center` with full edge lengths `size`, one colour, flat faces (those
    // `faces` asks for).
    MeshBuilder& Box(const glm::vec3& center, const glm::vec3& size, const glm::vec4& colour,
                     const BoxFaces& faces = kAllFaces);
    // A box split into `slices` equal pieces along z (so a long road can bend later on). The
    // pieces' ends between them lie inside the box and are left out; `faces.back` and
    // `faces.front` are the box's own two ends.
    MeshBuilder& SlicedBox(const glm::vec3& center, const glm::vec3& size, int slices,
                           const glm::vec4& colour, const BoxFaces& faces = kAllFaces);
    // A smooth sphere; `radii` stretch it into an ellipsoid. With a `lowest` height (before the
    // placement) it reaches down only to its first ring at or below that height and is open
    // there: for a sphere sunk into the ground, whose buried part is never seen. The rings kept
    // are the whole sphere's, so what shows looks the same.
    MeshBuilder& Sphere(const glm::vec3& center, const glm::vec3& radii, const glm::vec4& colour,
                        int rings = 10, int segments = 16, float lowest = kWholeSphere);
    // The same, each vertex coloured by its direction from the centre.
    MeshBuilder& Sphere(const glm::vec3& center, const glm::vec3& radii, const SurfaceColour& colour,
                        int rings = 10, int segments = 16, float lowest = kWholeSphere);
    // An upright cylinder standing on `base`, with the flat caps `caps` asks for.
    MeshBuilder& Cylinder(const glm::vec3& base, float radius, float height, const glm::vec4& colour,
                          int segments = 16, const Caps& caps = kBothCaps);
    // An upright cone standing on `base` (a negative height hangs it downwards), with a flat base
    // unless `caps.base` is false.
    MeshBuilder& Cone(const glm::vec3& base, float radius, float height, const glm::vec4& colour,
                      int segments = 16, const Caps& caps = kBothCaps);
    // A flat, upward-facing grid of `columns` x `rows` cells centred at `center`, `size` wide (x)
    // and long (z), its vertices shared so that their colours blend across the cells.
    MeshBuilder& Grid(const glm::vec3& center, const glm::vec2& size, int columns, int rows,
                      const GroundColour& colour);
    // A ring lying flat around `center`: `ringRadius` to the middle of the tube, `tubeRadius` thick.
    MeshBuilder& Torus(const glm::vec3& center, float ringRadius, float tubeRadius, const glm::vec4& colour,
                       int segments = 20, int sides = 8);

    // Vertices so far; lets a caller know a mesh is not empty.
    [[nodiscard]] std::size_t vertexCount() const { return mesh_.vertexCount(); }
    // The finished mesh. The builder is left empty.
    [[nodiscard]] std::shared_ptr<const Mesh> Build();

private:
    // Adds one vertex through the current placement; returns its index.
    std::uint32_t Vertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec4& colour);
    // Adds a triangle, turned round if needed so that it faces along `outward`.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, const glm::vec3& outward);
    // A flat four-sided face with its own vertices.
    void Quad(const glm::vec3& corner, const glm::vec3& edgeU, const glm::vec3& edgeV,
              const glm::vec3& normal, const glm::vec4& colour);

    Mesh mesh_;
    glm::mat4 placement_{1.0f};
    glm::mat3 normalPlacement_{1.0f};
};

}  // namespace glumo::game::content
