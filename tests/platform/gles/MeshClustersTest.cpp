// Big meshes split into clusters by halving their longest side: every triangle kept once, in its
// cluster's box, in the mesh's own order within a cluster; short meshes left whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <glm/vector_relational.hpp>
#include <vector>

#include "platform/gles/MeshClusters.hpp"

namespace glumo {
namespace {

// `count` separate triangles strung out along y, each a little tilted so every axis has extent.
struct Strip {
    std::vector<glm::vec3> positions;
    std::vector<std::uint32_t> indices;
};

Strip StripOf(std::size_t count) {
    Strip strip;
    for (std::size_t t = 0; t < count; ++t) {
        const float y = static_cast<float>((t * 37) % count);  // not in order along the axis
        const auto first = static_cast<std::uint32_t>(strip.positions.size());
        strip.positions.insert(strip.positions.end(),
                               {{0.0f, y, 0.0f}, {1.0f, y + 0.5f, 0.2f}, {0.0f, y + 1.0f, 0.1f}});
        // Triangles named by their first corner, so their order can be followed.
        strip.indices.insert(strip.indices.end(), {first, first + 1, first + 2});
    }
    return strip;
}

TEST(MeshClustersTest, BigMeshesAreHalvedIntoClustersThatKeepEveryTriangleOnce) {
    const struct {
        std::size_t triangles;
        std::size_t clusters;
    } cases[] = {
        {0, 0},
        {1, 1},
        {MeshClusters::kLeastTrianglesToSplit - 1, 1},
        // Evenly spread, so each halving halves the count, until none holds more than the most.
        {2048, 2048 / MeshClusters::kMostTrianglesPerCluster},
        {100000, 512},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.triangles);
        const Strip strip = StripOf(c.triangles);
        const MeshClusters split(strip.positions, strip.indices);
        ASSERT_EQ(split.clusters().size(), c.clusters);
        ASSERT_EQ(split.indices().size(), strip.indices.size());
        std::vector<int> seen(c.triangles, 0);
        std::size_t next = 0;
        float lastLow = -1.0f;
        for (const MeshClusters::Cluster& cluster : split.clusters()) {
            EXPECT_EQ(cluster.firstIndex, next) << "clusters follow one another";
            EXPECT_GT(cluster.indexCount, 0u);
            if (c.clusters > 1) {
                EXPECT_LE(cluster.indexCount / 3, MeshClusters::kMostTrianglesPerCluster);
            }
            EXPECT_GE(cluster.boundsMin.y, lastLow) << "from the low end of the longest side";
            lastLow = cluster.boundsMin.y;
            std::uint32_t previous = 0;
            for (std::size_t i = cluster.firstIndex; i < cluster.firstIndex + cluster.indexCount; i += 3) {
                const std::uint32_t first = split.indices()[i];
                ASSERT_EQ(first % 3, 0u);
                EXPECT_EQ(split.indices()[i + 1], first + 1);
                EXPECT_EQ(split.indices()[i + 2], first + 2);
                if (i > cluster.firstIndex) {
                    EXPECT_GT(first, previous) << "the mesh's own order within a cluster";
                }
                previous = first;
                ++seen[first / 3];
                for (std::size_t k = 0; k < 3; ++k) {
                    const glm::vec3& p = strip.positions[first + k];
                    EXPECT_TRUE(glm::all(glm::greaterThanEqual(p, cluster.boundsMin)) &&
                                glm::all(glm::lessThanEqual(p, cluster.boundsMax)))
                        << "a corner outside its cluster's box";
                }
            }
            next += cluster.indexCount;
        }
        EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](int n) { return n == 1; }))
            << "every triangle once";
    }
}

}  // namespace
}  // namespace glumo
