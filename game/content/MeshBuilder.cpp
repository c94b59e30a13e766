/*
 * Appends simple solids to one growing set of vertex, normal, colour and index lists and hands
 * them over as a shared mesh. The shape methods compute points and normals in unplaced space,
 * Vertex pushes them through the current placement, and Triangle joins the returned indices and
 * settles the winding. Place must come before the solids it is meant for, since vertices are
 * transformed as they are added and later placements don't move them. Curved sides share vertices
 * between neighbouring triangles so they shade smoothly, while flat faces and caps get vertices of
 * their own to keep hard edges.
 */
#include "game/content/MeshBuilder.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <numbers>
#include <tuple>
#include <utility>

namespace glumo::game::content {

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// Angle 0 points along +x and a quarter turn along +z. The result has unit length, so callers use
// it both as a direction to scale by a radius and as a sideways normal.
glm::vec3 OnCircle(float angle) {
    return {std::cos(angle), 0.0f, std::sin(angle)};
}

// Step `steps` gives a full turn, not 0, which lets the seam loops below close a ring with a last
// column on top of the first. `steps` must not be 0; callers clamp it first.
float Turn(int step, int steps) {
    return kTau * static_cast<float>(step) / static_cast<float>(steps);
}

}  // namespace

MeshBuilder::MeshBuilder(std::string name) {
    mesh_.name = std::move(name);
}

// Replaces the previous placement instead of multiplying onto it, so nested transforms have to be
// combined by the caller. The upper 3x3 part needs an inverse, so no axis may be scaled to zero.
MeshBuilder& MeshBuilder::Place(const glm::mat4& placement) {
    placement_ = placement;
    // Normals follow the inverse transpose, so stretched solids keep their faces' directions.
    normalPlacement_ = glm::transpose(glm::inverse(glm::mat3(placement)));
    return *this;
}

// Goes through Place so that the position and the normal matrix return to identity together.
MeshBuilder& MeshBuilder::ResetPlacement() {
    return Place(glm::mat4(1.0f));
}

MeshBuilder& MeshBuilder::Box(const glm::vec3& center, const glm::vec3& size, const glm::vec4& colour,
                              const BoxFaces& faces) {
    // Each face below passes its edges so that cross(edgeU, edgeV) points along its normal for
    // positive sizes, as with z and y giving -x on the left. A full box makes 24 vertices, four
    // per face, because corners can't share one normal between three flat faces.
    const glm::vec3 h = size * 0.5f;
    const glm::vec3 x{size.x, 0.0f, 0.0f};
    const glm::vec3 y{0.0f, size.y, 0.0f};
    const glm::vec3 z{0.0f, 0.0f, size.z};
    const glm::vec3 lo = center - h;
    const glm::vec3 hi = center + h;
    if (faces.left) Quad(lo, z, y, {-1.0f, 0.0f, 0.0f}, colour);
    if (faces.right) Quad({hi.x, lo.y, lo.z}, y, z, {1.0f, 0.0f, 0.0f}, colour);
    if (faces.bottom) Quad(lo, x, z, {0.0f, -1.0f, 0.0f}, colour);
    if (faces.top) Quad({lo.x, hi.y, lo.z}, z, x, {0.0f, 1.0f, 0.0f}, colour);
    if (faces.back) Quad(lo, y, x, {0.0f, 0.0f, -1.0f}, colour);
    if (faces.front) Quad({lo.x, lo.y, hi.z}, x, y, {0.0f, 0.0f, 1.0f}, colour);
    return *this;
}

