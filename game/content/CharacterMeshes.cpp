/*
 * Makes the meshes and materials of the ball, its hats and skins, the jetpack it wears and its
 * shadow. Most meshes come from a MeshBuilder that takes a placement where one is needed, then
 * coloured solids, and is emptied by Build; the shadow fills its vertex and index lists directly.
 * Shapes carry their colours in their vertices, and the materials decide how those are shown.
 * Nothing is cached: each call makes a new object, so a caller that wants to share one must keep
 * it.
 */
#include "game/content/CharacterMeshes.hpp"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/vec3.hpp>
#include <numbers>

#include "engine/render/SurfaceLook.hpp"
#include "game/content/MeshBuilder.hpp"
#include "game/content/Palette.hpp"

namespace glumo::game::content {

namespace {

// Hats are drawn for a head of this radius and scaled to the one asked for.
constexpr float kDesignRadius = 0.34f;
// Light and dark wedges of the ball, an even number.
constexpr int kBallWedges = 6;

// These constants feed both the meshes and the ItemColours returned for pictures, so a change here
// keeps the two alike.
constexpr glm::vec4 kGold{1.00f, 0.85f, 0.25f, 1.0f};
constexpr glm::vec4 kPetal{1.00f, 0.45f, 0.70f, 1.0f};
constexpr glm::vec4 kPetalCentre{1.00f, 0.90f, 0.20f, 1.0f};
constexpr glm::vec4 kWizard{0.40f, 0.20f, 0.75f, 1.0f};
constexpr glm::vec4 kSantaRed{0.85f, 0.10f, 0.12f, 1.0f};
constexpr glm::vec4 kStraw{0.93f, 0.80f, 0.45f, 1.0f};
constexpr glm::vec4 kCowboy{0.50f, 0.32f, 0.18f, 1.0f};
constexpr glm::vec4 kCowboyBand{0.25f, 0.15f, 0.08f, 1.0f};
constexpr glm::vec4 kBandRed{0.85f, 0.12f, 0.10f, 1.0f};
constexpr glm::vec4 kPumpkin{1.00f, 0.55f, 0.08f, 1.0f};
constexpr glm::vec4 kPumpkinRib{0.85f, 0.40f, 0.04f, 1.0f};
constexpr glm::vec4 kOrangePeel{1.00f, 0.62f, 0.12f, 1.0f};
constexpr glm::vec4 kOrangeDimple{0.96f, 0.56f, 0.10f, 1.0f};
constexpr glm::vec4 kStem{0.30f, 0.45f, 0.15f, 1.0f};
constexpr glm::vec4 kSeam{0.85f, 0.10f, 0.10f, 1.0f};

// The ring's underside is at 0.22 - 0.035 = 0.185, so the halo hovers above the head instead of
// resting on it.
void Halo(MeshBuilder& b) {
    b.Torus({0.0f, 0.22f, 0.0f}, 0.22f, 0.035f, kGold, 24, 8);
}

void Flower(MeshBuilder& b) {
    b.Cylinder({0.0f, 0.0f, 0.0f}, 0.025f, 0.12f, palette::kLeaf, 6);
    const glm::vec3 centre{0.0f, 0.15f, 0.0f};
    // Five flattened petals, 72 degrees apart. Each reaches 0.07 inwards from a distance of 0.09,
    // which leaves a small gap in the middle for the heart below to fill.
    for (int i = 0; i < 5; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / 5.0f;
        const glm::vec3 out{std::cos(angle) * 0.09f, 0.0f, std::sin(angle) * 0.09f};
        b.Sphere(centre + out, glm::vec3(0.07f, 0.035f, 0.07f), kPetal, 4, 8);
    }
    b.Sphere(centre + glm::vec3(0.0f, 0.02f, 0.0f), glm::vec3(0.05f), kPetalCentre, 4, 8);
}

void Wizard(MeshBuilder& b) {
    // The brim spans -0.02 to 0.01, so the cone's base at 0 is hidden inside it.
    b.Cylinder({0.0f, -0.02f, 0.0f}, 0.40f, 0.03f, kWizard, 20);
    b.Cone({0.0f, 0.0f, 0.0f}, 0.26f, 0.62f, kWizard, 16);
    b.Sphere({0.08f, 0.25f, -0.2f}, glm::vec3(0.04f), kGold, 4, 6);
}

void Santa(MeshBuilder& b) {
    // The fur ring covers distances 0.20 to 0.30 from the middle and so wraps the cone's edge at
    // 0.26. The bobble, from 0.41 to 0.55, swallows the tip at 0.46.
    b.Torus({0.0f, 0.02f, 0.0f}, 0.25f, 0.05f, palette::kWhite, 20, 8);
    b.Cone({0.0f, 0.0f, 0.0f}, 0.26f, 0.46f, kSantaRed, 16);
    b.Sphere({0.0f, 0.48f, 0.0f}, glm::vec3(0.07f), palette::kWhite, 6, 8);
}

// The band is 0.005 wider than the crown, so it shows instead of sharing the crown's surface. It
// ends at 0.06, and a crown lower than that would sink inside it.
void BrimmedHat(MeshBuilder& b, const glm::vec4& hat, const glm::vec4& band, float brim, float crown) {
    b.Cylinder({0.0f, -0.02f, 0.0f}, brim, 0.03f, hat, 24);
    b.Cylinder({0.0f, 0.0f, 0.0f}, 0.2f, crown, hat, 16);
    b.Cylinder({0.0f, 0.01f, 0.0f}, 0.205f, 0.05f, band, 16);
}

}  // namespace

std::shared_ptr<const Mesh> BallMesh(float radius) {
    MeshBuilder b("ball");
    // Light and dark wedges meeting at the ends of the axle (x), like a beach ball: the ball
    // rolls about x, so the wedges sweep past the camera. Both shades take the shop's tint. The
    // ball's own material draws the same wedges per pixel, in its colour and a tone of it; these
    // show under any other material.
    b.Place(glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), {0.0f, 0.0f, 1.0f}));
    b.Sphere(
        {0.0f, 0.0f, 0.0f}, glm::vec3(radius),
        [](const glm::vec3& d) {
            // The angle around y, mapped from -pi..pi to 0..1; the placement above lays that axis
            // along x. Direction +z gives 0.75, which times 6 is 4.5: wedge 4, a dark one.
            const float turn =
                (std::atan2(d.z, d.x) + std::numbers::pi_v<float>) / (2.0f * std::numbers::pi_v<float>);
            const int wedge = static_cast<int>(turn * static_cast<float>(kBallWedges));
            // At exactly pi the wedge number is 6, not 5. It is even like wedge 0, which begins at
            // the same place, so the colours agree there; an odd kBallWedges would break this.
            return wedge % 2 == 1 ? palette::kWhite : palette::kBallBand;
        },
        20, kBallWedges * 8);
    return b.Build();
}

