#pragma once

#include <array>
#include <cstdint>
#include <glm/vec3.hpp>
#include <tuple>

#include "engine/core/Component.hpp"
#include "engine/core/FieldTable.hpp"

namespace glumo {
class GameObject;
}

namespace glumo::game {

class Karakter;

// Keeps the nine obstacles, their gem rows and the three pickups cycling ahead of the character.
// It creates nothing: every object exists once in the scene and is moved again and again.
class enemySpawn : public Component {
public:
    // The defaults of `jettcoiny` and `yekseni`, and the heights the placements use.
    static constexpr float kJetpackColumnHeight = 4.3f;
    static constexpr float kStandHeight = -0.73f;
    static constexpr float kLiftedGemHeight = 2.0f;  // GEM4 floats over ue1
    static constexpr float kJetpackHeight = 0.22f;   // the jetpack pickup lies this high

    Karakter* kk = nullptr;                  // the character: its carrot `havucObject` and `beklee()`
    GameObject* karkter = nullptr;           // the character's object; its z drives recycling
    GameObject* e1 = nullptr;                // obstacle 1 of the chain; follows tas5
    GameObject* e2 = nullptr;                // obstacle 2
    GameObject* e3 = nullptr;                // obstacle 3
    GameObject* ue1 = nullptr;               // obstacle 4; always in the middle lane
    GameObject* tas1 = nullptr;              // obstacle 5; brings the carrot along
    GameObject* tas2 = nullptr;              // obstacle 6
    GameObject* tas3 = nullptr;              // obstacle 7
    GameObject* tas4 = nullptr;              // obstacle 8
    GameObject* tas5 = nullptr;              // obstacle 9; brings the jetpack pickup along
    GameObject* yay = nullptr;               // the spring, placed beside e1
    GameObject* jetpeck = nullptr;           // the jetpack pickup on the road, placed beside tas5
    GameObject* GEM1 = nullptr;              // gem row of obstacle 1
    GameObject* GEM2 = nullptr;              // gem row of obstacle 2
    GameObject* GEM3 = nullptr;              // gem row of obstacle 3
    GameObject* GEM4 = nullptr;              // gem row of obstacle 4; lifted over ue1
    GameObject* GEM5 = nullptr;              // gem row of obstacle 5
    GameObject* GEM6 = nullptr;              // gem row of obstacle 6
    GameObject* GEM7 = nullptr;              // gem row of obstacle 7
    GameObject* GEM8 = nullptr;              // gem row of obstacle 8
    GameObject* GEM9 = nullptr;              // gem row of obstacle 9
    GameObject* JG1 = nullptr;               // jetpack gem 1, laid out in the air
    GameObject* JG2 = nullptr;               // jetpack gem 2, laid out in the air
    GameObject* JG3 = nullptr;               // jetpack gem 3, laid out in the air
    GameObject* JG4 = nullptr;               // jetpack gem 4, laid out in the air
    GameObject* JG5 = nullptr;               // jetpack gem 5, laid out in the air
    GameObject* JG6 = nullptr;               // jetpack gem 6, laid out in the air
    GameObject* JG7 = nullptr;               // jetpack gem 7, laid out in the air
    GameObject* JG8 = nullptr;               // jetpack gem 8, laid out in the air
    GameObject* JG9 = nullptr;               // jetpack gem 9, laid out in the air
    std::int32_t engelarasifark = 10;        // spacing along z between consecutive obstacles
    float jettcoiny = kJetpackColumnHeight;  // height of the jetpack gem column
    float jettcoinara = 10.0f;               // spacing along z of the jetpack gem column
    float ileri = 150.0f;                    // how far ahead the field clearing moves everything
    float randomlane = 0.0f;                 // lane number (0, 1, 2) of the last lane draw
    float aralik = 0.0f;                     // the lane x used by the next placement
    float yekseni = kStandHeight;            // height at which obstacles and the spring stand

    // Notes the scene's scales (the ones `buyult` restores) and lays out the chain ahead.
    void Start() override;
    // Recycles every obstacle the character has passed by more than 3 units.
    void FixedUpdate() override;

