/*
 * Turns a RenderWorld into GL calls once a frame. Draw clears the target, builds the view from the
 * main camera and has Collect cull and sort the renderers into three lists, whose items point by
 * index into one shared table of index runs. The draw passes then walk these lists in a fixed
 * order, handing GL state on from one to the next. Collect also marks where opaque meshes may
 * cover the screen, so DrawSky, which must come after it, can draw the rest of the sky without a
 * depth test. Shader variants are built on first use and kept.
 */
#include "platform/gles/WorldRenderer.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/RenderWorld.hpp"
#include "engine/render/SurfaceLook.hpp"
#include "platform/gles/GlCalls.hpp"
#include "platform/gles/ShaderSources.hpp"
#include "platform/gles/SkyGrid.hpp"
#include "platform/gles/VertexLayout.hpp"

namespace glumo {

namespace {

// Each of these two names serves twice: as the keyword looked up in the shader globals and as the
// define a program variant is built with.
constexpr const char* kBendOn = "BEND_ON";
constexpr const char* kHorizonWaves = "HORIZON_WAVES";
// SetShared reads each of these globals and sets the uniform of the same name, so an entry must be
// spelt just as the shaders spell it.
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
// The frame counter goes up before it is tested, so the first collection falls on frame 300, not
// on the first frame.
constexpr long long kCollectEveryFrames = 300;
// How far a corner's sky colour may move where a row's cells are joined: well under a step of 1/255.
constexpr float kSkyTolerance = 0.5f / 255.0f;
// The attribute sizes in the constructor and the values DrawParticles writes per corner must both
// add up to this, as it also turns the float count into a vertex count.
constexpr int kParticleFloats = 10;  // centre 3, corner 2, size 1, colour 4

// The world is left-handed (x right, y up, z ahead, as the camera sees it), so a triangle that
// faces out of its solid winds clockwise on the screen.
constexpr GLenum kFrontFace = GL_CW;
constexpr GLenum kMirroredFrontFace = GL_CCW;

// The margin lets an alpha a hair under 1, such as 0.9995, still count as opaque and stay out of
// the sorted, blended pass. The material is not checked for null, so the renderer must have one.
bool SeeThrough(const MeshRenderer& renderer) {
    return renderer.sharedMaterial()->color().a < 0.999f;
}

// Looks for the text anywhere in the shader's name, with case mattering.
bool Unlit(const Material& material) {
    return material.shader().find("Unlit") != std::string::npos;
}

glm::vec4 ColourOr(const Material& material, const char* property, glm::vec4 fallback) {
    return material.HasColor(property) ? material.GetColor(property) : fallback;
}

// The first component picks the formula: 0 for no fog, 1 for linear, 2 for exponential, 3 for any
// other mode. Linear fog from 20 to 80 with density 0.01 becomes (1, 20, 80, 0.01); the distances
// and the density are passed whatever the mode.
glm::vec4 FogParams(const RenderSettings& settings) {
    if (!settings.fog) return glm::vec4(0.0f);
    const float mode = settings.fogMode == FogMode::Linear        ? 1.0f
                       : settings.fogMode == FogMode::Exponential ? 2.0f
                                                                  : 3.0f;
    return {mode, settings.fogStartDistance, settings.fogEndDistance, settings.fogDensity};
}

}  // namespace

// Needs a current GL context. The sky's corners never change and are uploaded here once; the
// particle and shadow buffers only get their names and layouts, as their data is sent while
// drawing.
WorldRenderer::WorldRenderer(Log& log, GlCalls& calls) : log_(log), calls_(calls), meshes_(log, calls) {
    skyProgram_ = std::make_unique<ShaderProgram>(log_, calls_, "sky", ShaderSources::kSkyVertex,
                                                  ShaderSources::kSkyFragment);
    std::vector<float> corners;
    for (const glm::vec2 corner : skyGrid_.corners()) corners.insert(corners.end(), {corner.x, corner.y});
    glGenVertexArrays(1, &skyArray_);
    glGenBuffers(1, &skyBuffer_);
    glGenBuffers(1, &skyIndices_);
    // A vertex array records its attributes against the buffer bound to GL_ARRAY_BUFFER at that
    // moment, so both must be bound before the layout is described.
    glBindVertexArray(skyArray_);
    glBindBuffer(GL_ARRAY_BUFFER, skyBuffer_);
    calls_.BufferData(GL_ARRAY_BUFFER, corners.size() * sizeof(float), corners.data(), GL_STATIC_DRAW);
    DescribeFloatAttributes({2});
    // The element buffer binding belongs to the vertex array, so binding it while skyArray_ is
    // bound lets DrawSky reach it through the array alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, skyIndices_);
    // Filled each frame with the joined cells; sized for every cell on its own.
    calls_.BufferData(GL_ELEMENT_ARRAY_BUFFER, SkyGrid::kMostIndices * sizeof(std::uint16_t), nullptr,
                      GL_DYNAMIC_DRAW);

    glGenVertexArrays(1, &particleArray_);
    glGenBuffers(1, &particleBuffer_);
    glBindVertexArray(particleArray_);
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
    DescribeFloatAttributes({3, 2, 1, 4});  // kParticleFloats

    glGenVertexArrays(1, &shadowArray_);
    glGenBuffers(1, &shadowBuffer_);
    glBindVertexArray(shadowArray_);
    glBindBuffer(GL_ARRAY_BUFFER, shadowBuffer_);
    DescribeFloatAttributes({3, 2, 1});  // DropShadows::kFloatsPerVertex
    // Leaves no array bound, so a later element buffer binding cannot change shadowArray_ by
    // accident.
    glBindVertexArray(0);
}

// Frees the names made in the constructor, so the GL context must still be current. The programs
// and the mesh cache are members and are destroyed after this body.
WorldRenderer::~WorldRenderer() {
    glDeleteVertexArrays(1, &skyArray_);
    glDeleteBuffers(1, &skyBuffer_);
    glDeleteBuffers(1, &skyIndices_);
    glDeleteVertexArrays(1, &particleArray_);
    glDeleteBuffers(1, &particleBuffer_);
    glDeleteVertexArrays(1, &shadowArray_);
    glDeleteBuffers(1, &shadowBuffer_);
}

// Builds the program for a keyword combination when it is first asked for. One that is not valid
// keeps its slot too, so it is not built again every frame; the caller gets null and leaves out
// its pass. The keywords index the array unchecked and must be 0 to 3, where 3 sets both defines.
ShaderProgram* WorldRenderer::Variant(Variants& variants, int keywords, const char* name, const char* vertex,
                                      const char* fragment) {
    auto& slot = variants[static_cast<std::size_t>(keywords)];
    if (!slot) {
        std::vector<std::string> defines;
        if ((keywords & 1) != 0) defines.emplace_back(kBendOn);
        if ((keywords & 2) != 0) defines.emplace_back(kHorizonWaves);
        slot = std::make_unique<ShaderProgram>(log_, calls_, name, vertex, fragment, defines);
    }
    return slot->valid() ? slot.get() : nullptr;
}

void WorldRenderer::Draw(const RenderWorld& world, glm::ivec2 size) {
    if (++frames_ % kCollectEveryFrames == 0) meshes_.Collect();
    const Camera* camera = world.mainCamera();
    const glm::vec4 background =
        camera != nullptr ? camera->backgroundColor : glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    // The sky fills every pixel the opaque world leaves, so under it the colour needs no clearing.
    const bool skyDrawn = camera != nullptr && camera->clearFlags == Camera::ClearFlags::Skybox &&
                          world.settings().skybox && skyProgram_->valid();
    // glClear obeys the depth mask, so depth writes must be on for the depth buffer to be cleared.
    glDepthMask(GL_TRUE);
    glClearColor(background.r, background.g, background.b, 1.0f);
    glClear(skyDrawn ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (camera == nullptr) {
        // The flag keeps this to one message for each stretch without a camera; it is reset below
        // once there is one.
        if (!cameraMissingReported_)
            log_.Info("render: the scene has no main camera; only the interface is drawn");
        cameraMissingReported_ = true;
        return;
    }
    cameraMissingReported_ = false;

    // A height of 0 counts as 1, which avoids a division by zero while the window has no area.
    const float aspect = static_cast<float>(size.x) / static_cast<float>(std::max(size.y, 1));
    View view;
    view.viewProjection = camera->ProjectionMatrix(aspect) * camera->ViewMatrix();
    const Transform& eye = camera->transform();
    view.position = eye.position();
    view.right = eye.right();
    view.up = eye.up();

    const ShaderGlobals& globals = world.globals();
    const int keywords =
        (globals.IsKeywordEnabled(kBendOn) ? 1 : 0) | (globals.IsKeywordEnabled(kHorizonWaves) ? 2 : 0);
    // Must come before every pass: it fills the three lists, the runs, the shadows and the sky
    // grid's marks that they read.
    Collect(world, view);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(kFrontFace);
    DrawItems(world, view, keywords, opaque_, false);
    DrawItems(world, view, keywords, glossy_, false, true);
    // The sky fills only what the opaque world left uncovered, and see-through things blend over it.
    if (skyDrawn) DrawSky(world, *camera, aspect);
    // Laid down before the see-through items, so that these blend over a shadow lying behind them.
    DrawShadows(world, view, keywords);
    DrawItems(world, view, keywords, seeThrough_, true);
    // The corners in DrawParticles run counter-clockwise along right and up, which kFrontFace
    // takes for a back face, so culling has to be off for them.
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);  // GL's default, for the interface drawn next
    DrawParticles(world, view, keywords);
    // The see-through and particle passes both leave blending on; this is where it ends.
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

// Rebuilds the lists and counters of the frame. A renderer is tested by its whole bounds first and
// then, if opaque and split into clusters, cluster by cluster; what passes becomes an Item that
// owns consecutive entries of ranges_.
void WorldRenderer::Collect(const RenderWorld& world, const View& view) {
    const ShaderGlobals& globals = world.globals();
    const RenderSettings& settings = world.settings();
    // Filled from the same globals that SetShared sends to the shaders, so that bounds bend as the
    // vertices will. A new global that moves vertices has to be reckoned with here as well, or
    // visible meshes may be culled.
    ViewCuller::Bend bend;
    bend.on = globals.IsKeywordEnabled(kBendOn);
    bend.waves = globals.IsKeywordEnabled(kHorizonWaves);
    bend.origin = glm::vec3(globals.GetGlobalVector("_CurveOrigin"));
    bend.ahead = glm::vec3(globals.GetGlobalVector("_ReferenceDirection"));
    const glm::vec4 scale = globals.GetGlobalVector("_Scale");
    // The bend is measured on the ground plane, so the y of the scale plays no part.
    bend.scaleAcross = scale.x;
    bend.scaleAlong = scale.z;
    bend.curvature = globals.GetGlobalFloat("_Curvature");
    bend.flatMargin = globals.GetGlobalFloat("_FlatMargin");
    // Only linear fog has a distance where it becomes complete; exponential fog merely approaches
    // it, so in the other modes meshes are culled by the view alone. A negative end counts as 0.
    const bool linearFog = settings.fog && settings.fogMode == FogMode::Linear;
    const ViewCuller culler(
        view.viewProjection, view.position, bend,
        linearFog ? std::optional<float>(std::max(settings.fogEndDistance, 0.0f)) : std::nullopt);

    // The items hold plain pointers to last frame's renderers and meshes, so none may be carried
    // over. Clearing keeps the capacity, and a steady scene reuses its memory.
    opaque_.clear();
    seeThrough_.clear();
    glossy_.clear();
    ranges_.clear();
    shadows_.Clear();
    skyGrid_.ClearReached();
    // Marks the part of the screen an opaque mesh may cover. An opaque mesh drawn without this
    // could be painted over by the sky, which skips the depth test where nothing is marked.
    const auto reach = [this, &culler](const ViewCuller::Sphere& sphere) {
        const ViewCuller::ScreenBox box = culler.OnScreen(sphere);
        skyGrid_.Reach(box.min, box.max);
    };
    drawn_ = 0;
    culled_ = 0;
    clustersCulled_ = 0;
    world.ForEachVisibleRenderer([&](const MeshRenderer& renderer) {
        // A renderer without a mesh on the GPU is passed over and counts neither as drawn nor as
        // culled.
        const MeshCache::GpuMesh* gpu = meshes_.Get(renderer.mesh());
        if (gpu == nullptr) return;
        Item item{&renderer, gpu, renderer.transform().WorldMatrix(), 0.0f, ranges_.size(), 0};
        const ViewCuller::Sphere bounds = culler.Bounds(gpu->boundsMin, gpu->boundsMax, item.model);
        if (!culler.Visible(bounds)) {
            ++culled_;
            return;
        }
        const bool seeThrough = SeeThrough(renderer);
        if (seeThrough || gpu->clusters.empty()) {
            // See-through triangles blend in the mesh's own order, after the sky.
            ranges_.push_back({0, static_cast<std::size_t>(gpu->indexCount)});
            // See-through meshes are drawn after the sky and so cannot be painted over by it; they
            // need no mark.
            if (!seeThrough) reach(bounds);
        } else {
            for (const MeshClusters::Cluster& cluster : gpu->clusters) {
                const ViewCuller::Sphere clusterBounds =
                    culler.Bounds(cluster.boundsMin, cluster.boundsMax, item.model);
                if (!culler.Visible(clusterBounds)) {
                    ++clustersCulled_;
                    continue;
                }
                // Marked by cluster rather than by the whole mesh, so the sky around a long mesh
                // can still go without the depth test.
                reach(clusterBounds);
                // Clusters next to each other in the buffer go in one draw.
                if (ranges_.size() > item.firstRange &&
                    ranges_.back().firstIndex + ranges_.back().indexCount == cluster.firstIndex) {
                    // Clusters of 300 indices that start at 0 and 300 become one run of 600. Were
                    // the second culled, the next one, at 600, would not meet the run's end at 300
                    // and would start its own.
                    ranges_.back().indexCount += cluster.indexCount;
                } else {
                    // A mesh's first visible cluster comes here even if the last run in the table
                    // happens to end at its index, because that run belongs to another item.
                    ranges_.push_back({cluster.firstIndex, cluster.indexCount});
                }
            }
        }
        item.rangeCount = ranges_.size() - item.firstRange;
        // The sphere round the whole mesh passed but no cluster did. Dropping the item here also
        // means that every item kept owns at least one run.
        if (item.rangeCount == 0) {
            ++culled_;
            return;
        }
        ++drawn_;
        item.distance = glm::length(bounds.center - view.position);
        // A placement gone NaN sorts last rather than breaking the sort's ordering.
        if (std::isnan(item.distance)) item.distance = std::numeric_limits<float>::infinity();
        const Material& material = *renderer.sharedMaterial();
        // Placed after the culling returns, so only renderers drawn this frame are offered to the
        // shadows.
        shadows_.Add(item.model, material);
        (seeThrough                                        ? seeThrough_
         : material.shader() == SurfaceLook::kGlossyShader ? glossy_
                                                           : opaque_)
            .push_back(item);
    });
    // Near to far, so the depth test turns away what hides behind the near things unshaded;
    // see-through things far to near, so each blends over what lies behind it. Equal distances
    // keep the order collected (firstRange grows with it): a stable order without stable_sort's
    // buffer, so the frame allocates nothing.
    const auto nearFirst = [](const Item& a, const Item& b) {
        // Two infinite distances compare equal and are settled by firstRange, which no two items
        // share because each owns at least one run.
        return a.distance != b.distance ? a.distance < b.distance : a.firstRange < b.firstRange;
    };
    const auto farFirst = [](const Item& a, const Item& b) {
        // Only the distance test is turned round; ties still go in the order collected, and an
        // infinite distance comes first here.
        return a.distance != b.distance ? a.distance > b.distance : a.firstRange < b.firstRange;
    };
    std::sort(opaque_.begin(), opaque_.end(), nearFirst);
    std::sort(glossy_.begin(), glossy_.end(), nearFirst);
    std::sort(seeThrough_.begin(), seeThrough_.end(), farFirst);
}

// Sends what the world, glossy, shadow and particle programs have in common; the sky sets its own
// uniforms. The program must already be in use, since GL sets uniforms on the current one.
void WorldRenderer::SetShared(ShaderProgram& program, const RenderWorld& world, const View& view) {
    const ShaderGlobals& globals = world.globals();
    for (const char* name : kGlobalVectors) program.Set(program.Uniform(name), globals.GetGlobalVector(name));
    for (const char* name : kGlobalFloats) program.Set(program.Uniform(name), globals.GetGlobalFloat(name));
    program.Set(program.Uniform("uViewProjection"), view.viewProjection);
    program.Set(program.Uniform("uCameraPosition"), view.position);
    const RenderSettings& settings = world.settings();
    program.Set(program.Uniform("uFogColor"), settings.fogColor);
    program.Set(program.Uniform("uFogParams"), FogParams(settings));
}

// Draw calls this only when the settings have a skybox, which the dereference below relies on. One
// Look feeds both the grid and the uniforms, so cells are joined by the same colours the shader is
// given.
void WorldRenderer::DrawSky(const RenderWorld& world, const Camera& camera, float aspect) {
    if (!skyProgram_->Use()) return;
    const Material& sky = *world.settings().skybox;
    // Directions only: the sky is infinitely far, so the camera's position plays no part.
    glm::mat4 view = camera.ViewMatrix();
    // The fourth column holds the view's translation; resetting it leaves only the rotation.
    view[3] = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    SkyGrid::Look look;
    look.inverseViewProjection = glm::inverse(camera.ProjectionMatrix(aspect) * view);
    look.top = ColourOr(sky, kSkyTop, kDefaultTop);
    look.horizon = ColourOr(sky, kSkyHorizon, kDefaultHorizon);
    look.ground = ColourOr(sky, kSkyGround, kDefaultGround);
    look.tint = ColourOr(sky, RenderSettings::kSkyTint, kNeutralTint);
    // The game turns the sky by an ever-growing angle; wrap it before it loses precision as a float.
    const float degrees = std::fmod(sky.GetFloat(RenderSettings::kSkyRotation), 360.0f);
    // fmod keeps the sign and gives NaN for an infinite or NaN angle: 725 degrees becomes 5, -370
    // becomes -10, and an angle that is not finite means no rotation.
    look.rotation = std::isfinite(degrees) ? glm::radians(degrees) : 0.0f;
    look.fog = world.settings().fogColor;
    look.fogOn = world.settings().fog;
    ShaderProgram& p = *skyProgram_;
    p.Set(p.Uniform("uInverseViewProjection"), look.inverseViewProjection);
    p.Set(p.Uniform("uTopColor"), glm::vec4(look.top, 1.0f));
    p.Set(p.Uniform("uHorizonColor"), glm::vec4(look.horizon, 1.0f));
    p.Set(p.Uniform("uGroundColor"), glm::vec4(look.ground, 1.0f));
    p.Set(p.Uniform("uTint"), glm::vec4(look.tint, 1.0f));
    p.Set(p.Uniform("uRotation"), look.rotation);
    p.Set(p.Uniform("uFogColor"), glm::vec4(look.fog, 1.0f));
    p.Set(p.Uniform("uFogOn"), look.fogOn ? 1.0f : 0.0f);
    // Fewer triangles where the colour runs straight; the shader still colours every corner drawn.
    const std::vector<std::uint16_t>& triangles = skyGrid_.Triangles(look, kSkyTolerance);
    // At the far plane, behind everything drawn, and only where nothing was; where nothing opaque
    // can have been drawn, without reading the depth at all (a software rasteriser's saving).
    glDepthFunc(GL_LEQUAL);
    // The sky leaves the depth buffer as the opaque world wrote it, for the later passes to test
    // against.
    glDepthMask(GL_FALSE);
    // The opaque passes return early when their lists are empty, so blending cannot be taken to be
    // off already.
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(skyArray_);
    // A sky that stands still (the menu's, the shop's) sends nothing.
    if (triangles != skySent_) {
        // Relies on skyArray_ being bound just above, which makes skyIndices_ the current element
        // buffer. Its size was fixed in the constructor at kMostIndices, and this call cannot make
        // it grow.
        calls_.BufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, triangles.size() * sizeof(std::uint16_t),
                             triangles.data());
        skySent_ = triangles;
    }
    // The cells that no opaque mesh reaches come first in the list. With 900 indices of which 600
    // are open, the first draw takes 600 without the depth test and the second the other 300,
    // starting at byte 1200.
    const std::size_t open = skyGrid_.openIndices();
    if (open > 0) {
        glDisable(GL_DEPTH_TEST);
        calls_.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(open), GL_UNSIGNED_SHORT, 0);
    }
    glEnable(GL_DEPTH_TEST);
    if (triangles.size() > open) {
        calls_.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(triangles.size() - open), GL_UNSIGNED_SHORT,
                            open * sizeof(std::uint16_t));
    }
    glBindVertexArray(0);
    // DrawItems takes culling to be on when it starts, so it must be switched back on for the
    // see-through pass.
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
}

