#include "game/presentation/DeferredMesh.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"

namespace glumo::game {

DeferredMesh::Worker DeferredMesh::MakeAside(
    std::vector<std::function<std::shared_ptr<const Mesh>()>> makes) {
    auto promises = std::make_shared<std::vector<std::promise<std::shared_ptr<const Mesh>>>>(makes.size());
    Worker worker;
    for (auto& promise : *promises) worker.meshes.push_back(promise.get_future().share());
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // The browser build starts no threads: the meshes are made here and now.
    for (std::size_t i = 0; i < makes.size(); ++i) (*promises)[i].set_value(makes[i]());
#else
    // The future of std::async waits for its thread when it goes: held by every DeferredMesh, it
    // goes with the last of them.
    worker.thread = std::make_shared<std::future<void>>(
        std::async(std::launch::async, [makes = std::move(makes), promises] {
            for (std::size_t i = 0; i < makes.size(); ++i) (*promises)[i].set_value(makes[i]());
        }));
#endif
    return worker;
}

void DeferredMesh::Start() {
    waitsAt_ = transform().position();
}

void DeferredMesh::LateUpdate() {
    if (transform().position() == waitsAt_) return;
    if (target != nullptr && mesh.valid()) target->SetMesh(mesh.get());
    mesh = {};
    worker.reset();
    SetEnabled(false);
}

}  // namespace glumo::game