std::shared_ptr<Material> BallMaterial() {
    auto material = std::make_shared<Material>("ball", SurfaceLook::kGlossyShader);
    // The pattern makes the material draw the wedges itself. SkinMaterial leaves it unset so that
    // a skin keeps its vertex colours.
    material->SetFloat(SurfaceLook::kPattern, 1.0f);
    material->SetFloat(SurfaceLook::kGloss, 1.0f);
    material->SetFloat(SurfaceLook::kShininess, 48.0f);
    return material;
}

std::shared_ptr<Material> SkinMaterial() {
    auto material = std::make_shared<Material>("skin", SurfaceLook::kGlossyShader);
    material->SetFloat(SurfaceLook::kGloss, 0.5f);
    material->SetFloat(SurfaceLook::kShininess, 32.0f);
    return material;
}

// Repeats the colour choices of HatMesh, so change both together. A hat without a leaf fills that
// field with its main or trim colour.
ItemColours HatColours(HatStyle style) {
    switch (style) {
        case HatStyle::Halo:
            return {kGold, kGold, kGold};
        case HatStyle::Flower:
            return {kPetal, kPetalCentre, palette::kLeaf};
        case HatStyle::Wizard:
            return {kWizard, kGold, kWizard};
        case HatStyle::Santa:
            return {kSantaRed, palette::kWhite, palette::kWhite};
        case HatStyle::Straw:
            return {kStraw, kStraw, kStraw};
        case HatStyle::Cowboy:
            return {kCowboy, kCowboyBand, kCowboy};
        case HatStyle::StrawWithBand:
            return {kStraw, kBandRed, kStraw};
    }
    return {kStraw, kStraw, kStraw};
}

