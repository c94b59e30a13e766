#pragma once

#include <functional>
#include <future>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"

namespace glumo {
class Mesh;
class MeshRenderer;
}  // namespace glumo

namespace glumo::game {

// Hands its object's mesh renderer a mesh that is being made on a worker thread, on the frame
// its object first leaves the place it was built at (waiting for the mesh if it is not made
// yet), so a scene need not build meshes for objects that wait out of sight before its first
// frame. The moment is the object's own, never the worker's: pictures do not depend on timing.
class DeferredMesh : public Component {
public:
    using Made = std::shared_future<std::shared_ptr<const Mesh>>;
    // One worker thread making meshes in turn: the futures of its meshes, in the order given,
    // and the worker itself, which the last of its holders waits for.
    struct Worker {
        std::vector<Made> meshes;
        std::shared_ptr<const void> thread;
    };
    // Starts making the meshes on one thread, one after the other: one thread leaves the other
    // cores to the frame, and its memory is one allocator arena, taken up again by the next.
    [[nodiscard]] static Worker MakeAside(std::vector<std::function<std::shared_ptr<const Mesh>()>> makes);

    MeshRenderer* target = nullptr;      // set up in the scene
    Made mesh;                           // set up in the scene, from MakeAside
    std::shared_ptr<const void> worker;  // set up in the scene: the thread making `mesh`

    // Notes where the object waits.
    void Start() override;
    // Before the frame is drawn: once the object has moved, gives the renderer its mesh and
    // stops looking.
    void LateUpdate() override;

private:
    glm::vec3 waitsAt_{0.0f};
};

}  // namespace glumo::game
