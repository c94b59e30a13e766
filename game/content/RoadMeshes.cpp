#include "game/content/RoadMeshes.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "game/content/MeshBuilder.hpp"
#include "game/content/Palette.hpp"

namespace glumo::game::content {

namespace {

using palette::ThemeLook;

constexpr float kSliceLength = 10.0f;  // the road is cut into pieces this long
constexpr float kStripeWidth = 0.08f;
constexpr float kEdgeWidth = 0.2f;
constexpr float kRaised = 0.01f;       // stripes sit just above the road, never inside it
constexpr float kGroundDrop = 0.05f;   // the land lies a little below the road's top
constexpr float kDecorSpacing = 9.0f;  // one decoration every so many units on each side
constexpr float kDecorNear = 4.5f;     // nearest distance of a decoration from the road's middle
constexpr float kDecorFar = 18.0f;
constexpr float kGroundCell = 5.0f;  // the land's colour varies from one grid point to the next
constexpr float kKerbBlock = 2.5f;   // the kerb alternates its two colours in blocks this long
constexpr float kHillsNear = 16.0f;  // the far hills stand this far out from the road's middle ...
constexpr float kHillsFar = 32.0f;   // ... up to here
constexpr float kHillSpacing = 12.0f;
constexpr float kHillReach = 9.0f;  // the longest a hill reaches along the road from its middle
// A hill is kept down to this far under the land, so no gap shows where it meets the ground.
constexpr float kHillBuried = 0.25f;

// A value in [0, 1) that depends only on a point of the ground grid, so the pattern is fixed.
float Hash(float x, float z) {
    const auto ix = static_cast<std::uint32_t>(static_cast<std::int32_t>(std::floor(x * 10.0f)));
    const auto iz = static_cast<std::uint32_t>(static_cast<std::int32_t>(std::floor(z * 10.0f)));
    std::uint32_t h = ix * 374761393u + iz * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFFu) / 65536.0f;
}

// The decoration's own little random sequence: the same segment always looks the same, and the
// game's random draws are never touched.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    float Next(float low, float high) {
        state_ = state_ * 1664525u + 1013904223u;
        const float unit = static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
        return low + (high - low) * unit;
    }

private:
    std::uint32_t state_;
};

// A flat base on the ground is never seen, nor the top of a trunk or stem inside the crown, the
// flower or the cone above it.
void Tree(MeshBuilder& b, const glm::vec3& at, float size, const ThemeLook& look) {
    b.Cylinder(at, 0.25f * size, 1.4f * size, look.decorA, 8, kNoCaps);
    b.Sphere(at + glm::vec3(0.0f, 2.1f * size, 0.0f), glm::vec3(1.1f * size), look.decorB, 6, 10);
}

void Flower(MeshBuilder& b, const glm::vec3& at, const ThemeLook& look) {
    b.Cylinder(at, 0.04f, 0.35f, look.decorB, 5, kNoCaps);
    b.Sphere(at + glm::vec3(0.0f, 0.4f, 0.0f), glm::vec3(0.14f), look.decorC, 4, 6);
}

void SnowPine(MeshBuilder& b, const glm::vec3& at, float size, const ThemeLook& look) {
    b.Cylinder(at, 0.2f * size, 0.6f * size, palette::kRockDark, 6, kNoCaps);
    b.Cone(at + glm::vec3(0.0f, 0.5f * size, 0.0f), 1.2f * size, 2.2f * size, look.decorA, 10);
    b.Cone(at + glm::vec3(0.0f, 1.9f * size, 0.0f), 0.6f * size, 1.1f * size, look.decorB, 10);
}

void Snowman(MeshBuilder& b, const glm::vec3& at, const ThemeLook& look) {
    b.Sphere(at + glm::vec3(0.0f, 0.6f, 0.0f), glm::vec3(0.6f), look.decorB, 6, 10);
    b.Sphere(at + glm::vec3(0.0f, 1.45f, 0.0f), glm::vec3(0.4f), look.decorB, 6, 10);
    b.Sphere(at + glm::vec3(0.0f, 1.45f, -0.45f), glm::vec3(0.06f, 0.06f, 0.16f), look.decorC, 4, 6);
}

