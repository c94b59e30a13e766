#pragma once

#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/ShaderGlobals.hpp"

namespace glumo {

class Camera;
class Log;

// What there is to draw: the cameras, mesh renderers and particle systems of the scene, the
// render settings and the global shader values. Holds state only; the platform draws it.
class RenderWorld {
public:
    explicit RenderWorld(Log& log) : globals_(log) {}
    RenderWorld(const RenderWorld&) = delete;
    RenderWorld& operator=(const RenderWorld&) = delete;

    [[nodiscard]] ShaderGlobals& globals() { return globals_; }
    [[nodiscard]] const ShaderGlobals& globals() const { return globals_; }
    [[nodiscard]] RenderSettings& settings() { return settings_; }
    [[nodiscard]] const RenderSettings& settings() const { return settings_; }

    // The first enabled camera, in the order they woke, on an active object tagged "MainCamera";
    // nullptr when there is none.
    [[nodiscard]] Camera* mainCamera() const;
    // Each renderer that is enabled on an active object and has a mesh and a material. A
    // template, so that the renderer's walk each frame makes no std::function (no allocation).
    template <class Fn>
    void ForEachVisibleRenderer(Fn&& fn) const {
        for (MeshRenderer* renderer : renderers_) {
            if (renderer->visible()) fn(*renderer);
        }
    }
    // Each particle system with particles in flight, on an active object.
    template <class Fn>
    void ForEachLiveParticleSystem(Fn&& fn) const {
        for (ParticleSystem* system : particleSystems_) {
            if (system->gameObject().activeInHierarchy() && system->particleCount() > 0) fn(*system);
        }
    }

    // Component side: renderers, cameras and particle systems join when they wake and leave when
    // they are destroyed.
    void Add(MeshRenderer& renderer) { renderers_.push_back(&renderer); }
    void Remove(MeshRenderer& renderer) { std::erase(renderers_, &renderer); }
    void Add(Camera& camera) { cameras_.push_back(&camera); }
    void Remove(Camera& camera) { std::erase(cameras_, &camera); }
    void Add(ParticleSystem& system) { particleSystems_.push_back(&system); }
    void Remove(ParticleSystem& system) { std::erase(particleSystems_, &system); }

private:
    ShaderGlobals globals_;
    RenderSettings settings_;
    std::vector<MeshRenderer*> renderers_;
    std::vector<Camera*> cameras_;
    std::vector<ParticleSystem*> particleSystems_;
};

}  // namespace glumo
