// The sky's triangles: the whole screen covered once, and cells joined only where no corner's
// colour moves by more than the tolerance.
#include <gtest/gtest.h>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "platform/gles/SkyGrid.hpp"

namespace glumo {
namespace {

constexpr float kTolerance = 0.5f / 255.0f;

// The run's camera: a little above the road, looking ahead and down by `pitch` degrees.
SkyGrid::Look LookAt(float pitch, float rotation, bool fog) {
    const glm::vec3 ahead(0.0f, -std::sin(glm::radians(pitch)), std::cos(glm::radians(pitch)));
    const glm::mat4 view = glm::lookAtLH(glm::vec3(0.0f), ahead, glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::mat4 projection = glm::perspectiveLH_NO(glm::radians(60.0f), 540.0f / 960.0f, 0.3f, 400.0f);
    SkyGrid::Look look;
    look.inverseViewProjection = glm::inverse(projection * view);
    look.top = {0.24f, 0.52f, 0.92f};
    look.horizon = {0.72f, 0.86f, 1.0f};
    look.ground = {0.45f, 0.5f, 0.55f};
    look.fog = {0.8f, 0.7f, 0.6f};
    look.rotation = glm::radians(rotation);
    look.fogOn = fog;
    return look;
}

TEST(SkyGridTest, JoinedCellsCoverTheScreenOnceAndKeepEveryCornersColour) {
    SkyGrid grid;
    const std::vector<glm::vec2>& corners = grid.corners();
    ASSERT_EQ(corners.size(), static_cast<std::size_t>((SkyGrid::kRows + 1) * (SkyGrid::kColumns + 1)));
    struct Case {
        float pitch;
        float rotation;
        bool fog;
    };
    // Level, tilted down as in the run, up at the clouds, turned, with and without haze.
    const Case cases[] = {{0.0f, 0.0f, false},    {12.0f, 0.0f, true},   {12.0f, 137.0f, true},
                          {-25.0f, 40.0f, false}, {35.0f, 300.0f, true}, {80.0f, 0.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "pitch " << c.pitch << ", turned " << c.rotation);
        const SkyGrid::Look look = LookAt(c.pitch, c.rotation, c.fog);
        // One grid for every case, as the renderer keeps one: a frame's answer owes nothing to the last.
        const std::vector<std::uint16_t>& triangles = grid.Triangles(look, kTolerance);
        ASSERT_EQ(triangles.size() % 6, 0u);
        // Each quad's two triangles share its lower-left and upper-right corners; rebuild its box.
        std::vector<int> covered(SkyGrid::kRows * SkyGrid::kColumns, 0);
        float area = 0.0f;
        for (std::size_t i = 0; i < triangles.size(); i += 6) {
            const glm::vec2 low = corners[triangles[i]];
            const glm::vec2 high = corners[triangles[i + 2]];
            ASSERT_LT(low.x, high.x);
            ASSERT_LT(low.y, high.y);
            area += (high.x - low.x) * (high.y - low.y);
            const int first = triangles[i] % (SkyGrid::kColumns + 1);
            const int last = triangles[i + 2] % (SkyGrid::kColumns + 1);
            const int row = triangles[i] / (SkyGrid::kColumns + 1);
            ASSERT_EQ(triangles[i + 2] / (SkyGrid::kColumns + 1), row + 1);  // one row high
            for (int column = first; column < last; ++column) {
                ++covered[static_cast<std::size_t>(row * SkyGrid::kColumns + column)];
                // The line the join draws along the cell's bottom and top edges, against the corner's own
                // colour.
                for (int edge = row; edge <= row + 1; ++edge) {
                    const float t = static_cast<float>(column - first) / static_cast<float>(last - first);
                    const auto at = [&](int col) {
                        return SkyGrid::Colour(
                            look, corners[static_cast<std::size_t>(edge * (SkyGrid::kColumns + 1) + col)]);
                    };
                    const glm::vec3 off = glm::abs(glm::mix(at(first), at(last), t) - at(column));
                    EXPECT_LE(std::max({off.r, off.g, off.b}), kTolerance)
                        << "row " << edge << ", column " << column;
                }
            }
        }
        EXPECT_NEAR(area, 4.0f, 1e-4f);  // the screen is 2 by 2 in device coordinates
        for (std::size_t cell = 0; cell < covered.size(); ++cell)
            ASSERT_EQ(covered[cell], 1) << "cell " << cell;
        // A sky with no detail along a row is drawn in far fewer triangles than the grid has.
        EXPECT_LT(triangles.size() / 3, static_cast<std::size_t>(SkyGrid::kRows * SkyGrid::kColumns * 2));
    }
}

// Quads whose cells the world cannot have drawn over come first (drawn without a depth test): none
// of them holds a cell that a box met, and the screen is still covered once.
TEST(SkyGridTest, QuadsNoBoxReachedComeFirst) {
    SkyGrid grid;
    const SkyGrid::Look look = LookAt(12.0f, 0.0f, true);
    // Until boxes are marked, the world may be anywhere.
    EXPECT_EQ(grid.openIndices(), 0u);
    grid.Triangles(look, kTolerance);
    EXPECT_EQ(grid.openIndices(), 0u);

    grid.ClearReached();
    grid.Reach({-0.2f, -1.0f}, {0.3f, -0.1f});  // the ground ahead
    grid.Reach({0.9f, 0.95f}, {2.0f, 3.0f});    // reaching off the screen's corner
    const auto met = [](int row, int column) {
        const glm::vec2 low(-1.0f + 2.0f * static_cast<float>(column) / SkyGrid::kColumns,
                            -1.0f + 2.0f * static_cast<float>(row) / SkyGrid::kRows);
        const glm::vec2 high = low + glm::vec2(2.0f / SkyGrid::kColumns, 2.0f / SkyGrid::kRows);
        const auto meets = [&](glm::vec2 min, glm::vec2 max) {
            return low.x <= max.x && min.x <= high.x && low.y <= max.y && min.y <= high.y;
        };
        return meets({-0.2f, -1.0f}, {0.3f, -0.1f}) || meets({0.9f, 0.95f}, {2.0f, 3.0f});
    };
    const std::vector<std::uint16_t> triangles = grid.Triangles(look, kTolerance);
    const std::size_t open = grid.openIndices();
    ASSERT_GT(open, 0u);
    ASSERT_LT(open, triangles.size());
    ASSERT_EQ(open % 6, 0u);
    std::vector<int> covered(SkyGrid::kRows * SkyGrid::kColumns, 0);
    for (std::size_t i = 0; i < triangles.size(); i += 6) {
        const int row = triangles[i] / (SkyGrid::kColumns + 1);
        const int first = triangles[i] % (SkyGrid::kColumns + 1);
        const int last = triangles[i + 2] % (SkyGrid::kColumns + 1);
        bool anyMet = false;
        for (int column = first; column < last; ++column) {
            ++covered[static_cast<std::size_t>(row * SkyGrid::kColumns + column)];
            anyMet = anyMet || met(row, column);
        }
        EXPECT_EQ(anyMet, i >= open) << "row " << row << ", columns " << first << " to " << last;
    }
    for (std::size_t cell = 0; cell < covered.size(); ++cell) ASSERT_EQ(covered[cell], 1) << "cell " << cell;
    // The same sky with nothing reached: as many quads, all of them open.
    grid.ClearReached();
    EXPECT_EQ(grid.Triangles(look, kTolerance).size(), triangles.size());
    EXPECT_EQ(grid.openIndices(), triangles.size());
}

}  // namespace
}  // namespace glumo