    // Lays out the jetpack gem column ahead of the character, then starts its flight.
    void jetpackcoinsirala();
    // Moves every obstacle, gem row and the spring `ileri` ahead and parks the jetpack pickup.
    void alantemizleme();
    // Shrinks the obstacles, gem rows and the spring to nothing over half a second.
    void kucult();
    // Grows them back to their normal scale over half a second.
    void buyult();
    // Places the nine obstacles one spacing apart, from 50 units ahead of the character.
    void baslangic();

private:
    // One lane x (-1.5, 0, 1.5) at random; the lane number goes to `randomlane`.
    float GetRandomLane();
    // Recycles `obstacle` one spacing beyond `lastObstacle` once the character is past it.
    void UpdateObstacle(GameObject* obstacle, GameObject* lastObstacle);
    // Moves `aralik` to one of the two other lanes, at random.
    void aralikDegis();
    // Lays the obstacle's gem row behind it by chance.
    void CreateGEM(GameObject* obstacle, GameObject* lastObstacle);

    // The nine obstacles in chain order, e1 first.
    [[nodiscard]] std::array<GameObject*, 9> Chain() const;
    // Their gem rows, in the same order.
    [[nodiscard]] std::array<GameObject*, 9> GemRows() const;
    // The jetpack gem column, JG1 first.
    [[nodiscard]] std::array<GameObject*, 9> JetpackGems() const;
    // The gem row that belongs to an obstacle of the chain; null for anything else.
    [[nodiscard]] GameObject* GemRowOf(const GameObject* obstacle) const;
    // The scale the scene gave an obstacle, a gem row or the spring.
    [[nodiscard]] glm::vec3 NormalScaleOf(const GameObject* object) const;
    // Logs every reference the scene left unset.
    void ReportMissingReferences();

    std::array<glm::vec3, 19> normalScales_{};  // Chain(), then GemRows(), then yay, as the scene made them
};

// enemySpawn's fields, declared once: the state dump, the wiring checks and the scene tests read them.
constexpr auto Fields(FieldsOf<enemySpawn>) {
    using namespace fields;
    return std::make_tuple(
        Required("kk", &enemySpawn::kk), Required("karkter", &enemySpawn::karkter),
        Required("e1", &enemySpawn::e1), Required("e2", &enemySpawn::e2), Required("e3", &enemySpawn::e3),
        Required("ue1", &enemySpawn::ue1), Required("tas1", &enemySpawn::tas1),
        Required("tas2", &enemySpawn::tas2), Required("tas3", &enemySpawn::tas3),
        Required("tas4", &enemySpawn::tas4), Required("tas5", &enemySpawn::tas5),
        Required("yay", &enemySpawn::yay), Required("jetpeck", &enemySpawn::jetpeck),
        Required("GEM1", &enemySpawn::GEM1), Required("GEM2", &enemySpawn::GEM2),
        Required("GEM3", &enemySpawn::GEM3), Required("GEM4", &enemySpawn::GEM4),
        Required("GEM5", &enemySpawn::GEM5), Required("GEM6", &enemySpawn::GEM6),
        Required("GEM7", &enemySpawn::GEM7), Required("GEM8", &enemySpawn::GEM8),
        Required("GEM9", &enemySpawn::GEM9), Required("JG1", &enemySpawn::JG1),
        Required("JG2", &enemySpawn::JG2), Required("JG3", &enemySpawn::JG3),
        Required("JG4", &enemySpawn::JG4), Required("JG5", &enemySpawn::JG5),
        Required("JG6", &enemySpawn::JG6), Required("JG7", &enemySpawn::JG7),
        Required("JG8", &enemySpawn::JG8), Required("JG9", &enemySpawn::JG9),
        Value("engelarasifark", &enemySpawn::engelarasifark), Value("jettcoiny", &enemySpawn::jettcoiny),
        Value("jettcoinara", &enemySpawn::jettcoinara), Value("ileri", &enemySpawn::ileri),
        Value("randomlane", &enemySpawn::randomlane), Value("aralik", &enemySpawn::aralik),
        Value("yekseni", &enemySpawn::yekseni));
}

}  // namespace glumo::game
