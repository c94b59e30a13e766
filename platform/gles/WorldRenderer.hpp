#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <cstddef>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "platform/gles/DropShadows.hpp"
#include "platform/gles/MeshCache.hpp"
#include "platform/gles/SentBuffer.hpp"
#include "platform/gles/ShaderProgram.hpp"
#include "platform/gles/SkyGrid.hpp"
#include "platform/gles/ViewCuller.hpp"

namespace glumo {

class Camera;
class GlCalls;
class Log;
class Material;
class MeshRenderer;
class RenderWorld;

// Draws the 3D world through the main camera: the visible mesh renderers (opaque ones front to
// back, faces turned away culled, then the glossy ones), the sky in what they leave uncovered,
// the shadows that meshes drop on the ground, the see-through renderers from far to near, then
// the particles. Meshes whose bent bounds lie outside the view or
// past the fog's end are not sent at all, nor the clusters of a long opaque mesh that do. Meshes and
// particles are bent and fogged by the world's shader globals and keywords.
class WorldRenderer {
public:
    // A material float that turns face culling off for its meshes when 0 (leaves and flat cards
    // seen from both sides); culling is on without it.
    static constexpr const char* kCullProperty = "_Cull";

    WorldRenderer(Log& log, GlCalls& calls);
    ~WorldRenderer();
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;

    // Draws into the bound framebuffer of that size (clearing it first).
    void Draw(const RenderWorld& world, glm::ivec2 size);
    [[nodiscard]] MeshCache& meshes() { return meshes_; }
    // Renderers drawn and left out by the last frame's culling, and the clusters of long meshes
    // left out though their mesh was drawn.
    [[nodiscard]] int drawnLastFrame() const { return drawn_; }
    [[nodiscard]] int culledLastFrame() const { return culled_; }
    [[nodiscard]] int clustersCulledLastFrame() const { return clustersCulled_; }
    // The shadows laid on the ground by the last frame.
    [[nodiscard]] const DropShadows& shadowsLastFrame() const { return shadows_; }

private:
    // Programs by keyword combination: bit 0 "BEND_ON", bit 1 "HORIZON_WAVES".
    using Variants = std::array<std::unique_ptr<ShaderProgram>, 4>;
    struct View {
        glm::mat4 viewProjection{1.0f};
        glm::vec3 position{0.0f};
        glm::vec3 right{1.0f, 0.0f, 0.0f};
        glm::vec3 up{0.0f, 1.0f, 0.0f};
    };
    // A run of a mesh's index buffer to draw.
    struct Range {
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };
    // A renderer that passed culling, with what drawing it needs.
    struct Item {
        const MeshRenderer* renderer = nullptr;
        const MeshCache::GpuMesh* gpu = nullptr;
        glm::mat4 model{1.0f};
        float distance = 0.0f;       // from the eye to the middle of its bounds
        std::size_t firstRange = 0;  // its runs in ranges_
        std::size_t rangeCount = 0;
    };

    ShaderProgram* Variant(Variants& variants, int keywords, const char* name, const char* vertex,
                           const char* fragment);
    void SetShared(ShaderProgram& program, const RenderWorld& world, const View& view);
    void Collect(const RenderWorld& world, const View& view);
    void DrawSky(const RenderWorld& world, const Camera& camera, float aspect);
    void DrawItems(const RenderWorld& world, const View& view, int keywords, const std::vector<Item>& items,
                   bool blended, bool glossy = false);
    void DrawShadows(const RenderWorld& world, const View& view, int keywords);
    void DrawParticles(const RenderWorld& world, const View& view, int keywords);

    Log& log_;
    GlCalls& calls_;
    MeshCache meshes_;
    Variants worldPrograms_;
    Variants particlePrograms_;
    Variants glossyPrograms_;
    Variants shadowPrograms_;
    std::unique_ptr<ShaderProgram> skyProgram_;
    GLuint skyArray_ = 0;
    GLuint skyBuffer_ = 0;
    SkyGrid skyGrid_;
    GLuint skyIndices_ = 0;
    std::vector<std::uint16_t> skySent_;  // what skyIndices_ holds
    GLuint particleArray_ = 0;
    GLuint particleBuffer_ = 0;
    std::vector<float> particleVertices_;
    SentBuffer<float> particlesSent_;
    GLuint shadowArray_ = 0;
    GLuint shadowBuffer_ = 0;
    DropShadows shadows_;
    SentBuffer<float> shadowsSent_;
    std::vector<Item> opaque_;
    std::vector<Item> seeThrough_;
    std::vector<Item> glossy_;
    std::vector<Range> ranges_;
    int drawn_ = 0;
    int culled_ = 0;
    int clustersCulled_ = 0;
    long long frames_ = 0;
    bool cameraMissingReported_ = false;
};

}  // namespace glumo
