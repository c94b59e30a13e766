/*
 * Two helpers for building scenes: `MeshObject` creates a new drawn object, while `AddBox` adds a
 * collider to an object that already exists. Both return what they made, so the caller can go on
 * setting it up.
 */
#include "game/scenes/kit/SceneKit.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/MeshRenderer.hpp"

namespace glumo::game::kit {

GameObject& MeshObject(Scene& scene, std::string name, GameObject* parent, std::shared_ptr<const Mesh> mesh,
                       std::shared_ptr<Material> material, const glm::vec3& localPosition) {
    GameObject& object = scene.CreateObject(std::move(name), parent);
    object.transform().localPosition = localPosition;
    // Mesh and material are shared pointers, so several objects can be given the same ones.
    object.AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
    return object;
}

BoxCollider& AddBox(GameObject& object, const glm::vec3& size, const glm::vec3& center, bool trigger) {
    auto* box = object.AddComponent<BoxCollider>();
    box->size = size;
    box->center = center;
    box->isTrigger = trigger;
    return *box;
}

}  // namespace glumo::game::kit