ItemColours SkinColours(SkinStyle style) {
    switch (style) {
        case SkinStyle::Pumpkin:
            return {kPumpkin, kPumpkinRib, kStem};
        case SkinStyle::Orange:
            return {kOrangePeel, kOrangeDimple, palette::kLeaf};
        case SkinStyle::Baseball:
            return {palette::kWhite, kSeam, palette::kWhite};
    }
    return {kPumpkin, kPumpkinRib, kStem};
}

// Scaling is about the origin, so the hat stays seated there. A head of 0.17 halves everything:
// the wizard's brim goes from 0.40 to 0.20. The placement must come before the solids, because it
// affects only those added later. A style outside the enumerators adds no solid.
std::shared_ptr<const Mesh> HatMesh(HatStyle style, float headRadius) {
    MeshBuilder b("hat");
    b.Place(glm::scale(glm::mat4(1.0f), glm::vec3(headRadius / kDesignRadius)));
    switch (style) {
        case HatStyle::Halo:
            Halo(b);
            break;
        case HatStyle::Flower:
            Flower(b);
            break;
        case HatStyle::Wizard:
            Wizard(b);
            break;
        case HatStyle::Santa:
            Santa(b);
            break;
        case HatStyle::Straw:
            // Hat and band share one colour, so the band blends into the crown.
            BrimmedHat(b, kStraw, kStraw, 0.45f, 0.16f);
            break;
        case HatStyle::Cowboy:
            BrimmedHat(b, kCowboy, kCowboyBand, 0.46f, 0.24f);
            break;
        case HatStyle::StrawWithBand:
            BrimmedHat(b, kStraw, kBandRed, 0.42f, 0.17f);
            break;
    }
    return b.Build();
}

// No placement is set here: each dimension is a multiple of the radius instead, so a new part must
// be scaled by it too.
std::shared_ptr<const Mesh> SkinMesh(SkinStyle style, float radius) {
    MeshBuilder b("skin");
    switch (style) {
        case SkinStyle::Pumpkin:
            b.Sphere(
                {0.0f, 0.0f, 0.0f}, glm::vec3(radius * 1.08f, radius * 0.92f, radius * 1.08f),
                [](const glm::vec3& d) {
                    const float around = std::atan2(d.z, d.x);
                    // Eight ribs, each about 11 degrees wide. Colours are taken at the vertices,
                    // and the 32 segments give four columns per rib; a count that is not a
                    // multiple of 8 would make the ribs uneven.
                    return std::cos(around * 8.0f) > 0.7f ? kPumpkinRib : kPumpkin;
                },
                14, 32);
            // The stem starts at 0.85 of the radius, below the pumpkin's top at 0.92, so no gap
            // shows at its foot.
            b.Cylinder({0.0f, radius * 0.85f, 0.0f}, radius * 0.1f, radius * 0.35f, kStem, 8);
            break;
        case SkinStyle::Orange:
            b.Sphere(
                {0.0f, 0.0f, 0.0f}, glm::vec3(radius * 1.04f),
                [](const glm::vec3& d) {
                    // The product passes 0.5 only where all three sines exceed 0.5 in size, which
                    // gives scattered spots. They are colour only; the surface stays smooth.
                    return std::sin(d.x * 40.0f) * std::sin(d.y * 40.0f) * std::sin(d.z * 40.0f) > 0.5f
                               ? kOrangeDimple
                               : kOrangePeel;
                },
                14, 24);
            b.Sphere({radius * 0.12f, radius * 1.04f, 0.0f},
                     glm::vec3(radius * 0.22f, radius * 0.05f, radius * 0.1f), palette::kLeaf, 4, 8);
            break;
        case SkinStyle::Baseball:
            b.Sphere(
                {0.0f, 0.0f, 0.0f}, glm::vec3(radius * 1.03f),
                [](const glm::vec3& d) {
                    // A wavy seam around the ball, like the stitching of a baseball.
                    const float seam = d.y - 0.55f * std::cos(2.0f * std::atan2(d.z, d.x));
                    // The seam swings between heights 0.55 towards x and -0.55 towards z, twice
                    // around. Towards +x, a height of 0.5 is 0.05 off the curve and red, while 0.4
                    // is 0.15 off and white.
                    return std::abs(seam) < 0.07f ? kSeam : palette::kWhite;
                },
                18, 32);
            break;
    }
    return b.Build();
}

