/*
 * Turns a mesh's lists into GL buffers on its first draw and hands the same buffers back on later
 * ones. Get looks the mesh up by address, checks it, and passes it to Upload when it is new or has
 * been filled again; Upload sends vertices and indices, then lets the mesh's lists go. Entries
 * hold a weak pointer, so the cache keeps no mesh alive, and Collect frees the buffers of those
 * that are gone. Uploading and freeing make GL calls, so the context must be current, in the
 * destructor too.
 */
#include "platform/gles/MeshCache.hpp"

#include <glm/common.hpp>
#include <vector>

#include "engine/log/Log.hpp"
#include "engine/render/Mesh.hpp"
#include "platform/gles/GlCalls.hpp"
#include "platform/gles/VertexLayout.hpp"

namespace glumo {

namespace {

// The most vertices a mesh may have for its indices to fit in 16 bits.
constexpr std::size_t kMostShortVertices = 65536;

// Ten floats, 40 bytes; their order and sizes must match the {3, 3, 4} that Upload gives to
// DescribeFloatAttributes.
struct Vertex {
    float position[3];
    float normal[3];
    float colour[4];
};

}  // namespace

MeshCache::~MeshCache() {
    for (auto& [key, entry] : entries_) Free(entry);
}

// Clears the names after deleting them, so a second Free deletes nothing and an Upload after it
// would generate new ones.
void MeshCache::Free(Entry& entry) {
    if (entry.gpu.vertexArray != 0) glDeleteVertexArrays(1, &entry.gpu.vertexArray);
    if (entry.gpu.vertices != 0) glDeleteBuffers(1, &entry.gpu.vertices);
    if (entry.gpu.indices != 0) glDeleteBuffers(1, &entry.gpu.indices);
    entry.gpu = {};
}

const MeshCache::GpuMesh* MeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
    if (!mesh) return nullptr;
    auto it = entries_.find(mesh.get());
    // A new mesh may live where a freed one did: the weak pointer tells them apart.
    if (it != entries_.end() && it->second.mesh.lock() != mesh) {
        Free(it->second);
        entries_.erase(it);
        it = entries_.end();
    }
    if (it == entries_.end()) {
        // The entry goes in before the checks: a mesh that fails them stays here with drawable
        // false, so the next Get returns nullptr without logging again.
        it = entries_.emplace(mesh.get(), Entry{}).first;
        it->second.mesh = mesh;
        if (mesh->released()) {
            log_.Error("render: not drawing mesh '{}': another renderer let its geometry go", mesh->name);
            return nullptr;
        }
        if (const std::string problem = mesh->Problem(); !problem.empty()) {
            log_.Error("render: not drawing a mesh: {}", problem);
            return nullptr;
        }
        Upload(*mesh, it->second);
    } else if (it->second.drawable && !mesh->released() &&
               (it->second.released || it->second.vertexCount != mesh->vertexCount() ||
                it->second.indexCount != mesh->indices.size())) {
        // Content code filled the mesh again after it was first drawn (and its lists let go).
        if (const std::string problem = mesh->Problem(); !problem.empty()) {
            log_.Error("render: not drawing a mesh: {}", problem);
            Free(it->second);
            // Uploading again needs drawable to be true, so from here the mesh stays undrawn, even
            // if refilled, until its entry is dropped.
            it->second.drawable = false;
            return nullptr;
        }
        Upload(*mesh, it->second);
    }
    const Entry& entry = it->second;
    // Map nodes do not move, so the pointer outlives the adding of other meshes; it ends when
    // Collect or a later Get removes this entry.
    return entry.drawable && entry.gpu.indexCount > 0 ? &entry.gpu : nullptr;
}

