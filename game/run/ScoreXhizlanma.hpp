#pragma once

#include <tuple>

#include "engine/core/Component.hpp"
#include "engine/core/FieldTable.hpp"

namespace glumo {
class MeshRenderer;
class Rigidbody;
}  // namespace glumo

namespace glumo::game {

class Karakter;
class SONSUZYOL;
class Score;
class karakterani;

// Carries the character forward every fixed step at the speed of one of six levels chosen by the
// score; each level above the first also sets the multiplier, roll step, gravity, jetpack length
// and run sound pitch. At scene start it tints the character in the colour saved in the shop.
class ScoreXhizlanma : public Component {
public:
    // One speed level above the first: entered once the score is strictly above `above`.
    struct Level {
        float above;
        float hiz;
        float kati;
        float donme;
        int gr;
        float pitch;
        float bekletime;
    };
    // Below this score the speed is that of the first level.
    static constexpr float kFirstLevelBound = 800.0f;
    static constexpr float kFirstLevelSpeed = 20.0f;
    // Levels 6 down to 2, tested from the top: the first one whose bound the score passes wins.
    // clang-format off
    static constexpr Level kLevels[] = {
        {50000.0f, 45.0f, 6.0f, 18.0f, 26, 1.0f, 2.0f},
        {20000.0f, 40.0f, 5.0f, 17.0f, 23, 0.95f, 2.3f},
        {10000.0f, 35.0f, 4.0f, 15.0f, 20, 0.9f, 2.8f},
        {4000.0f, 30.0f, 3.0f, 15.0f, 18, 0.85f, 3.3f},
        {800.0f, 25.0f, 2.0f, 14.0f, 15, 0.8f, 3.85f},
    };
    // clang-format on

    bool anamenudonus = false;         // set on leaving for the menu: holds the speed at 0
    SONSUZYOL* sonsuz = nullptr;       // the run controller: `dead`, `GlumoSFX`, `jumpSFX`
    float hiz = 0.0f;                  // forward speed, world units per second
    Rigidbody* rb = nullptr;           // the character's body; its object is the one moved
    Score* sc = nullptr;               // the score that picks the level
    MeshRenderer* material = nullptr;  // the character's renderer, tinted by the saved colour
    karakterani* a = nullptr;          // the roll animator: its roll step `dönme`
    Karakter* k = nullptr;             // the character: `ii`, `gr`, `yeri`, `bekletime`

    // Tints the character once, before the first frame.
    void Start() override;
    // Every fixed step: the speed step.
    void FixedUpdate() override;

    // Picks the level while on the ground, carries the character forward while the run goes on,
    // and holds the speed at 0 while the run is stopped or being left.
    void hizXkontrol();
    // Tints the character's own material in the saved colour; an unknown name changes nothing.
    void karakterRenkDegis();

private:
    void ApplyLevel(float score);
};

// ScoreXhizlanma's fields, declared once: the state dump, the wiring checks and the scene tests read them.
constexpr auto Fields(FieldsOf<ScoreXhizlanma>) {
    using namespace fields;
    return std::make_tuple(Value("anamenudonus", &ScoreXhizlanma::anamenudonus),
                           Reference("sonsuz", &ScoreXhizlanma::sonsuz), Value("hiz", &ScoreXhizlanma::hiz),
                           Reference("rb", &ScoreXhizlanma::rb), Reference("sc", &ScoreXhizlanma::sc),
                           Reference("material", &ScoreXhizlanma::material),
                           Reference("a", &ScoreXhizlanma::a), Reference("k", &ScoreXhizlanma::k));
}

}  // namespace glumo::game
