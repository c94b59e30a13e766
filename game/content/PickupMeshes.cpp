/*
 * Builds the meshes of obstacles and pickups from simple solids, and makes the materials they are
 * drawn with. Each mesh function fills a MeshBuilder of its own and returns what Build gives, so
 * no state passes between calls. Most measures are fractions of the requested size, so a shape
 * keeps its proportions when it is scaled. Materials are made apart from meshes, and shadow values
 * are set on a material afterwards.
 */
#include "game/content/PickupMeshes.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/SurfaceLook.hpp"
#include "game/content/MeshBuilder.hpp"
#include "game/content/Palette.hpp"

namespace glumo::game::content {

namespace {

// A cut stone: a six-sided crown over a deeper point.
void Gem(MeshBuilder& b, const glm::vec3& centre, float size) {
    // Both cones share their base at `centre`, and the negative height turns the lower one point
    // down. Together they are `size` high: for size 1 the crown rises 0.35 and the point goes down
    // 0.65.
    const float crown = size * 0.35f;
    b.Cone(centre, size * 0.4f, crown, palette::kGemLight, 6);
    b.Cone(centre, size * 0.4f, -(size - crown), palette::kGem, 6);
}

}  // namespace

std::shared_ptr<const Mesh> BarrierMesh(const glm::vec3& size) {
    MeshBuilder b("barrier");
    // A tenth of the width, but at most 0.12: width 1 gives 0.1, width 2 gives 0.12.
    const float post = std::min(0.12f, size.x * 0.1f);
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * (size.x * 0.5f - post * 0.5f);
        b.Box({x, size.y * 0.5f, 0.0f}, {post, size.y, size.z * 0.6f}, palette::kBarrierPost);
    }
    // Two planks, each striped red and white.
    constexpr int kStripes = 5;
    const float plank = size.y * 0.28f;
    const float stripe = size.x / kStripes;
    // For height 1 the planks cover 0.31 to 0.59 and 0.68 to 0.96, with a gap between them.
    for (const float y : {size.y * 0.45f, size.y * 0.82f}) {
        for (int i = 0; i < kStripes; ++i) {
            const float x = -size.x * 0.5f + stripe * (static_cast<float>(i) + 0.5f);
            b.Box({x, y, 0.0f}, {stripe, plank, size.z},
                  i % 2 == 0 ? palette::kBarrierRed : palette::kBarrierWhite);
        }
    }
    return b.Build();
}

std::shared_ptr<const Mesh> WideBarrierMesh(const glm::vec3& size) {
    MeshBuilder b("wide barrier");
    constexpr int kStripes = 9;
    const float stripe = size.x / kStripes;
    const float foot = size.y * 0.25f;
    b.Box({0.0f, foot * 0.5f, 0.0f}, {size.x, foot, size.z}, palette::kWideBarrierDark);
    for (int i = 0; i < kStripes; ++i) {
        const float x = -size.x * 0.5f + stripe * (static_cast<float>(i) + 0.5f);
        b.Box({x, foot + (size.y - foot) * 0.5f, 0.0f}, {stripe, size.y - foot, size.z * 0.8f},
              i % 2 == 0 ? palette::kWideBarrierYellow : palette::kWideBarrierDark);
    }
    return b.Build();
}

std::shared_ptr<const Mesh> RockMesh(const glm::vec3& size, int variant) {
    MeshBuilder b("rock");
    // A phase for both the colour pattern and the lumps' places, so equal variants give equal
    // rocks.
    const float v = static_cast<float>(variant);
    const auto mottled = [v](const glm::vec3& d) {
        return std::sin(d.x * 9.0f + v) * std::cos(d.z * 7.0f - v) > 0.3f ? palette::kRockDark
                                                                          : palette::kRock;
    };
    // A main lump and two smaller ones, all within the rock's box.
    b.Sphere({0.0f, size.y * 0.5f, 0.0f}, size * 0.5f, mottled, 8, 12);
    // Stays within 0.15 either way, and half of it moves both small lumps the same way along z.
    // Each has its centre as high as its vertical radius, so it touches y = 0.
    const float shift = std::sin(v * 1.7f) * 0.15f;
    b.Sphere({size.x * 0.18f, size.y * 0.3f, size.z * (0.15f + shift * 0.5f)}, size * 0.3f, mottled, 6, 10);
    b.Sphere({-size.x * 0.2f, size.y * 0.25f, -size.z * (0.1f - shift * 0.5f)},
             size * glm::vec3(0.28f, 0.25f, 0.3f), mottled, 6, 10);
    return b.Build();
}

