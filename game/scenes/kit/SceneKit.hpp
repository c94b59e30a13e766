#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <string>

namespace glumo {
class BoxCollider;
class GameObject;
class Material;
class Mesh;
class Scene;
}  // namespace glumo

namespace glumo::game::kit {

// An object drawing `mesh` with `material`, under parent (or at the root), at a local position.
GameObject& MeshObject(Scene& scene, std::string name, GameObject* parent, std::shared_ptr<const Mesh> mesh,
                       std::shared_ptr<Material> material, const glm::vec3& localPosition);
// A box collider of full size `size` centred at `center` in the object's space.
BoxCollider& AddBox(GameObject& object, const glm::vec3& size, const glm::vec3& center, bool trigger);

}  // namespace glumo::game::kit