void MeshCache::Upload(const Mesh& mesh, Entry& entry) {
    // Get compares these counts to notice a refill when the lists were not let go, as with a mesh
    // that had no indices at its first draw.
    entry.vertexCount = mesh.vertexCount();
    entry.indexCount = mesh.indices.size();
    entry.drawable = true;
    entry.released = false;
    if (mesh.indices.empty()) return;

    // The mesh is const here, so missing normals are worked out on a copy of its positions and
    // indices.
    Mesh normalsSource;
    const std::vector<glm::vec3>* normals = &mesh.normals;
    if (mesh.normals.empty()) {
        normalsSource.positions = mesh.positions;
        normalsSource.indices = mesh.indices;
        normalsSource.RecalculateNormals();
        normals = &normalsSource.normals;
    }
    std::vector<Vertex> vertices(mesh.vertexCount());
    // The box starts at the first vertex, not at zero: a mesh reaching from x = 5 to x = 8 would
    // otherwise get a box from 0 to 8.
    entry.gpu.boundsMin = entry.gpu.boundsMax = mesh.positions.empty() ? glm::vec3(0.0f) : mesh.positions[0];
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const glm::vec3& p = mesh.positions[i];
        entry.gpu.boundsMin = glm::min(entry.gpu.boundsMin, p);
        entry.gpu.boundsMax = glm::max(entry.gpu.boundsMax, p);
        const glm::vec3& n = (*normals)[i];
        const glm::vec4 c = mesh.colors.empty() ? glm::vec4(1.0f) : mesh.colors[i];
        vertices[i] = Vertex{{p.x, p.y, p.z}, {n.x, n.y, n.z}, {c.r, c.g, c.b, c.a}};
    }

    if (entry.gpu.vertexArray == 0) {
        glGenVertexArrays(1, &entry.gpu.vertexArray);
        glGenBuffers(1, &entry.gpu.vertices);
        glGenBuffers(1, &entry.gpu.indices);
    }
    // The vertex array records the index buffer bound while it is current, so it is bound before
    // that buffer, and unbound at the end so that later binds do not change it.
    glBindVertexArray(entry.gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, entry.gpu.vertices);
    calls_.BufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STATIC_DRAW);
    const MeshClusters clustered(mesh.positions, mesh.indices);
    entry.gpu.clusters.clear();
    const bool split = clustered.clusters().size() > 1;
    const std::size_t own = mesh.indices.size();
    // With 3000 triangles in several clusters, own is 9000 and total 18000: the mesh's own order
    // first, the clustered order after it.
    const std::size_t total = split ? 2 * own : own;
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.gpu.indices);
    // Indices in 16 bits wherever the vertices allow (every mesh the game makes): half the bytes
    // to send and to read. The mesh was checked, so each index is below its vertex count.
    entry.gpu.indexType = mesh.vertexCount() <= kMostShortVertices ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    if (entry.gpu.indexType == GL_UNSIGNED_SHORT) {
        std::vector<std::uint16_t> narrow;
        narrow.reserve(total);
        for (const std::uint32_t index : mesh.indices) narrow.push_back(static_cast<std::uint16_t>(index));
        if (split) {
            for (const std::uint32_t index : clustered.indices())
                narrow.push_back(static_cast<std::uint16_t>(index));
        }
        calls_.BufferData(GL_ELEMENT_ARRAY_BUFFER, narrow.size() * sizeof(std::uint16_t), narrow.data(),
                          GL_STATIC_DRAW);
    } else {
        // Room for both lists is made first and each is then copied to its place, which spares
        // joining them in a temporary vector.
        calls_.BufferData(GL_ELEMENT_ARRAY_BUFFER, total * sizeof(std::uint32_t), nullptr, GL_STATIC_DRAW);
        calls_.BufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, own * sizeof(std::uint32_t), mesh.indices.data());
        if (split) {
            calls_.BufferSubData(GL_ELEMENT_ARRAY_BUFFER, own * sizeof(std::uint32_t),
                                 own * sizeof(std::uint32_t), clustered.indices().data());
        }
    }
    if (split) {
        for (MeshClusters::Cluster cluster : clustered.clusters()) {
            // Clusters count from the start of their own list, which begins after the mesh's: with
            // own = 9000, a first index of 600 becomes 9600.
            cluster.firstIndex += own;
            entry.gpu.clusters.push_back(cluster);
        }
    }
    DescribeFloatAttributes({3, 3, 4});  // Vertex
    glBindVertexArray(0);
    entry.gpu.indexCount = static_cast<GLsizei>(mesh.indices.size());
    // The GPU holds it now, and nothing else reads a built mesh's lists.
    mesh.ReleaseGeometry();
    entry.released = true;
}

void MeshCache::Collect() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.mesh.expired()) {
            Free(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace glumo
