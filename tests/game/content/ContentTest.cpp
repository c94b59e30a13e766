// The game's own art: every mesh is drawable, faces outwards and fits the measures it was made
// for; every sound is short, quiet and, when it loops, joins up with itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <glm/geometric.hpp>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/render/Mesh.hpp"
#include "game/content/CharacterMeshes.hpp"
#include "game/content/MeshBuilder.hpp"
#include "game/content/PickupMeshes.hpp"
#include "game/content/RoadMeshes.hpp"
#include "game/content/Sounds.hpp"

namespace glumo::game::content {
namespace {

// Starts inside out, so the first point sets both ends. A mesh without points leaves min above
// max.
struct Bounds {
    glm::vec3 min{1e9f};
    glm::vec3 max{-1e9f};
};

Bounds BoundsOf(const Mesh& mesh) {
    Bounds b;
    for (const glm::vec3& p : mesh.positions) {
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    return b;
}

// A mesh the renderer can draw whose every triangle winds the way its normals point.
void ExpectWellFormed(const Mesh& mesh) {
    EXPECT_EQ(mesh.Problem(), "") << mesh.name;
    ASSERT_GT(mesh.triangleCount(), 0u) << mesh.name;
    // These must hold before the loop, which looks up normals with the same indices as positions.
    // A failed ASSERT leaves only this helper, so the caller still goes on to its next mesh.
    ASSERT_EQ(mesh.normals.size(), mesh.vertexCount());
    ASSERT_EQ(mesh.colors.size(), mesh.vertexCount());
    int inward = 0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const glm::vec3& a = mesh.positions[mesh.indices[i]];
        const glm::vec3& b = mesh.positions[mesh.indices[i + 1]];
        const glm::vec3& c = mesh.positions[mesh.indices[i + 2]];
        // The sum of the three corner normals stands for the outward side of the face, which also
        // works where smooth shading gives each corner its own normal.
        const glm::vec3 out = mesh.normals[mesh.indices[i]] + mesh.normals[mesh.indices[i + 1]] +
                              mesh.normals[mesh.indices[i + 2]];
        // The cross product points to the side from which a, b, c run counterclockwise. A negative
        // dot product means that side is the inner one. The small tolerance lets triangles of no
        // area, whose cross product is about zero, pass.
        if (glm::dot(glm::cross(b - a, c - a), out) < -1e-7f) ++inward;
    }
    EXPECT_EQ(inward, 0) << mesh.name << ": triangles wound against their normals";
    for (const glm::vec3& n : mesh.normals) ASSERT_NEAR(glm::length(n), 1.0f, 1e-3f) << mesh.name;
}

TEST(ContentMeshes, EveryMeshIsWellFormed) {
    std::vector<std::shared_ptr<const Mesh>> meshes{
        BallMesh(0.34f),
        WornJetpackMesh(0.6f),
        ShadowMesh(0.3f),
        BarrierMesh({1.3f, 1.0f, 0.4f}),
        WideBarrierMesh({4.6f, 0.8f, 0.5f}),
        RockMesh({1.2f, 1.3f, 1.2f}, 5),
        GemMesh(0.5f),
        GemRowMesh(4, 1.0f, 0.5f),
        SpringMesh({0.9f, 0.5f, 0.9f}),
        JetpackPickupMesh(0.8f),
        CarrotMesh(0.8f),
    };
    for (HatStyle hat : {HatStyle::Halo, HatStyle::Flower, HatStyle::Wizard, HatStyle::Santa, HatStyle::Straw,
                         HatStyle::Cowboy, HatStyle::StrawWithBand}) {
        meshes.push_back(HatMesh(hat, 0.34f));
    }
    for (SkinStyle skin : {SkinStyle::Pumpkin, SkinStyle::Orange, SkinStyle::Baseball}) {
        meshes.push_back(SkinMesh(skin, 0.34f));
    }
    // Both segment numbers are built for each theme, since either argument may change what is put
    // on the road.
    for (int theme = 0; theme < 5; ++theme) {
        for (int segment = 0; segment < 2; ++segment)
            meshes.push_back(RoadSegmentMesh(theme, segment, RoadShape{}));
    }
    for (const auto& mesh : meshes) ExpectWellFormed(*mesh);
}

TEST(ContentMeshes, ObstaclesStandOnTheirOriginWithinTheirSize) {
    const glm::vec3 barrier{1.3f, 1.0f, 0.4f};
    const glm::vec3 wide{4.6f, 0.8f, 0.5f};
    const glm::vec3 rock{1.2f, 1.3f, 1.2f};
    struct Case {
        std::shared_ptr<const Mesh> mesh;
        glm::vec3 size;
    };
    for (const Case& c : {Case{BarrierMesh(barrier), barrier}, Case{WideBarrierMesh(wide), wide},
                          Case{RockMesh(rock, 4), rock}, Case{RockMesh(rock, 8), rock},
                          Case{SpringMesh({0.9f, 0.5f, 0.9f}), {0.9f, 0.5f, 0.9f}}}) {
        const Bounds b = BoundsOf(*c.mesh);
        EXPECT_NEAR(b.min.y, 0.0f, 0.02f) << c.mesh->name << " stands on its origin";
        EXPECT_LE(b.max.y, c.size.y + 1e-3f) << c.mesh->name;
        // The farther reach to either side of the origin must stay within half the size, so a mesh
        // that is narrow enough but off centre fails too. For the barrier, 1.3 wide, the limit is
        // 0.65.
        EXPECT_LE(std::max(-b.min.x, b.max.x), c.size.x * 0.5f + 1e-3f) << c.mesh->name;
        EXPECT_LE(std::max(-b.min.z, b.max.z), c.size.z * 0.5f + 1e-3f) << c.mesh->name;
    }
}

TEST(ContentMeshes, TheRoadFillsItsSegmentWithTheSurfaceOnTop) {
    const RoadShape shape{
        .length = 100.0f, .roadWidth = 4.8f, .roadTop = -0.73f, .laneSpacing = 1.5f, .groundWidth = 40.0f};
    const Bounds b = BoundsOf(*RoadSegmentMesh(0, 0, shape));
    // A segment starts at its origin and runs towards positive z for its full length, so segments
    // set one length apart meet without a gap.
    EXPECT_NEAR(b.min.z, 0.0f, 1e-3f);
    EXPECT_NEAR(b.max.z, shape.length, 1e-3f);
    // Nothing of the road itself sticks up into the ball's way: only the stripes, a hair above.
    for (int theme = 0; theme < 5; ++theme) {
        const auto road = RoadSegmentMesh(theme, 1, shape);
        const Mesh& mesh = *road;
        for (const glm::vec3& p : mesh.positions) {
            // Points less than 2.4 from the middle are over the road and may rise to -0.71 at
            // most. Those at the edge or beyond are left out, as scenery there may stand higher.
            if (std::abs(p.x) < shape.roadWidth * 0.5f) {
                ASSERT_LE(p.y, shape.roadTop + 0.02f) << mesh.name;
            }
        }
    }
}

// A sphere sunk into the ground is made only down to a height, and what is made of it is the
// whole sphere's own first rings, so the part that shows looks the same.
TEST(ContentMeshes, ASphereStoppedAtAHeightIsTheTopOfTheWholeOne) {
    const glm::vec3 centre{1.0f, 2.0f, 3.0f};
    const glm::vec3 radii{3.0f, 2.0f, 1.5f};
    const auto whole = MeshBuilder("whole").Sphere(centre, radii, glm::vec4(1.0f), 6, 10).Build();
    struct Case {
        float lowest;
        bool empty;
    };
    // The whole sphere spans y from 0 to 4. Heights of -100 and 0 therefore cut nothing off, 3.9
    // and 3.99 fall just under the top and must still give some triangles, and 4.5 is above it all
    // and gives none.
    for (const Case& c : {Case{-100.0f, false}, Case{0.0f, false}, Case{2.0f, false}, Case{3.9f, false},
                          Case{3.99f, false}, Case{4.5f, true}}) {
        SCOPED_TRACE(c.lowest);
        const auto cut = MeshBuilder("cut").Sphere(centre, radii, glm::vec4(1.0f), 6, 10, c.lowest).Build();
        if (c.empty) {
            EXPECT_EQ(cut->vertexCount(), 0u);
            continue;
        }
        // The size checks come first because the loops below index the whole sphere with the cut
        // one's counts.
        ASSERT_GT(cut->triangleCount(), 0u);
        ASSERT_LE(cut->vertexCount(), whole->vertexCount());
        ASSERT_LE(cut->indices.size(), whole->indices.size());
        for (std::size_t i = 0; i < cut->vertexCount(); ++i) {
            // Exact equality is meant: the cut sphere has to be the leading part of the whole
            // one's arrays, not merely a similar shape. This relies on the rings being laid down
            // from the top.
            ASSERT_EQ(cut->positions[i], whole->positions[i]);
            ASSERT_EQ(cut->normals[i], whole->normals[i]);
        }
        for (std::size_t i = 0; i < cut->indices.size(); ++i) ASSERT_EQ(cut->indices[i], whole->indices[i]);
        // The cut may go lower than asked but must not stop short, or a gap would show above the
        // given height. For -100 the bound becomes the sphere's own bottom, 0.
        EXPECT_LE(BoundsOf(*cut).min.y, std::max(c.lowest, centre.y - radii.y)) << "reaches down that far";
        EXPECT_EQ(BoundsOf(*cut).max.y, BoundsOf(*whole).max.y);
    }
}

// The far hills stand in the land, their lower parts out of sight under it, and are made only
// down to a little under the land. Every opening that leaves below the ground must then be
// covered by the land or the road: where the land is narrow and does not reach under a hill, the
// hill is whole.
TEST(ContentMeshes, EveryOpeningUnderTheGroundIsCoveredByTheLandOrTheRoad) {
    for (const float groundWidth : {40.0f, 20.0f, 10.0f}) {
        const RoadShape shape{.length = 150.0f,
                              .roadWidth = 4.8f,
                              .roadTop = -0.73f,
                              .laneSpacing = 1.5f,
                              .groundWidth = groundWidth};
        const float groundTop = shape.roadTop - 0.05f;
        // The land reaches groundWidth beyond the road on each side: 2.4 + 40 = 42.4 from the
        // middle for the widest, 12.4 for the narrowest.
        const float landEdge = shape.roadWidth * 0.5f + shape.groundWidth;
        for (int theme = 0; theme < 5; ++theme) {
            const auto road = RoadSegmentMesh(theme, 0, shape);
            const Mesh& mesh = *road;
            SCOPED_TRACE(mesh.name + ", land " + std::to_string(groundWidth) + " wide");
            // Edges by where their ends are, so that faces with their own vertices still meet.
            using Point = std::tuple<long, long, long>;
            // Positions become whole thousandths, so corners that differ by a rounding error
            // usually share one key, and keys can be ordered in the map.
            const auto at = [&](std::uint32_t i) {
                const glm::vec3 p = mesh.positions[i] * 1000.0f;
                return Point{std::lround(p.x), std::lround(p.y), std::lround(p.z)};
            };
            std::map<std::pair<Point, Point>, int> uses;
            for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
                for (std::size_t k = 0; k < 3; ++k) {
                    const Point a = at(mesh.indices[t + k]);
                    const Point b = at(mesh.indices[t + (k + 1) % 3]);
                    // Sorting the two ends makes an edge count as the same one whichever way a
                    // triangle runs along it. Edges whose ends round to one point are skipped,
                    // since they have no length and would look like openings.
                    if (a != b) ++uses[std::minmax(a, b)];
                }
            }
            int outUnderTheLand = 0;
            for (const auto& [edge, count] : uses) {
                // An edge used once has a face on one side only, so it borders an opening. Closed
                // surfaces use each edge at least twice.
                if (count != 1) continue;
                const float ya = static_cast<float>(std::get<1>(edge.first)) / 1000.0f;
                const float yb = static_cast<float>(std::get<1>(edge.second)) / 1000.0f;
                // The ground is at -0.78, so an edge is looked at only when both its ends are
                // below -0.79.
                if (std::max(ya, yb) >= groundTop - 0.01f) continue;  // on or above the ground
                for (const Point& p : {edge.first, edge.second}) {
                    const float x = std::abs(static_cast<float>(std::get<0>(p)) / 1000.0f);
                    ASSERT_LE(x, landEdge) << "an opening out where there is no land";
                    if (x > shape.roadWidth * 0.5f + 0.01f) ++outUnderTheLand;
                }
                // Even the higher end has to be at least 0.2 under the ground, at -0.98 or lower,
                // so the opening stays well hidden.
                ASSERT_LE(std::max(ya, yb), groundTop - 0.2f) << "an opening just under the land";
            }
            // Guards against a test that passes because it found nothing. Narrower land may not
            // reach under the hills, which are then whole, so no count is asked for there.
            if (groundWidth == 40.0f) {
                EXPECT_GT(outUnderTheLand, 0) << "the hills are left open under the land";
            }
        }
    }
}

// What is asked of every sound.
struct SoundCase {
    const char* name;
    std::function<std::shared_ptr<const AudioClip>()> make;
    // Only the first test reads this limit; the tables of the others put 0 here.
    double maxSeconds;
    bool loops;
};

TEST(ContentSounds, EverySoundIsShortQuietAndLoopsCleanly) {
    const SoundCase cases[] = {
        {"click", ClickSound, 0.2, false},       {"jump", JumpSound, 0.5, false},
        {"gem", GemSound, 0.5, false},           {"error", ErrorSound, 0.5, false},
        {"death", DeathSound, 1.0, false},       {"jetpack", JetpackLoop, 2.0, true},
        {"rolling", RollingLoop, 2.0, true},     {"music", RunMusicLoop, 10.0, true},
        {"purchase", PurchaseSound, 1.0, false}, {"menu music", MenuMusicLoop, 12.0, true},
    };
    for (const SoundCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto clip = c.make();
        // Must stop the test when it fails, because front() and back() below need at least one
        // sample.
        ASSERT_GT(clip->sampleCount(), 0u);
        EXPECT_GT(clip->length(), 0.0);
        EXPECT_LE(clip->length(), c.maxSeconds);
        const auto& s = clip->samples();
        int peak = 0;
        for (const std::int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
        // Samples are 16 bit, with full scale at 32767, so the peak must lie between about 1.5%
        // and 79% of it.
        EXPECT_GT(peak, 500) << "audible";
        EXPECT_LT(peak, 26000) << "never at full scale";
        if (c.loops) {
            // The last sample runs on into the first without a jump.
            EXPECT_LT(std::abs(static_cast<int>(s.back()) - static_cast<int>(s.front())), 2500);
        } else {
            // A sound that stops while its wave is far from zero ends in an audible click.
            EXPECT_LT(std::abs(static_cast<int>(s.back())), 200) << "ends in silence";
        }
    }
}

TEST(ContentSounds, EachSoundIsMadeOnceAndSharedByEveryoneWhoAsks) {
    const SoundCase cases[] = {
        {"click", ClickSound, 0, false},   {"jump", JumpSound, 0, false},
        {"gem", GemSound, 0, false},       {"error", ErrorSound, 0, false},
        {"death", DeathSound, 0, false},   {"jetpack", JetpackLoop, 0, true},
        {"rolling", RollingLoop, 0, true}, {"purchase", PurchaseSound, 0, false},
        {"music", RunMusicLoop, 0, true},  {"menu music", MenuMusicLoop, 0, true},
    };
    for (const SoundCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto first = c.make();
        // Compares the pointers, not the samples. Holding the first clip keeps its address from
        // being used again for a new one, which could look equal.
        EXPECT_EQ(c.make(), first) << "the same clip, not a second one";
        EXPECT_GT(first->length(), 0.0) << "its length is known at once, ready or not";
    }
}

// Played at the same volume, no sound is louder than either music, and both musics are alike in
// loudness, so nothing jumps out when the scene changes.
TEST(ContentSounds, NoSoundIsLouderThanTheMusic) {
    const float run = Loudness(*RunMusicLoop());
    const float menu = Loudness(*MenuMusicLoop());
    EXPECT_GT(run, 0.05f);
    // The allowed gap grows with the run music's own loudness: at 0.10 the menu music may lie
    // between 0.065 and 0.135.
    EXPECT_NEAR(menu, run, run * 0.35f);
    const SoundCase effects[] = {
        {"click", ClickSound, 0, false},   {"jump", JumpSound, 0, false},
        {"gem", GemSound, 0, false},       {"error", ErrorSound, 0, false},
        {"death", DeathSound, 0, false},   {"jetpack", JetpackLoop, 0, true},
        {"rolling", RollingLoop, 0, true}, {"purchase", PurchaseSound, 0, false},
    };
    for (const SoundCase& c : effects) {
        const float loudness = Loudness(*c.make());
        EXPECT_GT(loudness, 0.0f) << c.name;
        // Measured against the softer of the two musics, so an effect fits in either scene.
        EXPECT_LE(loudness, std::min(run, menu)) << c.name;
    }
}

TEST(ContentSounds, LoudnessIsTheRmsOfTheLoudestStretch) {
    // At 8000 samples a second each part lasts a quarter of a second. The RMS of the whole clip
    // would be about 0.35, so a result of 0.5 shows that the quiet part is not averaged in.
    const std::vector<std::int16_t> quietThenLoud = [] {
        std::vector<std::int16_t> s(2000, 100);
        s.insert(s.end(), 2000, 16384);  // half scale: an RMS of 0.5
        return s;
    }();
    EXPECT_NEAR(Loudness(AudioClip("step", quietThenLoud, 8000)), 0.5f, 1e-3f);
    // With no samples or no rate there is no stretch to measure, and the answer must be exactly 0
    // rather than NaN from a division by zero.
    EXPECT_EQ(Loudness(AudioClip("empty", {}, 8000)), 0.0f);
    EXPECT_EQ(Loudness(AudioClip("no rate", quietThenLoud, 0)), 0.0f);
}

}  // namespace
}  // namespace glumo::game::content