MeshBuilder& MeshBuilder::SlicedBox(const glm::vec3& center, const glm::vec3& size, int slices,
                                    const glm::vec4& colour, const BoxFaces& faces) {
    // Zero or negative counts become one slice, which also keeps the division below valid.
    const int n = std::max(1, slices);
    const float depth = size.z / static_cast<float>(n);
    // Centre of the first slice. With center.z 0, size.z 10 and 4 slices, depth is 2.5 and start
    // is -3.75, so the slices sit at -3.75, -1.25, 1.25 and 3.75 and fill -5 to 5.
    const float start = center.z - size.z * 0.5f + depth * 0.5f;
    for (int i = 0; i < n; ++i) {
        // The side, top and bottom choices hold for each slice; only the two ends depend on the
        // position in the row.
        BoxFaces piece = faces;
        piece.back = faces.back && i == 0;
        piece.front = faces.front && i == n - 1;
        Box({center.x, center.y, start + depth * static_cast<float>(i)}, {size.x, size.y, depth}, colour,
            piece);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Sphere(const glm::vec3& center, const glm::vec3& radii, const glm::vec4& colour,
                                 int rings, int segments, float lowest) {
    // Wraps the single colour in a function that ignores the direction, so both overloads share
    // one way of making the geometry.
    return Sphere(
        center, radii, [colour](const glm::vec3&) { return colour; }, rings, segments, lowest);
}

MeshBuilder& MeshBuilder::Sphere(const glm::vec3& center, const glm::vec3& radii, const SurfaceColour& colour,
                                 int rings, int segments, float lowest) {
    rings = std::max(2, rings);
    segments = std::max(3, segments);
    // Angle down from the top pole: 0 at ring 0, pi at ring `rings`.
    const auto polarOf = [rings](int r) {
        return std::numbers::pi_v<float> * static_cast<float>(r) / static_cast<float>(rings);
    };
    // The last ring made: the first one at or below `lowest`, or the bottom pole.
    int last = 0;
    while (last < rings && center.y + std::cos(polarOf(last)) * radii.y > lowest) ++last;
    if (last == 0) return *this;  // all of it lies below
    const auto first = static_cast<std::uint32_t>(mesh_.positions.size());
    for (int r = 0; r <= last; ++r) {
        const float polar = polarOf(r);
        // One column more than there are segments: the last repeats the first, so the quads need
        // no wrap-around of their indices. The row length below must match this count.
        for (int s = 0; s <= segments; ++s) {
            const glm::vec3 around = OnCircle(Turn(s, segments));
            const glm::vec3 direction{around.x * std::sin(polar), std::cos(polar),
                                      around.z * std::sin(polar)};
            // The normal of an ellipsoid is its direction divided by the radii.
            Vertex(center + direction * radii, glm::normalize(direction / radii), colour(direction));
        }
    }
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (int r = 0; r < last; ++r) {
        for (int s = 0; s < segments; ++s) {
            // Corners of one quad: a and b on ring r, c and d beneath them on ring r + 1.
            const std::uint32_t a =
                first + static_cast<std::uint32_t>(r) * row + static_cast<std::uint32_t>(s);
            const std::uint32_t b = a + 1;
            const std::uint32_t c = a + row;
            const std::uint32_t d = c + 1;
            // The rows at the poles shrink to a point: one triangle of each quad has no area there.
            if (r != 0) Triangle(a, b, c, {});
            if (r != rings - 1) Triangle(b, d, c, {});
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::Cylinder(const glm::vec3& base, float radius, float height, const glm::vec4& colour,
                                   int segments, const Caps& caps) {
    segments = std::max(3, segments);
    const glm::vec3 up{0.0f, height, 0.0f};
    // Index of this solid's first vertex. Earlier solids already fill the lists, so every index
    // below is counted from here.
    const auto first = static_cast<std::uint32_t>(mesh_.positions.size());
    for (int s = 0; s <= segments; ++s) {
        const glm::vec3 around = OnCircle(Turn(s, segments));
        Vertex(base + around * radius, around, colour);
        Vertex(base + around * radius + up, around, colour);
    }
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
        // The loop above adds vertices in pairs, base then top, so a and a + 1 are one upright
        // edge and a + 2 and a + 3 the next.
        const std::uint32_t a = first + 2 * s;
        Triangle(a, a + 1, a + 2, {});
        Triangle(a + 1, a + 3, a + 2, {});
    }
    // A negative height puts the `top` end below the base, so both cap normals swap direction to
    // keep facing out.
    const float side = height >= 0.0f ? 1.0f : -1.0f;
    for (const auto& [centre, normal, wanted] :
         {std::tuple{base, glm::vec3(0.0f, -side, 0.0f), caps.base},
          std::tuple{base + up, glm::vec3(0.0f, side, 0.0f), caps.top}}) {
        if (!wanted) continue;
        // Caps don't reuse the side's rim vertices, whose normals point sideways; sharing them
        // would round off the shading at the edge.
        const std::uint32_t hub = Vertex(centre, normal, colour);
        for (int s = 0; s < segments; ++s) {
            const std::uint32_t p = Vertex(centre + OnCircle(Turn(s, segments)) * radius, normal, colour);
            const std::uint32_t q = Vertex(centre + OnCircle(Turn(s + 1, segments)) * radius, normal, colour);
            Triangle(hub, p, q, normal);
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::Cone(const glm::vec3& base, float radius, float height, const glm::vec4& colour,
                               int segments, const Caps& caps) {
    segments = std::max(3, segments);
    const glm::vec3 tip = base + glm::vec3(0.0f, height, 0.0f);
    const float side = height >= 0.0f ? 1.0f : -1.0f;
    // Tilt of the side's normal above the horizontal. For radius 3 and height 4 the normal is 0.8
    // outwards and 0.6 up, at right angles to the slope from rim to tip, (-3, 4).
    const float slant = std::atan2(radius, std::abs(height));
    for (int s = 0; s < segments; ++s) {
        const glm::vec3 p0 = OnCircle(Turn(s, segments));
        const glm::vec3 p1 = OnCircle(Turn(s + 1, segments));
        const glm::vec3 mid = OnCircle(0.5f * (Turn(s, segments) + Turn(s + 1, segments)));
        const auto normalAt = [&](const glm::vec3& around) {
            return glm::normalize(around * std::cos(slant) + glm::vec3(0.0f, side * std::sin(slant), 0.0f));
        };
        const std::uint32_t a = Vertex(base + p0 * radius, normalAt(p0), colour);
        const std::uint32_t b = Vertex(base + p1 * radius, normalAt(p1), colour);
        // The tip has no single normal, so each segment gets its own tip vertex, facing the middle
        // of that segment.
        const std::uint32_t c = Vertex(tip, normalAt(mid), colour);
        Triangle(a, b, c, {});
        // Only `caps.base` is read here; `caps.top` has no effect on a cone.
        if (!caps.base) continue;
        const glm::vec3 down{0.0f, -side, 0.0f};
        const std::uint32_t hub = Vertex(base, down, colour);
        const std::uint32_t e = Vertex(base + p0 * radius, down, colour);
        const std::uint32_t f = Vertex(base + p1 * radius, down, colour);
        Triangle(hub, e, f, down);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Grid(const glm::vec3& center, const glm::vec2& size, int columns, int rows,
                               const GroundColour& colour) {
    columns = std::max(1, columns);
    rows = std::max(1, rows);
    const auto first = static_cast<std::uint32_t>(mesh_.positions.size());
    // `size` is two-dimensional: its y is the extent along z.
    const glm::vec3 corner = center - glm::vec3(size.x * 0.5f, 0.0f, size.y * 0.5f);
    for (int r = 0; r <= rows; ++r) {
        for (int c = 0; c <= columns; ++c) {
            const glm::vec3 at =
                corner + glm::vec3(size.x * static_cast<float>(c) / static_cast<float>(columns), 0.0f,
                                   size.y * static_cast<float>(r) / static_cast<float>(rows));
            Vertex(at, {0.0f, 1.0f, 0.0f}, colour(at));
        }
    }
    const auto row = static_cast<std::uint32_t>(columns + 1);
    for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rows); ++r) {
        for (std::uint32_t c = 0; c < static_cast<std::uint32_t>(columns); ++c) {
            const std::uint32_t a = first + r * row + c;
            // In this order the cross product points down, so Triangle swaps two corners to match
            // the upward direction passed in.
            Triangle(a, a + 1, a + row + 1, {0.0f, 1.0f, 0.0f});
            Triangle(a, a + row + 1, a + row, {0.0f, 1.0f, 0.0f});
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::Torus(const glm::vec3& center, float ringRadius, float tubeRadius,
                                const glm::vec4& colour, int segments, int sides) {
    segments = std::max(3, segments);
    sides = std::max(3, sides);
    const auto first = static_cast<std::uint32_t>(mesh_.positions.size());
    for (int s = 0; s <= segments; ++s) {
        const glm::vec3 around = OnCircle(Turn(s, segments));
        for (int t = 0; t <= sides; ++t) {
            const float angle = Turn(t, sides);
            // Unit length already, since `around` is horizontal and cos² + sin² is 1. Angle 0 is
            // the outer side of the tube, a quarter turn its top.
            const glm::vec3 normal = around * std::cos(angle) + glm::vec3(0.0f, std::sin(angle), 0.0f);
            Vertex(center + around * ringRadius + normal * tubeRadius, normal, colour);
        }
    }
    // Vertices run around the tube first, then along the ring, with the seam repeated in both
    // directions; a + row is the same tube position one segment further.
    const auto row = static_cast<std::uint32_t>(sides + 1);
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
        for (std::uint32_t t = 0; t < static_cast<std::uint32_t>(sides); ++t) {
            const std::uint32_t a = first + s * row + t;
            Triangle(a, a + 1, a + row, {});
            Triangle(a + 1, a + row + 1, a + row, {});
        }
    }
    return *this;
}

std::shared_ptr<const Mesh> MeshBuilder::Build() {
    auto mesh = std::make_shared<Mesh>(std::move(mesh_));
    // The lists grew by doubling; a mesh lives as long as its scene, so it keeps only what it uses.
    mesh->positions.shrink_to_fit();
    mesh->normals.shrink_to_fit();
    mesh->colors.shrink_to_fit();
    mesh->indices.shrink_to_fit();
    // Gives the moved-from lists a definite empty state and restores the name, so the builder can
    // start another mesh. The current placement is kept and applies to that mesh too.
    mesh_ = Mesh{};
    mesh_.name = mesh->name;
    return mesh;
}

std::uint32_t MeshBuilder::Vertex(const glm::vec3& position, const glm::vec3& normal,
                                  const glm::vec4& colour) {
    mesh_.positions.push_back(glm::vec3(placement_ * glm::vec4(position, 1.0f)));
    // Stretching changes a normal's length, so it is scaled back to 1; one that comes out with no
    // length falls back to straight up.
    const glm::vec3 placed = normalPlacement_ * normal;
    const float length = glm::length(placed);
    mesh_.normals.push_back(length > 0.0f ? placed / length : glm::vec3(0.0f, 1.0f, 0.0f));
    mesh_.colors.push_back(colour);
    return static_cast<std::uint32_t>(mesh_.positions.size() - 1);
}

void MeshBuilder::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, const glm::vec3& outward) {
    const auto& p = mesh_.positions;
    // Without a face direction the vertices' own normals say which side is out.
    const glm::vec3 out = outward == glm::vec3(0.0f) ? mesh_.normals[a] + mesh_.normals[b] + mesh_.normals[c]
                                                     : normalPlacement_ * outward;
    // Swapping two corners reverses the winding. This also covers mirroring placements, such as a
    // scale of -1 on x, which turn every triangle inside out.
    if (glm::dot(glm::cross(p[b] - p[a], p[c] - p[a]), out) < 0.0f) std::swap(b, c);
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

void MeshBuilder::Quad(const glm::vec3& corner, const glm::vec3& edgeU, const glm::vec3& edgeV,
                       const glm::vec3& normal, const glm::vec4& colour) {
    const std::uint32_t a = Vertex(corner, normal, colour);
    const std::uint32_t b = Vertex(corner + edgeU, normal, colour);
    const std::uint32_t c = Vertex(corner + edgeU + edgeV, normal, colour);
    const std::uint32_t d = Vertex(corner + edgeV, normal, colour);
    // Both triangles share the diagonal from a to c, so four vertices serve six indices.
    Triangle(a, b, c, normal);
    Triangle(a, c, d, normal);
}

}  // namespace glumo::game::content