void Cactus(MeshBuilder& b, const glm::vec3& at, float size, const ThemeLook& look) {
    // The round top is as wide as the stem and has its rings where the stem's top edge is: its
    // lower half is inside the stem and the stem's top under it.
    const glm::vec3 top = at + glm::vec3(0.0f, 2.4f * size, 0.0f);
    b.Cylinder(at, 0.28f * size, 2.4f * size, look.decorA, 8, kNoCaps);
    b.Sphere(top, glm::vec3(0.28f * size), look.decorA, 4, 8, top.y);
    b.Cylinder(at + glm::vec3(0.5f * size, 0.9f * size, 0.0f), 0.18f * size, 0.9f * size, look.decorA, 8);
    b.Box(at + glm::vec3(0.3f * size, 0.95f * size, 0.0f), glm::vec3(0.45f, 0.25f, 0.3f) * size, look.decorA);
}

void Pyramid(MeshBuilder& b, const glm::vec3& at, float size, const ThemeLook& look) {
    b.Cone(at, 2.2f * size, 2.4f * size, look.decorB, 4, kNoBase);
}

void Spike(MeshBuilder& b, const glm::vec3& at, float size, const ThemeLook& look) {
    b.Cone(at, 0.7f * size, 2.6f * size, look.decorA, 6, kNoBase);
    b.Cone(at + glm::vec3(0.8f * size, 0.0f, 0.4f * size), 0.4f * size, 1.4f * size, look.decorC, 6, kNoBase);
}

// A dark lump of cooled lava with glowing cracks.
void LavaRock(MeshBuilder& b, const glm::vec3& at, float size, const ThemeLook& look) {
    const glm::vec4 crust = look.decorA;
    const glm::vec4 glow = look.decorB;
    const auto cracked = [crust, glow](const glm::vec3& d) {
        return std::abs(std::sin(d.x * 7.0f + d.y * 5.0f) + std::sin(d.z * 6.0f - d.y * 4.0f)) < 0.28f
                   ? glow
                   : crust;
    };
    b.Sphere(at + glm::vec3(0.0f, 0.55f * size, 0.0f), glm::vec3(1.1f, 0.8f, 0.95f) * size, cracked, 8, 14);
    b.Sphere(at + glm::vec3(0.9f * size, 0.3f * size, 0.4f * size), glm::vec3(0.5f, 0.4f, 0.5f) * size,
             cracked, 6, 10);
}

void LavaPool(MeshBuilder& b, const glm::vec3& at, float size, const ThemeLook& look) {
    b.Box(at + glm::vec3(0.0f, 0.02f, 0.0f), glm::vec3(2.4f * size, 0.04f, 1.6f * size), look.decorB,
          kNoBottom);
}

void Cloud(MeshBuilder& b, const glm::vec3& at, float size, const ThemeLook& look) {
    b.Sphere(at + glm::vec3(0.0f, 0.5f * size, 0.0f), glm::vec3(1.0f, 0.7f, 0.9f) * size, look.decorA, 6, 10);
    b.Sphere(at + glm::vec3(0.9f * size, 0.35f * size, 0.2f * size), glm::vec3(0.7f, 0.5f, 0.6f) * size,
             look.decorA, 6, 10);
    b.Sphere(at + glm::vec3(-0.8f * size, 0.3f * size, -0.2f * size), glm::vec3(0.6f, 0.45f, 0.6f) * size,
             look.decorC, 6, 10);
}

void Pillar(MeshBuilder& b, const glm::vec3& at, float size, const ThemeLook& look) {
    // The column's ends are inside the plinth and the capital.
    b.Box(at + glm::vec3(0.0f, 0.1f * size, 0.0f), glm::vec3(1.0f, 0.2f, 1.0f) * size, look.decorB,
          kNoBottom);
    b.Cylinder(at + glm::vec3(0.0f, 0.2f * size, 0.0f), 0.35f * size, 3.0f * size, look.decorB, 12, kNoCaps);
    b.Box(at + glm::vec3(0.0f, 3.3f * size, 0.0f), glm::vec3(1.0f, 0.2f, 1.0f) * size, look.decorB);
}

