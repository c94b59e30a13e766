#pragma once

#include <future>
#include <glm/vec3.hpp>
#include <memory>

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
    MeshRenderer* target = nullptr;                        // set up in the scene
    std::shared_future<std::shared_ptr<const Mesh>> mesh;  // set up in the scene (see MakeAside)

    // Notes where the object waits.
    void Start() override;
    // Before the frame is drawn: once the object has moved, gives the renderer its mesh and
    // stops looking.
    void LateUpdate() override;

    using Made = std::shared_future<std::shared_ptr<const Mesh>>;
    // Starts making a mesh on a worker thread, once `after` (when given) is made: meshes made
    // one after the other leave the other cores to the frame.
    template <class Make>
    static Made MakeAside(Make make, Made after = {}) {
        return std::async(std::launch::async,
                          [make = std::move(make), after = std::move(after)] {
                              if (after.valid()) after.wait();
                              return make();
                          })
            .share();
    }

private:
    glm::vec3 waitsAt_{0.0f};
};

}  // namespace glumo::game
