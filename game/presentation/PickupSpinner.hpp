#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.hpp"

namespace glumo::game {

// Spins a pickup on the spot about one of its own axes, and takes it out of play when it
// overlaps an obstacle or the jetpack pickup, so no pickup is left buried in either.
class PickupSpinner : public Component {
public:
    static constexpr float kDegreesPerSecond = 250.0f;
    // Far behind the start of the road, where nothing ever comes.
    static constexpr glm::vec3 kParking{0.001f, -0.378f, -331.614f};

    // Turns by the scaled frame time, so a pause stops it.
    void Update() override;
    // Parks the pickup on contact with an obstacle or the jetpack pickup.
    void OnTriggerEnter(Collider& other) override;

protected:
    explicit PickupSpinner(const glm::vec3& axis) : axis_(axis), turn_(Turn(0.0f, axis)) {}
    PickupSpinner(const PickupSpinner&) = default;

private:
    // The turn about the axis in a frame of that many seconds.
    [[nodiscard]] static glm::quat Turn(float seconds, const glm::vec3& axis);

    glm::vec3 axis_;
    // The turn of the last frame time seen: frames of the same length turn by the same quaternion,
    // so it is worked out again only when the length changes (compared bit for bit).
    std::uint32_t turnFor_ = 0;  // the bits of 0.0f, which turn_ starts at
    glm::quat turn_;
};

// Spins a gem about its up axis.
class gemAni : public PickupSpinner {
public:
    gemAni() : PickupSpinner({0.0f, 1.0f, 0.0f}) {}
};

// Spins a gem about its forward axis.
class gercekGEMANi : public PickupSpinner {
public:
    gercekGEMANi() : PickupSpinner({0.0f, 0.0f, 1.0f}) {}
};

// Spins the carrot about its down axis.
class havucani : public PickupSpinner {
public:
    havucani() : PickupSpinner({0.0f, -1.0f, 0.0f}) {}
};

}  // namespace glumo::game
