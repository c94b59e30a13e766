#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <tuple>

#include "engine/core/Component.hpp"
#include "engine/core/FieldTable.hpp"
#include "engine/core/Routine.hpp"
#include "engine/tween/Tween.hpp"

namespace glumo {
class AudioSource;
class Camera;
class GameObject;
class ParticleSystem;
class Rigidbody;
class Text;
}  // namespace glumo

namespace glumo::game {

class KarakterHARAKET;
class SONSUZYOL;
class enemySpawn;
class karakterani;
class musicCHECK;

// The player's ball: lane changes, jumps and the down-push when the steering asks, landing on the
// road, the four pickups (gems, spring, jetpack, carrot), the jetpack flight and the six-second jump
// boost, and the gems collected in the current stretch of the run. The forward motion belongs to the
// speed levels, not here.
class Karakter : public Component {
public:
    // Lane positions across the road, by lane index 0, 1, 2; also the spawner's lane spacing.
    static constexpr float kLaneSpacing = 1.5f;
    // Normal jump power, restored when a boost ends.
    static constexpr float kNormalJumpPower = 15.0f;
    // Seconds of real time a carrot's boost lasts.
    static constexpr float kBoostSeconds = 6.0f;
    // The downward pull while a jump is in the air.
    static constexpr float kJumpGravity = 40.0f;
    // The body is put at this height as a spring fires (the ball's rest height on the road).
    static constexpr float kSpringHeight = -0.39f;
    // The height the jetpack lifts the ball to.
    static constexpr float kFlightHeight = 4.25f;
    // Out of play: where a taken gem and a taken carrot or jetpack wait to be placed again.
    static constexpr glm::vec3 kGemParking{0.0f, -31.0f, 0.0f};
    static constexpr glm::vec3 kPickupParking{0.0f, 0.3f, -18.492f};

    Text* jumpboosttxt = nullptr;            // seconds left of the jump boost
    ParticleSystem* jumpBoostVFX = nullptr;  // plays while the boost lasts
    ParticleSystem* gemVFX = nullptr;        // burst at a gem
    ParticleSystem* jetpeckVFX = nullptr;    // burst at the jetpack pickup
    ParticleSystem* havucVFX = nullptr;      // burst at the carrot
    musicCHECK* musicCheck = nullptr;        // holds the in-run sound switch `kontrol`
    SONSUZYOL* ss = nullptr;                 // the run controller: `dead`, `cimensss`
    GameObject* jumpBoost = nullptr;         // the boost indicator, shown while it lasts
    GameObject* havucObject = nullptr;       // the carrot pickup on the road
    GameObject* cimensesobject = nullptr;    // kept for the scene; nothing reads it
    GameObject* ziplasesobjcet = nullptr;    // the jump sound object
    GameObject* gemsesObject = nullptr;      // the pickup sound object
    GameObject* gemScore = nullptr;          // carries the gem counter's text
    GameObject* jetpeck = nullptr;           // the jetpack worn during a flight
    GameObject* jettpeck = nullptr;          // the jetpack pickup on the road
    karakterani* ass = nullptr;              // the roll animator; `s` 1 holds the airborne pose
    Rigidbody* rb = nullptr;                 // the ball's body, found at start
    float bekletime = 0.0f;                  // seconds of scaled time a jetpack flight lasts
    float jumpPower = kNormalJumpPower;      // launch speed of a jump; `havucPower` while boosted
    float kakontrolsure = 0.0f;              // kept for the scene; nothing reads it
    float hedefbasamak = 0.0f;               // kept for the scene; nothing reads it
    std::int32_t zipladurum = 0;             // 1 while on the road and free to jump
    std::int32_t gr = 12;                    // gravity after a spring and after a flight
    std::int32_t ii = 0;                     // 1 in the air or dead: the speed level holds
    std::int32_t bekkle = 0;                 // kept for the scene; nothing reads it
    std::int32_t yeri = 0;                   // 1 during a jetpack flight
    KarakterHARAKET* s = nullptr;            // the steering: its lane index `durum`
    Camera* kamera = nullptr;                // shaken by a hard landing
    bool salla = false;                      // set by the down-push: the next landing is hard
    AudioSource* ziplases = nullptr;         // jump sound, also for the spring
    AudioSource* cimenses = nullptr;         // grass-rolling sound
    AudioSource* gemsesSound = nullptr;      // pickup sound: gems, carrot, jetpack
    AudioSource* jetsfx = nullptr;           // jetpack sound
    Text* t = nullptr;                       // the gem counter, found at start
    std::int32_t i = 0;                      // gems collected in this stretch of the run
    Tween mt;                                // a movement tween that `oldur` kills
    enemySpawn* es = nullptr;                // the spawner
    float sayac = 0.0f;                      // real seconds into the current boost
    float havucPower = 35.0f;                // jump power during the boost

