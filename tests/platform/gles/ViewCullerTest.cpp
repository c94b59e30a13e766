// Which meshes a frame sends to the GPU: bounds against the view, the bend and the fog's end.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <limits>

#include "platform/gles/ViewCuller.hpp"

namespace glumo {
namespace {

// A camera at the origin looking along +z, as the run's camera does, 60 degrees high, 1:1.
glm::mat4 ViewProjection() {
    const glm::mat4 view =
        glm::lookAtLH(glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, 1.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    return glm::perspectiveLH_NO(glm::radians(60.0f), 1.0f, 0.3f, 400.0f) * view;
}

// A unit cube's bounds placed at `at`.
ViewCuller::Sphere Cube(const ViewCuller& culler, glm::vec3 at) {
    return culler.Bounds(glm::vec3(-0.5f), glm::vec3(0.5f), glm::translate(glm::mat4(1.0f), at));
}

TEST(ViewCullerTest, BoundsInsideTheViewAndBeforeTheFogsEndAreDrawn) {
    const ViewCuller culler(ViewProjection(), glm::vec3(0.0f), ViewCuller::Bend{}, 150.0f);
    struct Case {
        glm::vec3 at;
        bool visible;
    };
    const Case cases[] = {
        {{0.0f, 0.0f, 10.0f}, true},   {{0.0f, 0.0f, -10.0f}, false},  // behind the camera
        {{30.0f, 0.0f, 10.0f}, false},                                 // far off to the right
        {{0.0f, 30.0f, 10.0f}, false},                                 // high above the view
        {{6.0f, 0.0f, 10.0f}, true},                                   // at the edge: part of it shows
        {{0.0f, 0.0f, 140.0f}, true},                                  // in the fog, not past its end
        {{0.0f, 0.0f, 160.0f}, false},  // past the fog's end: nothing but fog colour
        {{0.0f, 0.0f, 399.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.at.x << ", " << c.at.y << ", " << c.at.z);
        EXPECT_EQ(culler.Visible(Cube(culler, c.at)), c.visible);
    }
    const ViewCuller noFogEnd(ViewProjection(), glm::vec3(0.0f), ViewCuller::Bend{}, std::nullopt);
    EXPECT_TRUE(noFogEnd.Visible(Cube(noFogEnd, {0.0f, 0.0f, 300.0f})));
}

TEST(ViewCullerTest, TheBendBringsDownWhatLiesAboveTheFlatView) {
    ViewCuller::Bend bend;
    bend.on = true;
    bend.curvature = 0.004f;
    bend.flatMargin = 8.0f;
    // 100 ahead the world falls 0.004 x 92^2, about 34 units: a cube 70 up, above the flat view's top
    // edge there (about 58 up), falls into the view.
    const ViewCuller bent(ViewProjection(), glm::vec3(0.0f), bend, std::nullopt);
    const ViewCuller flat(ViewProjection(), glm::vec3(0.0f), ViewCuller::Bend{}, std::nullopt);
    EXPECT_NEAR(bent.Fall(100.0f), 0.004f * 92.0f * 92.0f, 1e-3f);
    EXPECT_FALSE(flat.Visible(Cube(flat, {0.0f, 70.0f, 100.0f})));
    EXPECT_TRUE(bent.Visible(Cube(bent, {0.0f, 70.0f, 100.0f})));
    // And what the bend drops below the view is left out.
    EXPECT_TRUE(flat.Visible(Cube(flat, {0.0f, -40.0f, 100.0f})));
    EXPECT_FALSE(bent.Visible(Cube(bent, {0.0f, -40.0f, 100.0f})));
    // Within the flat margin nothing moves.
    EXPECT_EQ(Cube(bent, {0.0f, 0.0f, 5.0f}).center.y, 0.0f);
}

TEST(ViewCullerTest, ALongMeshIsKeptWhileAnyOfItShows) {
    // A road segment 100 long that starts 60 behind the camera still passes under it.
    const ViewCuller culler(ViewProjection(), glm::vec3(0.0f, 3.0f, 0.0f), ViewCuller::Bend{}, 150.0f);
    const auto road = [&](float startZ) {
        return culler.Bounds(glm::vec3(-2.4f, -0.2f, 0.0f), glm::vec3(2.4f, 0.0f, 100.0f),
                             glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, 0.0f, startZ)));
    };
    EXPECT_TRUE(culler.Visible(road(-60.0f)));
    EXPECT_FALSE(culler.Visible(road(-130.0f)));
    // Non-finite placements are drawn rather than guessed about.
    EXPECT_TRUE(culler.Visible(ViewCuller::Sphere{glm::vec3(NAN), 1.0f}));
}

// The sky is drawn without a depth test outside these boxes, so a box must hold every point of its
// sphere's picture; a sphere that reaches behind the eye may show anywhere.
TEST(ViewCullerTest, ASpheresScreenBoxHoldsItsPicture) {
    const glm::mat4 viewProjection = ViewProjection();
    const ViewCuller culler(viewProjection, glm::vec3(0.0f), ViewCuller::Bend{}, std::nullopt);
    const ViewCuller::Sphere spheres[] = {
        {{0.0f, 0.0f, 10.0f}, 1.0f}, {{4.0f, -3.0f, 6.0f}, 2.5f}, {{-20.0f, 5.0f, 30.0f}, 4.0f},
        {{0.0f, -2.0f, 1.0f}, 0.6f}, {{0.0f, 0.0f, 0.5f}, 1.0f},  {{0.0f, 0.0f, -5.0f}, 1.0f},
    };
    for (const ViewCuller::Sphere& sphere : spheres) {
        SCOPED_TRACE(::testing::Message() << sphere.center.z << " ahead, radius " << sphere.radius);
        const ViewCuller::ScreenBox box = culler.OnScreen(sphere);
        // Points over the sphere's surface, every 15 degrees each way.
        for (int a = 0; a < 24; ++a) {
            for (int b = -6; b <= 6; ++b) {
                const float azimuth = glm::radians(15.0f * static_cast<float>(a));
                const float elevation = glm::radians(15.0f * static_cast<float>(b));
                const glm::vec3 point =
                    sphere.center + sphere.radius * glm::vec3(std::cos(elevation) * std::cos(azimuth),
                                                              std::sin(elevation),
                                                              std::cos(elevation) * std::sin(azimuth));
                const glm::vec4 clip = viewProjection * glm::vec4(point, 1.0f);
                if (clip.w <= 0.0f) continue;  // behind the eye: clipped away
                const glm::vec2 at = glm::vec2(clip) / clip.w;
                if (std::abs(at.x) > 1.0f || std::abs(at.y) > 1.0f) continue;  // off the screen
                EXPECT_TRUE(at.x >= box.min.x && at.x <= box.max.x && at.y >= box.min.y && at.y <= box.max.y)
                    << "a point at " << at.x << ", " << at.y;
            }
        }
    }
    // Ahead and small: a small box round the middle. Reaching behind the eye, or not a number:
    // the whole screen.
    const ViewCuller::ScreenBox ahead = culler.OnScreen({{0.0f, 0.0f, 10.0f}, 1.0f});
    EXPECT_GT(ahead.min.x, -0.3f);
    EXPECT_LT(ahead.max.x, 0.3f);
    for (const ViewCuller::Sphere& everywhere :
         {ViewCuller::Sphere{{0.0f, 0.0f, 0.5f}, 1.0f},
          ViewCuller::Sphere{{0.0f, std::numeric_limits<float>::quiet_NaN(), 5.0f}, 1.0f}}) {
        const ViewCuller::ScreenBox box = culler.OnScreen(everywhere);
        EXPECT_LE(box.min.x, -1.0f);
        EXPECT_LE(box.min.y, -1.0f);
        EXPECT_GE(box.max.x, 1.0f);
        EXPECT_GE(box.max.y, 1.0f);
    }
}

}  // namespace
}  // namespace glumo
