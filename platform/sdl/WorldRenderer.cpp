/*
 * Draws one frame of the game world: clear, sky, opaque meshes, see-through meshes from far to
 * near, then particles. Draw takes camera, settings and shader globals from the render world,
 * packs the eye's matrix, position and axes into a View and hands it to the passes. Their order
 * matters: the sky leaves depth untouched, opaque meshes fill it, and blended surfaces test
 * against it without writing. World and particle programs are built per keyword combination on
 * first use and kept. Construction, drawing and destruction need a current GL context.
 */
#include "platform/sdl/WorldRenderer.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/RenderWorld.hpp"
#include "platform/sdl/ShaderSources.hpp"

namespace glumo {

namespace {

constexpr const char* kBendOn = "BEND_ON";
constexpr const char* kHorizonWaves = "HORIZON_WAVES";
// Each name here is both the key looked up in the shader globals and the uniform's name in the
// programs, so the spelling must agree on both sides.
constexpr const char* kGlobalVectors[] = {"_CurveOrigin", "_ReferenceDirection", "_Scale"};
constexpr const char* kGlobalFloats[] = {"_Curvature", "_FlatMargin", "_HorizonWaveFrequency"};
// Sky material colours, with the defaults of a clear day.
constexpr const char* kSkyTop = "_TopColor";
constexpr const char* kSkyHorizon = "_HorizonColor";
constexpr const char* kSkyGround = "_GroundColor";
constexpr glm::vec4 kDefaultTop{0.24f, 0.52f, 0.92f, 1.0f};
constexpr glm::vec4 kDefaultHorizon{0.72f, 0.86f, 1.0f, 1.0f};
constexpr glm::vec4 kDefaultGround{0.45f, 0.5f, 0.55f, 1.0f};
constexpr glm::vec4 kNeutralTint{0.5f, 0.5f, 0.5f, 1.0f};
constexpr long long kCollectEveryFrames = 300;
constexpr int kParticleFloats = 10;  // centre 3, corner 2, size 1, colour 4

// Decides which pass a mesh goes to. An alpha of 0.9995 still counts as opaque, so the mesh writes
// depth and is not sorted. The renderer must have a shared material.
bool SeeThrough(const MeshRenderer& renderer) {
    return renderer.sharedMaterial()->color().a < 0.999f;
}

// The match is case-sensitive and may fall anywhere in the shader's name: "Unlit/Color" counts,
// "unlit" does not.
bool Unlit(const Material& material) {
    return material.shader().find("Unlit") != std::string::npos;
}

glm::vec4 ColourOr(const Material& material, const char* property, glm::vec4 fallback) {
    return material.HasColor(property) ? material.GetColor(property) : fallback;
}

// Packs the fog for the shader as mode, start, end and density. Mode 0 means no fog, 1 linear, 2
// exponential and 3 any other mode; the distances and the density are sent whichever mode is
// chosen.
glm::vec4 FogParams(const RenderSettings& settings) {
    if (!settings.fog) return glm::vec4(0.0f);
    const float mode = settings.fogMode == FogMode::Linear        ? 1.0f
                       : settings.fogMode == FogMode::Exponential ? 2.0f
                                                                  : 3.0f;
    return {mode, settings.fogStartDistance, settings.fogEndDistance, settings.fogDensity};
}

}  // namespace

WorldRenderer::WorldRenderer(Log& log) : log_(log), meshes_(log) {
    skyProgram_ =
        std::make_unique<ShaderProgram>(log_, "sky", ShaderSources::kSkyVertex, ShaderSources::kSkyFragment);
    glGenVertexArrays(1, &emptyVertexArray_);
    glGenVertexArrays(1, &particleArray_);
    glGenBuffers(1, &particleBuffer_);
    glBindVertexArray(particleArray_);
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
    const auto stride = static_cast<GLsizei>(kParticleFloats * sizeof(float));
    const GLint sizes[] = {3, 2, 1, 4};
    std::size_t offset = 0;
    for (GLuint attribute = 0; attribute < 4; ++attribute) {
        // The attributes start at 0, 3, 5 and 6 floats, the same order in which DrawParticles
        // writes a vertex.
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, sizes[attribute], GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset * sizeof(float)));
        offset += static_cast<std::size_t>(sizes[attribute]);
    }
    glBindVertexArray(0);
}