// Draws one sorted list with one program. Culling must be on and the front face kFrontFace at
// entry: the two flags before the loop start from that, GL is told only of changes, and the end
// puts both back. The runs are read from ranges_, so the items must come from this frame's
// Collect.
void WorldRenderer::DrawItems(const RenderWorld& world, const View& view, int keywords,
                              const std::vector<Item>& items, bool blended, bool glossy) {
    // An empty list builds no program and touches no GL state.
    if (items.empty()) return;
    ShaderProgram* program = glossy ? Variant(glossyPrograms_, keywords, "glossy",
                                              ShaderSources::kGlossyVertex, ShaderSources::kGlossyFragment)
                                    : Variant(worldPrograms_, keywords, "world", ShaderSources::kWorldVertex,
                                              ShaderSources::kWorldFragment);
    if (program == nullptr) return;
    program->Use();
    SetShared(*program, world, view);
    const RenderSettings& settings = world.settings();
    // The shader wants a unit vector towards the light, so the direction is reversed and
    // normalised: (0, -3, -4) has length 5 and gives (0, 0.6, 0.8). A zero direction cannot be
    // normalised and is replaced by light from straight above.
    const float lightLength = glm::length(settings.lightDirection);
    const glm::vec3 toLight =
        lightLength > 0.0f ? -settings.lightDirection / lightLength : glm::vec3(0, 1, 0);
    program->Set(program->Uniform("uToLight"), toLight);
    program->Set(program->Uniform("uLightColor"), glm::vec3(settings.lightColor));
    program->Set(program->Uniform("uAmbient"), glm::vec3(settings.ambientLight));
    // Looked up once for the pass rather than again for each item.
    const GLint model = program->Uniform("uModel");
    const GLint normalMatrix = program->Uniform("uNormalMatrix");
    const GLint materialColour = program->Uniform("uMaterialColor");
    const GLint lit = program->Uniform("uLit");
    const GLint pattern = program->Uniform("uPattern");
    const GLint gloss = program->Uniform("uGloss");
    const GLint shininess = program->Uniform("uShininess");

    if (blended) {
        glEnable(GL_BLEND);
        // Alpha has a source factor of its own so that blending does not thin out an opaque
        // target: 0.5 over 1 gives 0.5 + 0.5 = 1, where GL_SRC_ALPHA would give 0.25 + 0.5 = 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // See-through items are still hidden by opaque ones in front, but write no depth, so they
        // cannot hide each other.
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    bool culling = true;
    bool mirrored = false;
    for (const Item& item : items) {
        const Material& material = *item.renderer->sharedMaterial();
        // The upper 3x3 holds rotation and scale without the translation. A scale of (-1, 1, 1)
        // has determinant -1 and counts as mirrored, while mirroring along two axes cancels out.
        const glm::mat3 linear(item.model);
        // A mirrored placement turns every triangle round; so must the test for which side faces us.
        const bool flip = glm::determinant(linear) < 0.0f;
        if (flip != mirrored) glFrontFace(flip ? kMirroredFrontFace : kFrontFace);
        mirrored = flip;
        const bool cull = !material.HasFloat(kCullProperty) || material.GetFloat(kCullProperty) != 0.0f;
        if (cull != culling) (cull ? glEnable : glDisable)(GL_CULL_FACE);
        culling = cull;
        // Keeps normals at right angles to their surface under uneven scale: where x is stretched
        // by 2, the normal's x is halved.
        const glm::mat3 normals = glm::inverseTranspose(linear);
        program->Set(model, item.model);
        program->Set(normalMatrix, normals);
        program->Set(materialColour, material.color());
        program->Set(lit, Unlit(material) ? 0 : 1);
        if (glossy) {
            program->Set(pattern, material.GetFloat(SurfaceLook::kPattern));
            program->Set(gloss, material.GetFloat(SurfaceLook::kGloss));
            // A shininess below 1, zero and negative values included, is raised to 1.
            program->Set(shininess, std::max(material.GetFloat(SurfaceLook::kShininess), 1.0f));
        }
        glBindVertexArray(item.gpu->vertexArray);
        for (std::size_t r = item.firstRange; r < item.firstRange + item.rangeCount; ++r) {
            // GL wants the start of a run in bytes: one that begins at index 300 with two-byte
            // indices starts at byte 600.
            calls_.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(ranges_[r].indexCount),
                                item.gpu->indexType, ranges_[r].firstIndex * item.gpu->indexBytes());
        }
    }
    // The last item may have left either state changed, and the next pass counts on the defaults.
    if (!culling) glEnable(GL_CULL_FACE);
    if (mirrored) glFrontFace(kFrontFace);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

// Draws the triangles Collect gathered, all in one dark colour. They are tested against the depth
// of the world but write none.
void WorldRenderer::DrawShadows(const RenderWorld& world, const View& view, int keywords) {
    const std::vector<float>& vertices = shadows_.vertices();
    if (vertices.empty()) return;
    ShaderProgram* program = Variant(shadowPrograms_, keywords, "shadows", ShaderSources::kShadowVertex,
                                     ShaderSources::kShadowFragment);
    if (program == nullptr) return;
    program->Use();
    SetShared(*program, world, view);
    program->Set(program->Uniform("uShadowColor"), glm::vec3(0.05f, 0.05f, 0.08f));
    glBindVertexArray(shadowArray_);
    // The GL_ARRAY_BUFFER binding is not part of a vertex array, so binding shadowArray_ alone
    // would leave the upload going to another buffer.
    glBindBuffer(GL_ARRAY_BUFFER, shadowBuffer_);
    shadowsSent_.Send(calls_, GL_ARRAY_BUFFER, vertices, GL_DYNAMIC_DRAW);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    calls_.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size() / DropShadows::kFloatsPerVertex));
    // The see-through pass comes next and expects culling on.
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

