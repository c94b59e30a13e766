/*
 * Turns a pickup a little every frame and moves it to the parking position when it touches a
 * collider with either of two tags.
 */
#include "game/presentation/PickupSpinner.hpp"

#include <bit>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider.hpp"
#include "game/common/Tags.hpp"

namespace glumo::game {

void PickupSpinner::Update() {
    const float seconds = time().deltaTime();
    // The quaternion is rebuilt only when the frame time differs in its bits, so equal steps reuse
    // it.
    if (std::bit_cast<std::uint32_t>(seconds) != turnFor_) {
        turnFor_ = std::bit_cast<std::uint32_t>(seconds);
        turn_ = Turn(seconds, axis_);
    }
    Transform& own = transform();
    // Multiplying on the right turns the object about its own axis.
    own.localRotation = own.localRotation * turn_;
}

glm::quat PickupSpinner::Turn(float seconds, const glm::vec3& axis) {
    return glm::angleAxis(glm::radians(kDegreesPerSecond * seconds), axis);
}

void PickupSpinner::OnTriggerEnter(Collider& other) {
    if (other.CompareTag(tags::kEngel)) transform().SetPosition(kParking);
    if (other.CompareTag(tags::kJetpeck)) transform().SetPosition(kParking);
}

}  // namespace glumo::game