// A hill, a mountain, a mesa, a crag or a cloud bank far out, whose flanks darken or brighten the
// horizon against the sky and whose top catches the light. Where the land lies under the whole
// hill (`land`: how far out from the road's middle it starts and ends), the hill stops at its
// first ring at or below the height `buried`: the rest is under the land, even where the world
// bends away at the horizon, since the land and the hill bend alike.
void Hill(MeshBuilder& b, int theme, const glm::vec3& at, float size, const ThemeLook& look,
          const glm::vec2& land, float buried) {
    const auto capped = [&look](float from) {
        return [&look, from](const glm::vec3& d) { return d.y > from ? look.hillsTop : look.hills; };
    };
    struct Shape {
        glm::vec3 radii;
        float capFrom;
        int rings;
        int segments;
    };
    Shape shape{};
    switch (theme) {
        case 1:  // a snowy mountain
            shape = {{6.0f, 9.0f, 6.0f}, 0.55f, 6, 10};
            break;
        case 2:  // a flat-topped mesa
            shape = {{8.0f, 5.0f, 6.0f}, 0.8f, 5, 10};
            break;
        case 3:  // a crag glowing at the top
            shape = {{4.0f, 8.0f, 4.0f}, 0.75f, 6, 8};
            break;
        default:  // a rolling hill, or a cloud bank in heaven
            shape = {{9.0f, 4.5f, 7.0f}, 0.7f, 5, 12};
            break;
    }
    const glm::vec3 radii = shape.radii * size;
    const bool overLand = std::abs(at.x) - radii.x >= land.x && std::abs(at.x) + radii.x <= land.y;
    b.Sphere(at, radii, capped(shape.capFrom), shape.rings, shape.segments, overLand ? buried : kWholeSphere);
}

// One decoration of the theme at a spot beside the road; `pick` in [0, 1) chooses among its kinds.
void Decorate(MeshBuilder& b, int theme, const glm::vec3& at, float size, float pick, const ThemeLook& look) {
    switch (theme) {
        case 0:
            if (pick < 0.6f)
                Tree(b, at, size, look);
            else
                Flower(b, at, look);
            break;
        case 1:
            if (pick < 0.75f)
                SnowPine(b, at, size, look);
            else
                Snowman(b, at, look);
            break;
        case 2:
            if (pick < 0.7f)
                Cactus(b, at, size, look);
            else
                Pyramid(b, at, size, look);
            break;
        case 3:
            if (pick < 0.5f)
                LavaRock(b, at, size, look);
            else if (pick < 0.75f)
                Spike(b, at, size, look);
            else
                LavaPool(b, at, size, look);
            break;
        default:
            if (pick < 0.6f)
                Cloud(b, at, size, look);
            else
                Pillar(b, at, size, look);
            break;
    }
}

}  // namespace

