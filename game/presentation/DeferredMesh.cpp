#include "game/presentation/DeferredMesh.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"

namespace glumo::game {

void DeferredMesh::Start() {
    waitsAt_ = transform().position();
}

void DeferredMesh::LateUpdate() {
    if (transform().position() == waitsAt_) return;
    if (target != nullptr && mesh.valid()) target->SetMesh(mesh.get());
    mesh = {};
    SetEnabled(false);
}

}  // namespace glumo::game