    // Finds the gem counter's text on `gemScore` and the body on this object.
    void Start() override;
    // Landing on a road surface.
    void OnCollisionEnter(Collision& collision) override;
    // Gems, spring, jetpack and carrot.
    void OnTriggerEnter(Collider& other) override;
    // The jump-boost countdown, in real time.
    void Update() override;

    // Moves to the lane of the steering's new `durum`, after a right swipe raised it.
    void Sag();
    // Moves to the lane of the steering's new `durum`, after a left swipe lowered it.
    void Sol();
    // Jumps; the steering calls it only while `zipladurum` is 1.
    void zipla();
    // Pushes the ball down hard; the next landing shakes the camera.
    void yerin();
    // Starts the jetpack flight `bekle`; the spawner calls it once the gem column is laid out.
    void beklee();
    // Kills the movement tween in `mt`, without completing it, if there is one.
    void oldur();
    // Sets the gem counter of the stretch to 0 and shows it (a continue).
    void isifirla();

    // The jetpack flight: nine waits of `bekletime` / 9 scaled seconds that shrink, clear and
    // regrow the field, then the fall back to the road.
    Routine bekle();

private:
    void Landing();
    void TakeGem(GameObject& gem);
    void TakeSpring();
    void TakeJetpack();
    void TakeCarrot();
    [[nodiscard]] bool SoundOn() const;
    [[nodiscard]] bool Boosted() const { return jumpPower == havucPower; }
    void SetGravity(float y);
    void SetLaneX(float x);

    double boostClock_ = -1.0;  // the real time the boost was last counted at; -1 between boosts
};

// Karakter's fields, declared once: the state dump, the wiring checks and the scene tests read them.
constexpr auto Fields(FieldsOf<Karakter>) {
    using namespace fields;
    return std::make_tuple(
        Reference("jumpboosttxt", &Karakter::jumpboosttxt),
        Reference("jumpBoostVFX", &Karakter::jumpBoostVFX), Reference("gemVFX", &Karakter::gemVFX),
        Reference("jetpeckVFX", &Karakter::jetpeckVFX), Reference("havucVFX", &Karakter::havucVFX),
        Reference("musicCheck", &Karakter::musicCheck), Reference("ss", &Karakter::ss),
        Reference("jumpBoost", &Karakter::jumpBoost), Reference("havucObject", &Karakter::havucObject),
        Reference("cimensesobject", &Karakter::cimensesobject),
        Reference("ziplasesobjcet", &Karakter::ziplasesobjcet),
        Reference("gemsesObject", &Karakter::gemsesObject), Reference("gemScore", &Karakter::gemScore),
        Reference("jetpeck", &Karakter::jetpeck), Reference("jettpeck", &Karakter::jettpeck),
        Reference("ass", &Karakter::ass), Reference("rb", &Karakter::rb),
        Value("bekletime", &Karakter::bekletime), Value("jumpPower", &Karakter::jumpPower),
        Value("kakontrolsure", &Karakter::kakontrolsure), Value("hedefbasamak", &Karakter::hedefbasamak),
        Value("zipladurum", &Karakter::zipladurum), Value("gr", &Karakter::gr), Value("ii", &Karakter::ii),
        Value("bekkle", &Karakter::bekkle), Value("yeri", &Karakter::yeri), Reference("s", &Karakter::s),
        Reference("kamera", &Karakter::kamera), Value("salla", &Karakter::salla),
        Reference("ziplases", &Karakter::ziplases), Reference("cimenses", &Karakter::cimenses),
        Reference("gemsesSound", &Karakter::gemsesSound), Reference("jetsfx", &Karakter::jetsfx),
        Reference("t", &Karakter::t), Value("i", &Karakter::i), Reference("es", &Karakter::es),
        Value("sayac", &Karakter::sayac), Value("havucPower", &Karakter::havucPower));
}

}  // namespace glumo::game
