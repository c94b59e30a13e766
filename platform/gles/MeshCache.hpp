#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <vector>

#include "platform/gles/MeshClusters.hpp"

namespace glumo {

class GlCalls;
class Log;
class Mesh;

// The GPU copies of the meshes drawn: uploaded the first time a mesh is drawn, which lets the
// mesh's own lists go (Mesh::ReleaseGeometry), and dropped once nothing holds the mesh any more. A mesh that
// cannot be drawn (bad indices, mismatched normals or colours) is skipped, with one log line for that mesh.
class MeshCache {
public:
    // Vertex buffer, index buffer and their vertex array (position, normal, colour at 0, 1, 2).
    // The index buffer holds the mesh's triangles in its own order from index 0; a long mesh's
    // triangles follow again, grouped into clusters (their first indices count from the start of
    // the buffer), for drawing only the parts in view where the order does not matter.
    struct GpuMesh {
        GLuint vertexArray = 0;
        GLuint vertices = 0;
        GLuint indices = 0;
        GLsizei indexCount = 0;
        GLenum indexType = GL_UNSIGNED_INT;  // or GL_UNSIGNED_SHORT for a mesh of few enough vertices
        glm::vec3 boundsMin{0.0f};           // the box around the vertices, in the mesh's own space
        glm::vec3 boundsMax{0.0f};
        std::vector<MeshClusters::Cluster> clusters;  // empty unless the mesh was split
        [[nodiscard]] std::size_t indexBytes() const { return indexType == GL_UNSIGNED_SHORT ? 2 : 4; }
    };

    MeshCache(Log& log, GlCalls& calls) : log_(log), calls_(calls) {}
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    // The buffers of the mesh; nullptr for a mesh that cannot be drawn or has no triangles.
    [[nodiscard]] const GpuMesh* Get(const std::shared_ptr<const Mesh>& mesh);
    // Frees the buffers of meshes that no longer exist.
    void Collect();
    [[nodiscard]] std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<const Mesh> mesh;
        GpuMesh gpu;
        std::size_t vertexCount = 0;
        std::size_t indexCount = 0;
        bool drawable = false;
        bool released = false;  // the mesh's lists were let go once uploaded
    };

    void Upload(const Mesh& mesh, Entry& entry);
    static void Free(Entry& entry);

    Log& log_;
    GlCalls& calls_;
    std::map<const Mesh*, Entry> entries_;
};

}  // namespace glumo
