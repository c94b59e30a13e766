#pragma once

#include <cstdint>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/FieldTable.hpp"

namespace glumo {
class AudioSource;
class GameObject;
class Material;
class MeshRenderer;
class Rigidbody;
}  // namespace glumo

namespace glumo::game {

class Karakter;
class Paused;
class Score;
class ScoreXhizlanma;
class Swipe;
class enemySpawn;
class karakterani;

// The run controller, on the character's object beside Karakter: dresses the ball in the saved hat
// and skin, keeps the road endless by leapfrogging two segments, changes the scenery theme every
// ten seconds, ends the run at an obstacle and continues it after an advert or for gems.
// Every reference below is wired by the scene builder.
class SONSUZYOL : public Component {
public:
    // What the first gem continue costs; each later death doubles it.
    static constexpr std::int32_t kFirstContinuePrice = 100;
    // Seconds of fixed-step time a theme lasts before the next one is drawn.
    static constexpr float kThemeSeconds = 10.0f;
    // Follows the price in the gem continue offer.
    static constexpr const char* kPriceSuffix = " gem \ncontinue";

    std::shared_ptr<Material> skybox0;        // kept for the scene; nothing reads it
    std::vector<GameObject*> hats;            // hats of the plain ball, each named after a hat
    std::vector<GameObject*> skins;           // skins, each named after a skin
    std::vector<GameObject*> phats;           // hats fitted to the skin "pumpkin"
    std::vector<GameObject*> oskins;          // hats fitted to the skin "orange"
    std::vector<GameObject*> bhat;            // hats fitted to the skin "baseball"
    GameObject* nobinbessyuzERROR = nullptr;  // the not-enough-gems panel
    Paused* p = nullptr;                      // runs the continue countdown
    enemySpawn* es = nullptr;                 // clears the field at a continue
    GameObject* respawnad = nullptr;          // the advert continue offer
    GameObject* resapwncoin = nullptr;        // the gem continue offer (calls gemrespawn)
    GameObject* respawncointxt = nullptr;     // carries the text with the gem continue price
    MeshRenderer* DARE = nullptr;             // the ball's renderer, hidden under a special skin
    GameObject* deadscreen = nullptr;         // the game-over panel shaken at death
    GameObject* GameoverSFXobject = nullptr;  // kept for the scene; nothing reads it
    bool dead = false;                        // the run is stopped: dead, counting down or paused
    ScoreXhizlanma* saaa = nullptr;           // speed levels: `hiz` stops at death
    GameObject* swittt = nullptr;             // the swipe-input object, hidden at death
    Rigidbody* RB = nullptr;                  // the ball's body
    GameObject* karliyol1 = nullptr;          // snow segment 1
    GameObject* karliyol2 = nullptr;          // snow segment 2
    GameObject* colyolu1 = nullptr;           // desert segment 1
    GameObject* colyolu2 = nullptr;           // desert segment 2
    GameObject* cimenyol1 = nullptr;          // grass segment 1
    GameObject* cimenyol2 = nullptr;          // grass segment 2
    GameObject* cehennemyol1 = nullptr;       // hell segment 1
    GameObject* cehennemyol2 = nullptr;       // hell segment 2
    GameObject* cennetyol1 = nullptr;         // heaven segment 1
    GameObject* cennetyol2 = nullptr;         // heaven segment 2
    GameObject* yol1 = nullptr;               // the current segment 1, set on the first fixed step
    GameObject* yol2 = nullptr;               // the current segment 2, set on the first fixed step
    Score* s = nullptr;                       // the score
    GameObject* bittiscreen = nullptr;        // the game-over screen
    GameObject* anases = nullptr;             // the run's music object
    GameObject* cimensss = nullptr;           // the grass-rolling sound object
    GameObject* pausebtn = nullptr;           // the pause button
    AudioSource* GameoverSFX = nullptr;       // death sound
    AudioSource* GlumoSFX = nullptr;          // run sound; the speed levels set its pitch
    AudioSource* jumpSFX = nullptr;           // run sound; the speed levels set its pitch
    AudioSource* errorsfx = nullptr;          // refusal of a gem continue
    std::int32_t Tema = 0;                    // the theme index, 0 grass .. 4 heaven
    std::int32_t ilk = 1;                     // 1 until the first fixed step set up the road
    std::int32_t olumSonra = 0;               // deaths so far in this run
    float zaman = 0.0f;                       // the theme timer, seconds
    Karakter* k = nullptr;                    // the character
    Swipe* sa = nullptr;                      // kept for the scene; nothing reads it
    float ikiyolarasi = 0.0f;                 // z from one segment's origin to the next; the scene sets it
    karakterani* asa = nullptr;               // the roll animator; `s` 1 holds the fixed pose

private:
    std::int32_t gem = kFirstContinuePrice;  // the next gem continue's price
    std::int32_t xxx = 0;                    // 1 once the advert continue was used this run
    std::string hatName;                     // the saved hat, read at scene start
    std::string skinName;                    // the saved skin, read at scene start
    float skybtime = 1.0f;                   // seconds the sky tint takes to fade at a marker

public:
    // Scene start: dresses the ball in the saved hat and skin, sets the grass fog and sky.
    void Start() override;
    // Every fixed step: the first step's road set-up and the theme timer.
    void FixedUpdate() override;
    // Leapfrogs the road at a segment marker, ends the run at an obstacle, recolours at a
    // theme marker.
    void OnTriggerEnter(Collider& other) override;