// Writes each live particle as six vertices that share its centre, size and colour and differ only
// in the corner; the camera's right and up go along as uniforms. Particles are drawn in the order
// the systems give them, unsorted, and write no depth.
void WorldRenderer::DrawParticles(const RenderWorld& world, const View& view, int keywords) {
    particleVertices_.clear();
    constexpr float kCorners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
    world.ForEachLiveParticleSystem([&](const ParticleSystem& system) {
        for (const ParticleSystem::Particle& particle : system.particles()) {
            // Particles fade over the last third of their life instead of popping out.
            const float life = particle.lifetime > 0.0f ? particle.age / particle.lifetime : 1.0f;
            // At half its life a particle gives 1.5, clamped to full strength; at nine tenths it
            // gives 0.3. A lifetime of 0 or less counts as used up, so its alpha becomes 0.
            const float fade = std::clamp((1.0f - life) * 3.0f, 0.0f, 1.0f);
            for (const auto& corner : kCorners) {
                // The order must match the attribute sizes 3, 2, 1, 4 set in the constructor.
                particleVertices_.insert(particleVertices_.end(),
                                         {particle.position.x, particle.position.y, particle.position.z,
                                          corner[0], corner[1], particle.size, particle.color.r,
                                          particle.color.g, particle.color.b, particle.color.a * fade});
            }
        }
    });
    if (particleVertices_.empty()) return;
    ShaderProgram* program = Variant(particlePrograms_, keywords, "particles", ShaderSources::kParticleVertex,
                                     ShaderSources::kParticleFragment);
    if (program == nullptr) return;
    program->Use();
    SetShared(*program, world, view);
    program->Set(program->Uniform("uCameraRight"), view.right);
    program->Set(program->Uniform("uCameraUp"), view.up);
    glBindVertexArray(particleArray_);
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
    particlesSent_.Send(calls_, GL_ARRAY_BUFFER, particleVertices_, GL_DYNAMIC_DRAW);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // Ten floats make a vertex, so one particle's 60 floats are drawn as 6 vertices.
    calls_.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(particleVertices_.size() / kParticleFloats));
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace glumo