std::shared_ptr<const Mesh> GemMesh(float size) {
    MeshBuilder b("gem");
    // Raised because the point is longer than the crown: at size 1 the stone spans -0.5 to 0.5.
    Gem(b, {0.0f, size * 0.15f, 0.0f}, size);
    return b.Build();
}

std::shared_ptr<const Mesh> GemRowMesh(int count, float spacing, float size) {
    MeshBuilder b("gem row");
    // A count of zero or less still gives one gem, at the origin. Three gems 2 apart stand at -2,
    // 0 and 2.
    const int n = std::max(1, count);
    const float first = -spacing * static_cast<float>(n - 1) * 0.5f;
    for (int i = 0; i < n; ++i) Gem(b, {0.0f, size * 0.15f, first + spacing * static_cast<float>(i)}, size);
    return b.Build();
}

std::shared_ptr<const Mesh> SpringMesh(const glm::vec3& size) {
    MeshBuilder b("spring");
    const float plate = size.y * 0.12f;
    const float radius = std::min(size.x, size.z) * 0.5f;
    b.Cylinder({0.0f, 0.0f, 0.0f}, radius, plate, palette::kSpringPlate, 20);
    constexpr int kTurns = 4;
    const float coil = size.y - 2.0f * plate;
    for (int i = 0; i < kTurns; ++i) {
        // The coil is four separate rings. For height 1 they are 0.19 apart and 0.152 thick, so
        // they touch neither each other nor the plates.
        const float y = plate + coil * (static_cast<float>(i) + 0.5f) / kTurns;
        b.Torus({0.0f, y, 0.0f}, radius * 0.6f, coil / (kTurns * 2.5f), palette::kSpringMetal, 16, 6);
    }
    b.Cylinder({0.0f, size.y - plate, 0.0f}, radius * 0.9f, plate, palette::kSpringPlate, 20);
    return b.Build();
}

std::shared_ptr<const Mesh> JetpackPickupMesh(float size) {
    // The worn jetpack, a little tilted so it reads as something lying there to take.
    MeshBuilder b("jetpack pickup");
    // Set before the shapes, whose measures are for a jetpack of size 1.
    b.Place(
        glm::rotate(glm::scale(glm::mat4(1.0f), glm::vec3(size)), glm::radians(-15.0f), {1.0f, 0.0f, 0.0f}));
    b.Box({0.0f, 0.0f, 0.0f}, {0.5f, 0.6f, 0.2f}, palette::kJetpackBody);
    for (const float x : {-0.18f, 0.18f}) {
        b.Cylinder({x, -0.35f, -0.12f}, 0.11f, 0.7f, palette::kJetpackTank, 12);
        b.Cone({x, 0.35f, -0.12f}, 0.11f, 0.12f, palette::kJetpackTank, 12);
    }
    return b.Build();
}

std::shared_ptr<Material> GemMaterial() {
    // A new material for each call, so CastShadow on one leaves the others unchanged.
    auto material = std::make_shared<Material>("gem", SurfaceLook::kGlossyShader);
    material->SetFloat(SurfaceLook::kGloss, 1.2f);
    material->SetFloat(SurfaceLook::kShininess, 16.0f);
    return material;
}

std::shared_ptr<Material> PickupMaterial() {
    return std::make_shared<Material>("pickup");
}

void CastShadow(Material& material, float halfWidth, float halfLength, float groundY) {
    material.SetFloat(SurfaceLook::kShadowRadius, halfWidth);
    material.SetFloat(SurfaceLook::kShadowLength, halfLength);
    material.SetFloat(SurfaceLook::kShadowGround, groundY);
}

std::shared_ptr<const Mesh> CarrotMesh(float size) {
    MeshBuilder b("carrot");
    b.Cone({0.0f, size * 0.25f, 0.0f}, size * 0.18f, -size * 0.75f, palette::kCarrot, 12);
    for (int i = 0; i < 3; ++i) {
        const float angle = static_cast<float>(i) * 2.1f;
        // The leaf is tilted first, by about 20 degrees, and then turned round the upright axis.
        // Steps of 2.1 radians spread three leaves almost evenly, since a full turn is about 6.28.
        b.Place(glm::rotate(glm::mat4(1.0f), angle, {0.0f, 1.0f, 0.0f}) *
                glm::rotate(glm::mat4(1.0f), 0.35f, {0.0f, 0.0f, 1.0f}));
        b.Cone({0.0f, size * 0.25f, 0.0f}, size * 0.05f, size * 0.35f, palette::kLeaf, 6);
    }
    return b.Build();
}

}  // namespace glumo::game::content