WorldRenderer::~WorldRenderer() {
    glDeleteVertexArrays(1, &emptyVertexArray_);
    glDeleteVertexArrays(1, &particleArray_);
    glDeleteBuffers(1, &particleBuffer_);
}

// The keyword bits are the index into the table: 1 for bend, 2 for waves, 3 for both. A program
// that turns out invalid stays in its slot, so it is not built again every frame and the caller
// gets null each time. The sources count only when a slot is first filled, so one table must
// always be used with the same pair.
ShaderProgram* WorldRenderer::Variant(Variants& variants, int keywords, const char* name, const char* vertex,
                                      const char* fragment) {
    auto& slot = variants[static_cast<std::size_t>(keywords)];
    if (!slot) {
        std::vector<std::string> defines;
        if ((keywords & 1) != 0) defines.emplace_back(kBendOn);
        if ((keywords & 2) != 0) defines.emplace_back(kHorizonWaves);
        slot = std::make_unique<ShaderProgram>(log_, name, vertex, fragment, defines);
    }
    return slot->valid() ? slot.get() : nullptr;
}

void WorldRenderer::Draw(RenderWorld& world, glm::ivec2 size) {
    // The counter goes up before the test, so the first collection comes on frame 300 and not on
    // the first frame.
    if (++frames_ % kCollectEveryFrames == 0) meshes_.Collect();
    const Camera* camera = world.mainCamera();
    const glm::vec4 background =
        camera != nullptr ? camera->backgroundColor : glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    // glClear obeys the depth mask, so with depth writes off the old depth would survive into this
    // frame.
    glDepthMask(GL_TRUE);
    glClearColor(background.r, background.g, background.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (camera == nullptr) {
        if (!cameraMissingReported_)
            log_.Info("render: the scene has no main camera; only the interface is drawn");
        // The flag is reset once a camera is there again, so each stretch without one is logged
        // once instead of on every frame.
        cameraMissingReported_ = true;
        return;
    }
    cameraMissingReported_ = false;

    // A height of zero is taken as 1 to avoid a division by zero.
    const float aspect = static_cast<float>(size.x) / static_cast<float>(std::max(size.y, 1));
    if (camera->clearFlags == Camera::ClearFlags::Skybox && world.settings().skybox)
        DrawSky(world, *camera, aspect);

    View view;
    view.viewProjection = camera->ProjectionMatrix(aspect) * camera->ViewMatrix();
    const Transform& eye = camera->transform();
    view.position = eye.position();
    view.right = eye.right();
    view.up = eye.up();

    const ShaderGlobals& globals = world.globals();
    // These bits must mean the same as in Variant, which turns them back into shader defines.
    const int keywords =
        (globals.IsKeywordEnabled(kBendOn) ? 1 : 0) | (globals.IsKeywordEnabled(kHorizonWaves) ? 2 : 0);
    glEnable(GL_DEPTH_TEST);
    // At equal depth the surface drawn later wins.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);  // content meshes are not all closed solids
    DrawMeshes(world, view, keywords);
    DrawParticles(world, view, keywords);
    // Hands the state back with blending and depth testing off and depth writes on, whatever the
    // passes left behind.
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

// The program must already be in use, because glUniform calls write to whichever program is
// current.
void WorldRenderer::SetShared(ShaderProgram& program, const RenderWorld& world, const View& view) {
    const ShaderGlobals& globals = world.globals();
    for (const char* name : kGlobalVectors) {
        glUniform4fv(program.Uniform(name), 1, glm::value_ptr(globals.GetGlobalVector(name)));
    }
    for (const char* name : kGlobalFloats) glUniform1f(program.Uniform(name), globals.GetGlobalFloat(name));
    glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform3fv(program.Uniform("uCameraPosition"), 1, glm::value_ptr(view.position));
    const RenderSettings& settings = world.settings();
    glUniform4fv(program.Uniform("uFogColor"), 1, glm::value_ptr(settings.fogColor));
    glUniform4fv(program.Uniform("uFogParams"), 1, glm::value_ptr(FogParams(settings)));
}

void WorldRenderer::DrawSky(const RenderWorld& world, const Camera& camera, float aspect) {
    // Without a usable program the cleared background colour simply stays.
    if (!skyProgram_->Use()) return;
    const Material& sky = *world.settings().skybox;
    // Directions only: the sky is infinitely far, so the camera's position plays no part.
    glm::mat4 view = camera.ViewMatrix();
    // The fourth column of a view matrix holds its translation; resetting it keeps the rotation
    // alone.
    view[3] = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    // The inverse leads from clip space back to world directions, from which a sky colour can be
    // chosen per pixel.
    const glm::mat4 inverse = glm::inverse(camera.ProjectionMatrix(aspect) * view);
    ShaderProgram& p = *skyProgram_;
    glUniformMatrix4fv(p.Uniform("uInverseViewProjection"), 1, GL_FALSE, glm::value_ptr(inverse));
    glUniform4fv(p.Uniform("uTopColor"), 1, glm::value_ptr(ColourOr(sky, kSkyTop, kDefaultTop)));
    glUniform4fv(p.Uniform("uHorizonColor"), 1, glm::value_ptr(ColourOr(sky, kSkyHorizon, kDefaultHorizon)));
    glUniform4fv(p.Uniform("uGroundColor"), 1, glm::value_ptr(ColourOr(sky, kSkyGround, kDefaultGround)));
    glUniform4fv(p.Uniform("uTint"), 1,
                 glm::value_ptr(ColourOr(sky, RenderSettings::kSkyTint, kNeutralTint)));
    // The game turns the sky by an ever-growing angle; wrap it before it loses precision as a float.
    const float degrees = std::fmod(sky.GetFloat(RenderSettings::kSkyRotation), 360.0f);
    glUniform1f(p.Uniform("uRotation"), std::isfinite(degrees) ? glm::radians(degrees) : 0.0f);
    glUniform4fv(p.Uniform("uFogColor"), 1, glm::value_ptr(world.settings().fogColor));
    glUniform1f(p.Uniform("uFogOn"), world.settings().fog ? 1.0f : 0.0f);
    // The sky must leave the cleared depth as it is, or meshes drawn later could fail the depth
    // test against it.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    // No attribute arrays are enabled here, so the vertex shader has to place the triangle's three
    // corners without vertex data.
    glBindVertexArray(emptyVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

void WorldRenderer::DrawMeshes(RenderWorld& world, const View& view, int keywords) {
    ShaderProgram* program = Variant(worldPrograms_, keywords, "world", ShaderSources::kWorldVertex,
                                     ShaderSources::kWorldFragment);
    if (program == nullptr) return;
    program->Use();
    SetShared(*program, world, view);
    const RenderSettings& settings = world.settings();
    const float lightLength = glm::length(settings.lightDirection);
    // The setting points the way the light travels, so it is negated and brought to length 1: (0,
    // -2, 0) becomes (0, 1, 0). A zero vector has no direction and is replaced by light from
    // straight above.
    const glm::vec3 toLight =
        lightLength > 0.0f ? -settings.lightDirection / lightLength : glm::vec3(0, 1, 0);
    glUniform3fv(program->Uniform("uToLight"), 1, glm::value_ptr(toLight));
    glUniform3fv(program->Uniform("uLightColor"), 1, glm::value_ptr(glm::vec3(settings.lightColor)));
    glUniform3fv(program->Uniform("uAmbient"), 1, glm::value_ptr(glm::vec3(settings.ambientLight)));
    // Locations belong to one program, and every mesh below is drawn with this one, so they are
    // looked up once and not per mesh.
    const GLint model = program->Uniform("uModel");
    const GLint normalMatrix = program->Uniform("uNormalMatrix");
    const GLint materialColour = program->Uniform("uMaterialColor");
    const GLint lit = program->Uniform("uLit");

    std::vector<MeshRenderer*> opaque;
    std::vector<std::pair<float, MeshRenderer*>> seeThrough;
    world.ForEachVisibleRenderer([&](MeshRenderer& renderer) {
        if (SeeThrough(renderer)) {
            // The squared distance sorts the same as the true one and saves a square root. It is
            // measured to the object's origin, not to its nearest surface.
            const glm::vec3 offset = renderer.transform().position() - view.position;
            seeThrough.emplace_back(glm::dot(offset, offset), &renderer);
        } else {
            opaque.push_back(&renderer);
        }
    });
    // Farthest first, so nearer surfaces blend over those behind them: squared distances 4 and 9
    // are drawn as 9, 4. The stable sort keeps equally distant meshes in the order they were
    // visited.
    std::stable_sort(seeThrough.begin(), seeThrough.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });

    const auto draw = [&](MeshRenderer& renderer) {
        const MeshCache::GpuMesh* gpu = meshes_.Get(renderer.mesh());
        // A mesh for which the cache has nothing to draw is skipped, and the rest of the frame
        // goes on.
        if (gpu == nullptr) return;
        const glm::mat4 matrix = renderer.transform().WorldMatrix();
        // Under uneven scale the model matrix would tilt normals off their surface. The inverse
        // transpose corrects this: a scale of (2, 1, 1) multiplies a normal's x by 0.5. It does
        // not preserve length.
        const glm::mat3 normals = glm::inverseTranspose(glm::mat3(matrix));
        const Material& material = *renderer.sharedMaterial();
        glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(matrix));
        glUniformMatrix3fv(normalMatrix, 1, GL_FALSE, glm::value_ptr(normals));
        glUniform4fv(materialColour, 1, glm::value_ptr(material.color()));
        glUniform1i(lit, Unlit(material) ? 0 : 1);
        glBindVertexArray(gpu->vertexArray);
        // The indices come from the element buffer recorded in the vertex array, so the null
        // pointer means offset zero in it. They must be 32 bits wide.
        glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
    };
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (MeshRenderer* renderer : opaque) draw(*renderer);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // See-through meshes are still hidden by opaque ones in front, but write no depth of their
    // own, so one cannot cut away another that is drawn after it.
    glDepthMask(GL_FALSE);
    for (const auto& [distance, renderer] : seeThrough) draw(*renderer);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

// Gathers the particles of all live systems into one list and draws them with a single call. They
// are not sorted by distance; they blend in the order in which systems and particles are visited.
void WorldRenderer::DrawParticles(RenderWorld& world, const View& view, int keywords) {
    particleVertices_.clear();
    constexpr float kCorners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
    world.ForEachLiveParticleSystem([&](ParticleSystem& system) {
        for (const ParticleSystem::Particle& particle : system.particles()) {
            // Particles fade over the last third of their life instead of popping out.
            const float life = particle.lifetime > 0.0f ? particle.age / particle.lifetime : 1.0f;
            // At half its life a particle gives 1.5, clamped to full strength; at nine tenths it
            // gives 0.3. A lifetime of zero counts as fully aged, so such a particle is invisible.
            const float fade = std::clamp((1.0f - life) * 3.0f, 0.0f, 1.0f);
            for (const auto& corner : kCorners) {
                particleVertices_.insert(particleVertices_.end(),
                                         {particle.position.x, particle.position.y, particle.position.z,
                                          corner[0], corner[1], particle.size, particle.color.r,
                                          particle.color.g, particle.color.b, particle.color.a * fade});
            }
        }
    });
    // Leaving here also means that no particle program is built until there is a particle to draw.
    if (particleVertices_.empty()) return;
    ShaderProgram* program = Variant(particlePrograms_, keywords, "particles", ShaderSources::kParticleVertex,
                                     ShaderSources::kParticleFragment);
    if (program == nullptr) return;
    program->Use();
    SetShared(*program, world, view);
    glUniform3fv(program->Uniform("uCameraRight"), 1, glm::value_ptr(view.right));
    glUniform3fv(program->Uniform("uCameraUp"), 1, glm::value_ptr(view.up));
    glBindVertexArray(particleArray_);
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleVertices_.size() * sizeof(float)),
                 particleVertices_.data(), GL_STREAM_DRAW);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // Each particle adds six vertices of ten floats, so two particles make 120 floats and 12
    // vertices.
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(particleVertices_.size() / kParticleFloats));
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace glumo
