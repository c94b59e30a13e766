#pragma once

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
    explicit PickupSpinner(const glm::vec3& axis) : axis_(axis) {}
    PickupSpinner(const PickupSpinner&) = default;

private:
    glm::vec3 axis_;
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