std::shared_ptr<const Mesh> WornJetpackMesh(float size) {
    MeshBuilder b("worn jetpack");
    b.Place(glm::scale(glm::mat4(1.0f), glm::vec3(size)));
    b.Box({0.0f, 0.0f, 0.0f}, {0.5f, 0.6f, 0.2f}, palette::kJetpackBody);
    for (const float x : {-0.18f, 0.18f}) {
        // Each tank is partly sunk into the -z side of the body and sticks out 0.05 above and
        // below it. The flame starts at the tank's lower end, and its negative height points it
        // down to -0.6.
        b.Cylinder({x, -0.35f, -0.12f}, 0.11f, 0.7f, palette::kJetpackTank, 12);
        b.Cone({x, -0.35f, -0.12f}, 0.09f, -0.25f, palette::kFlame, 10);
    }
    return b.Build();
}

std::shared_ptr<const Mesh> ShadowMesh(float radius) {
    // A flat disc, darkest in the middle and fading out past the ball's edge: a soft shadow,
    // drawn see-through.
    constexpr int kSegments = 24;
    constexpr float kSoftEdge = 1.4f;  // the fade reaches this far beyond the radius, as a factor
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "shadow";
    // Both rings keep the shadow's own colour and lower only the alpha, 0.45 in the middle, 0.36
    // at the radius, 0 outside, so the fade does not shift in hue.
    const glm::vec4 rim(glm::vec3(palette::kShadow), palette::kShadow.a * 0.8f);
    const glm::vec4 clear(glm::vec3(palette::kShadow), 0.0f);
    mesh->positions.push_back({0.0f, 0.0f, 0.0f});
    mesh->colors.push_back(palette::kShadow);
    // The order of the rings matters: the indices below expect the centre at 0, the inner ring at
    // 1 to 24 and the outer one at 25 to 48. A radius of 0.5 puts the rings at 0.5 and 0.7.
    for (const auto& [scale, colour] : {std::pair{1.0f, rim}, std::pair{kSoftEdge, clear}}) {
        for (int s = 0; s < kSegments; ++s) {
            const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(s) / kSegments;
            const float reach = radius * scale;
            mesh->positions.push_back({std::cos(angle) * reach, 0.0f, std::sin(angle) * reach});
            mesh->colors.push_back(colour);
        }
    }
    // Sized from the positions, so it has to follow the last vertex added.
    mesh->normals.assign(mesh->positions.size(), glm::vec3(0.0f, 1.0f, 0.0f));
    // Wound so that each triangle faces up: cross(b - a, c - a) points along +y.
    for (std::uint32_t s = 0; s < kSegments; ++s) {
        // Wraps the last segment onto the first: for s = 23 the inner pair is 24 and 1, the outer
        // pair 48 and 25. Without it the disc would not close.
        const std::uint32_t next = (s + 1) % kSegments;
        const std::uint32_t inner = 1 + s;
        const std::uint32_t innerNext = 1 + next;
        const std::uint32_t outer = 1 + kSegments + s;
        const std::uint32_t outerNext = 1 + kSegments + next;
        mesh->indices.insert(mesh->indices.end(), {0, innerNext, inner});
        mesh->indices.insert(mesh->indices.end(), {inner, innerNext, outerNext, inner, outerNext, outer});
    }
    return mesh;
}

std::shared_ptr<Material> ShadowMaterial() {
    // The shade and the fade come from the mesh's vertex colours, which is why the main colour
    // stays white.
    auto material = std::make_shared<Material>("shadow", "Unlit");
    material->SetMainColor({1.0f, 1.0f, 1.0f, 0.99f});  // below 1: drawn see-through, after the opaque world
    return material;
}

}  // namespace glumo::game::content