    // The advert continue: the reward handler of the run's rewarded advert calls it.
    void Respawn();
    // The gem continue (the `resapwncoin` button): pays the price if the balance holds it,
    // else refuses with the error sound, the not-enough-gems panel and a shake.
    void gemrespawn();

private:
    [[nodiscard]] bool SoundOn() const;
    [[nodiscard]] bool CheckWiring();
    void Leapfrog(GameObject*& moved, int segment, const GameObject* anchor);
    void Die();
    void Continue();
    [[nodiscard]] bool ChooseNextTheme();
    void TintSky(const glm::vec4& tint, float seconds);

    bool wired_ = false;  // every reference the run needs is set
};

// SONSUZYOL's fields, declared once: the state dump, the wiring checks and the scene tests read them.
constexpr auto Fields(FieldsOf<SONSUZYOL>) {
    using namespace fields;
    return std::make_tuple(
        Reference("hats", &SONSUZYOL::hats), Reference("skins", &SONSUZYOL::skins),
        Reference("phats", &SONSUZYOL::phats), Reference("oskins", &SONSUZYOL::oskins),
        Reference("bhat", &SONSUZYOL::bhat), Reference("nobinbessyuzERROR", &SONSUZYOL::nobinbessyuzERROR),
        Required("p", &SONSUZYOL::p), Required("es", &SONSUZYOL::es),
        Reference("respawnad", &SONSUZYOL::respawnad), Reference("resapwncoin", &SONSUZYOL::resapwncoin),
        Reference("respawncointxt", &SONSUZYOL::respawncointxt), Reference("DARE", &SONSUZYOL::DARE),
        Reference("deadscreen", &SONSUZYOL::deadscreen),
        Reference("GameoverSFXobject", &SONSUZYOL::GameoverSFXobject), Value("dead", &SONSUZYOL::dead),
        Required("saaa", &SONSUZYOL::saaa), Reference("swittt", &SONSUZYOL::swittt),
        Required("RB", &SONSUZYOL::RB), Reference("karliyol1", &SONSUZYOL::karliyol1),
        Reference("karliyol2", &SONSUZYOL::karliyol2), Reference("colyolu1", &SONSUZYOL::colyolu1),
        Reference("colyolu2", &SONSUZYOL::colyolu2), Reference("cimenyol1", &SONSUZYOL::cimenyol1),
        Reference("cimenyol2", &SONSUZYOL::cimenyol2), Reference("cehennemyol1", &SONSUZYOL::cehennemyol1),
        Reference("cehennemyol2", &SONSUZYOL::cehennemyol2), Reference("cennetyol1", &SONSUZYOL::cennetyol1),
        Reference("cennetyol2", &SONSUZYOL::cennetyol2), Value("yol1", &SONSUZYOL::yol1),
        Value("yol2", &SONSUZYOL::yol2), Required("s", &SONSUZYOL::s),
        Reference("bittiscreen", &SONSUZYOL::bittiscreen), Reference("anases", &SONSUZYOL::anases),
        Reference("cimensss", &SONSUZYOL::cimensss), Reference("pausebtn", &SONSUZYOL::pausebtn),
        Reference("GameoverSFX", &SONSUZYOL::GameoverSFX), Reference("GlumoSFX", &SONSUZYOL::GlumoSFX),
        Reference("jumpSFX", &SONSUZYOL::jumpSFX), Reference("errorsfx", &SONSUZYOL::errorsfx),
        Value("Tema", &SONSUZYOL::Tema), Value("ilk", &SONSUZYOL::ilk),
        Value("olumSonra", &SONSUZYOL::olumSonra), Value("zaman", &SONSUZYOL::zaman),
        Required("k", &SONSUZYOL::k), Reference("sa", &SONSUZYOL::sa),
        Value("ikiyolarasi", &SONSUZYOL::ikiyolarasi), Required("asa", &SONSUZYOL::asa));
}

}  // namespace glumo::game
