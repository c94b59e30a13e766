#pragma once

#include <memory>

#include "engine/core/Component.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"

namespace glumo {

// Draws a mesh with a material at its object's transform, while enabled on an active object.
// The material is shared with other renderers until material() is called: from then on this
// renderer draws with an instance of its own, and writes to it leave the shared one alone.
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material)
        : mesh_(std::move(mesh)), material_(std::move(material)) {}
    // A copy shares the material the original draws with (its instance included) and makes an
    // instance of its own only when asked.
    MeshRenderer(const MeshRenderer& other)
        : Component(other), mesh_(other.mesh_), material_(other.material_) {}

    void Awake() override;
    void OnDestroy() override;

    [[nodiscard]] const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }
    // Draws this mesh from now on (nothing, when null).
    void SetMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }

    // The material drawn with (the instance, once there is one); may be null.
    [[nodiscard]] const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    // Draws with this material from now on, shared, dropping any instance.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material: made on the first call as a copy of the shared one (a plain
    // white material when there is none), the same object on every later call.
    [[nodiscard]] Material& material();
    [[nodiscard]] bool hasInstance() const { return instanced_; }

    // Enabled, on an active object, with a mesh and a material.
    [[nodiscard]] bool visible() const { return isActiveAndEnabled() && mesh_ && material_; }

private:
    std::shared_ptr<const Mesh> mesh_;
    std::shared_ptr<Material> material_;
    bool instanced_ = false;
};

}  // namespace glumo