std::shared_ptr<const Mesh> RoadSegmentMesh(int theme, int segment, const RoadShape& shape) {
    const int t = std::clamp(theme, 0, static_cast<int>(palette::kThemeLooks.size()) - 1);
    const ThemeLook& look = palette::kThemeLooks[static_cast<std::size_t>(t)];
    MeshBuilder b("road segment " + std::to_string(t) + "." + std::to_string(segment));
    const int slices = std::max(1, static_cast<int>(shape.length / kSliceLength));
    const float midZ = shape.length * 0.5f;

    // The road: a slab whose top is the surface, then stripes between the lanes and at the edges.
    // The slab's bottom is under the land. The stripes and kerbs keep all their sides and
    // bottoms: a side facing the camera is a line of pixels near it, and the world's bend turns
    // a bottom towards a low camera just past the horizon. Only the ends where their pieces meet
    // are left out, inside them.
    constexpr float kSlab = 0.3f;
    b.SlicedBox({0.0f, shape.roadTop - kSlab * 0.5f, midZ}, {shape.roadWidth, kSlab, shape.length}, slices,
                look.road, kNoBottom);
    for (const float x : {-0.5f * shape.laneSpacing, 0.5f * shape.laneSpacing}) {
        b.SlicedBox({x, shape.roadTop + kRaised, midZ}, {kStripeWidth, 0.01f, shape.length}, slices,
                    look.roadStripe);
    }
    for (const float side : {-1.0f, 1.0f}) {
        // The kerb, in blocks of its two colours.
        const float x = side * (shape.roadWidth - kEdgeWidth) * 0.5f;
        const int blocks = std::max(1, static_cast<int>(shape.length / kKerbBlock));
        const float block = shape.length / static_cast<float>(blocks);
        for (int i = 0; i < blocks; ++i) {
            b.Box({x, shape.roadTop + kRaised, block * (static_cast<float>(i) + 0.5f)},
                  {kEdgeWidth, 0.01f, block}, i % 2 == 0 ? look.roadEdge : look.kerbAlt,
                  BoxFaces{.back = i == 0, .front = i == blocks - 1});
        }
        // The land beside the road, in patches of the theme's shade.
        const float groundX = side * (shape.roadWidth + shape.groundWidth) * 0.5f;
        const glm::vec4 base = segment == 0 ? look.ground : look.groundAlt;
        const auto patches = [&](const glm::vec3& p) {
            const float broad = 0.5f + 0.25f * std::sin(p.x * 0.21f + p.z * 0.13f) +
                                0.25f * std::sin(p.z * 0.37f - p.x * 0.11f);
            const float fine = Hash(p.x + side * 1000.0f, p.z + static_cast<float>(segment) * 1000.0f);
            return glm::mix(base, look.groundShade,
                            std::clamp(broad * 0.7f + fine * 0.5f - 0.2f, 0.0f, 1.0f));
        };
        b.Grid({groundX, shape.roadTop - kGroundDrop, midZ}, {shape.groundWidth, shape.length},
               std::max(1, static_cast<int>(shape.groundWidth / kGroundCell)),
               std::max(1, static_cast<int>(shape.length / kGroundCell)), patches);
    }

    // The far hills, half a spacing apart on the two sides.
    const glm::vec2 land{shape.roadWidth * 0.5f, shape.roadWidth * 0.5f + shape.groundWidth};
    const float buried = shape.roadTop - kGroundDrop - kHillBuried;
    Scatter hills(static_cast<std::uint32_t>(t * 2 + segment + 101));
    for (float z = 0.0f; z < shape.length; z += kHillSpacing) {
        for (const float side : {-1.0f, 1.0f}) {
            // Within the segment, so that a segment's mesh ends where the segment does.
            const float along =
                std::clamp(z + (side > 0.0f ? kHillSpacing * 0.5f : 0.0f) + hills.Next(-2.0f, 2.0f),
                           kHillReach, shape.length - kHillReach);
            const float x = side * hills.Next(kHillsNear, kHillsFar);
            Hill(b, t, {x, shape.roadTop - 1.0f, along}, hills.Next(0.7f, 1.2f), look, land, buried);
        }
    }

    Scatter scatter(static_cast<std::uint32_t>(t * 2 + segment + 1));
    const float groundTop = shape.roadTop - kGroundDrop;
    for (float z = kDecorSpacing * 0.5f; z < shape.length; z += kDecorSpacing) {
        for (const float side : {-1.0f, 1.0f}) {
            const float x = side * scatter.Next(kDecorNear + shape.roadWidth * 0.25f, kDecorFar);
            const float along = std::clamp(z + scatter.Next(-3.0f, 3.0f), 1.0f, shape.length - 1.0f);
            const float size = scatter.Next(0.8f, 1.3f);
            Decorate(b, t, {x, groundTop, along}, size, scatter.Next(0.0f, 1.0f), look);
        }
    }
    return b.Build();
}

}  // namespace glumo::game::content
