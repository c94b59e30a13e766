#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "platform/sdl/MeshCache.hpp"
#include "platform/sdl/ShaderProgram.hpp"

namespace glumo {

class Camera;
class Log;
class RenderWorld;

// Draws the 3D world through the main camera: the sky (or the camera's background colour), the
// visible mesh renderers, opaque ones first and see-through ones after from far to near, then the
// particles. Meshes and particles are bent and fogged by the world's shader globals and keywords.
class WorldRenderer {
public:
    explicit WorldRenderer(Log& log);
    ~WorldRenderer();
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;

    // Draws into the bound framebuffer of that size (clearing it first).
    void Draw(RenderWorld& world, glm::ivec2 size);
    [[nodiscard]] MeshCache& meshes() { return meshes_; }

private:
    // Programs by keyword combination: bit 0 "BEND_ON", bit 1 "HORIZON_WAVES".
    using Variants = std::array<std::unique_ptr<ShaderProgram>, 4>;
    struct View {
        glm::mat4 viewProjection{1.0f};
        glm::vec3 position{0.0f};
        glm::vec3 right{1.0f, 0.0f, 0.0f};
        glm::vec3 up{0.0f, 1.0f, 0.0f};
    };

    ShaderProgram* Variant(Variants& variants, int keywords, const char* name, const char* vertex,
                           const char* fragment);
    void SetShared(ShaderProgram& program, const RenderWorld& world, const View& view);
    void DrawSky(const RenderWorld& world, const Camera& camera, float aspect);
    void DrawMeshes(RenderWorld& world, const View& view, int keywords);
    void DrawParticles(RenderWorld& world, const View& view, int keywords);

    Log& log_;
    MeshCache meshes_;
    Variants worldPrograms_;
    Variants particlePrograms_;
    std::unique_ptr<ShaderProgram> skyProgram_;
    GLuint emptyVertexArray_ = 0;  // the sky's triangle comes from gl_VertexID
    GLuint particleArray_ = 0;
    GLuint particleBuffer_ = 0;
    std::vector<float> particleVertices_;
    long long frames_ = 0;
    bool cameraMissingReported_ = false;
};

}  // namespace glumo
