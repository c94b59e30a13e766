#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

namespace glumo {

// A big mesh's triangles grouped into compact clusters, each with its own box, so the renderer can
// leave out the parts of the mesh outside the view. A software rasteriser pays for every vertex
// it shades and every triangle it sets up, even those it then finds off screen: a road segment
// reaching from behind the camera to the fog costs most of a frame's geometry.
class MeshClusters {
public:
    // Meshes with fewer triangles stay one cluster: the culling would cost more than it saves.
    static constexpr std::size_t kLeastTrianglesToSplit = 2048;
    // Clusters are halved across their longest side until none holds more triangles than this.
    static constexpr std::size_t kMostTrianglesPerCluster = 256;

    // A run of `indices()` and the box around the vertices its triangles use.
    struct Cluster {
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        glm::vec3 boundsMin{0.0f};
        glm::vec3 boundsMax{0.0f};
    };

    // Groups the triangles of valid indices (three per triangle, each below positions.size()).
    MeshClusters(const std::vector<glm::vec3>& positions, const std::vector<std::uint32_t>& indices);

    // The mesh's triangles, each once, cluster by cluster; within a cluster in the mesh's own order.
    [[nodiscard]] const std::vector<std::uint32_t>& indices() const { return indices_; }
    // The clusters in that order, none empty; one for a small mesh. Each halving puts the low half
    // first, so clusters next to each other in space tend to be next to each other here.
    [[nodiscard]] const std::vector<Cluster>& clusters() const { return clusters_; }

private:
    std::vector<std::uint32_t> indices_;
    std::vector<Cluster> clusters_;
};

}  // namespace glumo
