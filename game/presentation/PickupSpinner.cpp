#include "game/presentation/PickupSpinner.hpp"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider.hpp"
#include "game/common/Tags.hpp"

namespace glumo::game {

void PickupSpinner::Update() {
    const float degrees = kDegreesPerSecond * time().deltaTime();
    Transform& own = transform();
    own.localRotation = own.localRotation * glm::angleAxis(glm::radians(degrees), axis_);
}

void PickupSpinner::OnTriggerEnter(Collider& other) {
    if (other.CompareTag(tags::kEngel)) transform().SetPosition(kParking);
    if (other.CompareTag(tags::kJetpeck)) transform().SetPosition(kParking);
}

}  // namespace glumo::game
