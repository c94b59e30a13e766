#include "game/scenes/run/RunLayers.hpp"

#include <array>
#include <utility>

#include "engine/physics/Physics.hpp"

namespace glumo::game {

namespace {

using namespace layers;

constexpr std::array kRunLayers{kBall, kRoad, kMarker, kObstacle, kPickup, kJetpack, kSpring};

// The pairs that meet, each with who reacts to it.
constexpr std::array<std::pair<int, int>, 9> kMeeting{{
    {kBall, kRoad},         // landing (Karakter), and the ball rolls on it
    {kBall, kMarker},       // leapfrog and theme change (SONSUZYOL)
    {kBall, kObstacle},     // death (SONSUZYOL)
    {kBall, kPickup},       // a gem or the carrot taken (Karakter)
    {kBall, kJetpack},      // the jetpack flight (Karakter)
    {kBall, kSpring},       // the bounce (Karakter)
    {kPickup, kObstacle},   // a spinner on an obstacle parks itself
    {kPickup, kJetpack},    // a spinner on the jetpack pickup parks itself
    {kJetpack, kObstacle},  // the jetpack pickup's own spinner parks it off an obstacle
}};

}  // namespace

void SetUpRunLayers(Physics& physics) {
    for (int a : kRunLayers) {
        for (int b : kRunLayers) physics.SetLayersMeet(a, b, false);
    }
    for (const auto& [a, b] : kMeeting) physics.SetLayersMeet(a, b, true);
}

}  // namespace glumo::game
