/*
 * Turns collisions, pickup triggers and steering calls into changes of the ball's velocity, the
 * world's gravity and a few shared state fields. Leaving the ground sets ii to 1 and zipladurum to
 * 0, and Landing reverses both. A boost has no flag of its own: it is on while jumpPower equals
 * havucPower. A jetpack flight starts in TakeJetpack, passes through the spawner to beklee, and
 * ends in bekle, which turns gravity back on.
 */
#include "game/run/Karakter.hpp"

#include <glm/vec3.hpp>
#include <string>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Wiring.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/tween/OwnedTweens.hpp"
#include "engine/ui/Text.hpp"
#include "game/common/GemMath.hpp"
#include "game/common/SaveKeys.hpp"
#include "game/common/SetActive.hpp"
#include "game/common/Tags.hpp"
#include "game/run/KarakterHARAKET.hpp"
#include "game/run/SONSUZYOL.hpp"
#include "game/run/enemySpawn.hpp"
#include "game/run/karakterani.hpp"
#include "game/run/musicCHECK.hpp"

namespace glumo::game {

namespace {

// Out of play until the spawner places the pickup again.

constexpr float kDownPush = 1200.0f;
// Used by yerin while boosted, when jumps launch the ball faster and higher.
constexpr float kBoostedDownPush = 1800.0f;
constexpr float kSpringHeightSeconds = 0.01f;
constexpr float kFlightClimbSeconds = 0.8f;
constexpr int kFlightStretches = 9;
constexpr float kHardLandingShakeSeconds = 0.12f;
constexpr float kHardLandingShakeDegrees = 0.86f;

// These helpers skip null pointers, so an effect, sound, pickup or text that isn't wired is left
// out without stopping the action around it.
void Play(ParticleSystem* effect) {
    if (effect != nullptr) effect->Play();
}
void Stop(ParticleSystem* effect) {
    if (effect != nullptr) effect->Stop();
}
void Play(AudioSource* sound) {
    if (sound != nullptr) sound->Play();
}
void Stop(AudioSource* sound) {
    if (sound != nullptr) sound->Stop();
}
// Only moves the pickup and leaves its active state alone, so it can be brought back by position.
void Park(GameObject* pickup, const glm::vec3& at) {
    if (pickup != nullptr) pickup->transform().SetPosition(at);
}
void Show(Text* text, std::int32_t value) {
    if (text != nullptr) text->text = std::to_string(value);
}

}  // namespace

void Karakter::Start() {
    t = gemScore != nullptr ? gemScore->GetComponent<Text>() : nullptr;
    // Replaces whatever rb held before with the body on this object.
    rb = gameObject().GetComponent<Rigidbody>();
    if (rb == nullptr) ReportUnwired(*this, {"Rigidbody"}, "no body, so no jumps");
}

void Karakter::OnCollisionEnter(Collision& collision) {
    if (collision.gameObject().CompareTag(tags::kZemin)) Landing();
}

void Karakter::OnTriggerEnter(Collider& other) {
    GameObject& touched = other.gameObject();
    if (touched.CompareTag(tags::kGem)) TakeGem(touched);
    if (touched.CompareTag(tags::kYay)) TakeSpring();
    if (touched.CompareTag(tags::kJetpeck)) TakeJetpack();
    if (touched.CompareTag(tags::kHavuc)) TakeCarrot();
}

void Karakter::Update() {
    // Boosted compares floats exactly, which works because TakeCarrot copies havucPower into
    // jumpPower unchanged.
    if (!Boosted()) return;
    // No carrot shows up during a boost, even if the spawner places one.
    Park(havucObject, kPickupParking);
    // Real time read from the clock, like the countdowns: the boost runs out during a pause and
    // on the game-over screen too, and a stalled frame (whose frame time is capped) cannot
    // stretch it.
    const double now = time().realtimeSinceStartup();
    // A negative clock means counting hasn't started, so it begins at this frame and adds no time
    // yet.
    if (boostClock_ < 0.0) boostClock_ = now;
    sayac += static_cast<float>(now - boostClock_);
    boostClock_ = now;
    // Both values are cut to whole seconds: at 2.7 s into the boost the text shows 6 - 2 = 4.
    Show(jumpboosttxt, static_cast<std::int32_t>(kBoostSeconds) - static_cast<std::int32_t>(sayac));
    if (sayac > kBoostSeconds) {
        sayac = 0.0f;
        boostClock_ = -1.0;
        // This assignment is what ends the boost, as Boosted is false from here on.
        jumpPower = kNormalJumpPower;
        SetActive(jumpBoost, false);
        Stop(jumpBoostVFX);
    }
}

void Karakter::Sag() {
    // A move to the right can end only in the middle or right lane: index 2 gives x = 1.5,
    // anything else 0.
    SetLaneX(s != nullptr && s->durum == 2 ? kLaneSpacing : 0.0f);
}

void Karakter::Sol() {
    // The mirror of Sag: index 1 gives the middle lane at 0, anything else the left lane at -1.5.
    SetLaneX(s != nullptr && s->durum == 1 ? 0.0f : -kLaneSpacing);
}

void Karakter::zipla() {
    Stop(cimenses);
    zipladurum = 0;
    if (SoundOn()) {
        SetActive(ziplasesobjcet, true);
        Play(ziplases);
    }
    ii = 1;
    if (ass != nullptr) ass->s = 1.0f;
    // Sets the velocity instead of adding to it, so each jump starts equally fast. Leaving drag
    // aside, power 15 against gravity 40 rises 15² / 80, about 2.8 units.
    if (rb != nullptr) rb->SetVelocity(glm::vec3(0.0f, jumpPower, 0.0f));
    SetGravity(-kJumpGravity);
}

void Karakter::yerin() {
    if (rb != nullptr) rb->AddForce(glm::vec3(0.0f, Boosted() ? -kBoostedDownPush : -kDownPush, 0.0f));
    // Remembered until Landing, which uses it up.
    salla = true;
}

void Karakter::beklee() {
    StartRoutine(bekle());
}

void Karakter::oldur() {
    mt.Kill();
}

void Karakter::isifirla() {
    i = 0;
    Show(t, i);
}

Routine Karakter::bekle() {
    // With a bekletime of 9 each stretch is 1 s: kucult runs at 0, alantemizleme at 1, buyult at
    // 8, and the fall begins at 9.
    const double stretch = static_cast<double>(bekletime) / kFlightStretches;
    // A pause stops scaled time, so it lengthens the flight by its own length.
    if (es != nullptr) es->kucult();
    ii = 1;
    if (ass != nullptr) ass->s = 1.0f;
    co_await WaitForSeconds(stretch);

    if (es != nullptr) es->alantemizleme();
    co_await WaitForSeconds(stretch);

    for (int wait = 2; wait <= 7; ++wait) co_await WaitForSeconds(stretch);

    if (es != nullptr) es->buyult();
    co_await WaitForSeconds(stretch);

    // TakeJetpack set gravity to 0, so without this the ball would stay up.
    SetGravity(-static_cast<float>(gr));
    Stop(jetsfx);
    SetActive(jetpeck, false);
    yeri = 0;
    // The flight is over but the ball is still falling, so it counts as airborne until Landing
    // sets this to 0.
    ii = 1;
    if (ass != nullptr) ass->s = 1.0f;
}

void Karakter::Landing() {
    ii = 0;
    if (ass != nullptr) ass->s = 0.0f;
    // The rolling sound stays off if the run has already ended.
    if (SoundOn() && ss != nullptr && !ss->dead) {
        SetActive(ss->cimensss, true);
        Play(cimenses);
    }
    zipladurum = 1;
    if (salla) {
        // A player who asked for reduced motion keeps a steady camera.
        if (kamera != nullptr && !application().settings.reducedMotion) {
            tweens().ShakeRotation(kamera->transform(), kHardLandingShakeSeconds, kHardLandingShakeDegrees,
                                   kFullShake);
        }
        // Cleared even when no shake was played, so a later ordinary landing isn't taken for a
        // hard one.
        salla = false;
    }
}

void Karakter::TakeGem(GameObject& gem) {
    gem.SetActive(false);
    i = GemMath::Add(i, 1);  // a counter at the 32-bit limit stays there rather than wrap
    Show(t, i);
    // The gem ends up active at the parking place, so it isn't destroyed and can be used again.
    gem.transform().SetPosition(kGemParking);
    gem.SetActive(true);
    Play(gemVFX);
    if (SoundOn()) {
        SetActive(gemsesObject, true);
        Play(gemsesSound);
    }
}

void Karakter::TakeSpring() {
    if (rb != nullptr) rb->SetVelocity(glm::vec3(0.0f));
    ii = 1;
    if (ass != nullptr) ass->s = 1.0f;
    if (SoundOn()) {
        Stop(cimenses);
        // A pause hides the sound objects; the jump's comes out again before it is heard.
        SetActive(ziplasesobjcet, true);
        Play(ziplases);
    }
    // Brings the body to a fixed height within 0.01 s, so launches start from the same level
    // wherever the spring was touched.
    if (rb != nullptr) tweens().MoveBody(*rb, Axis::Y, kSpringHeight, kSpringHeightSeconds);
    zipladurum = 0;
    // The boosted spring is softer than a boosted jump.
    const float launch = Boosted() ? jumpPower / 1.5f : jumpPower;
    if (rb != nullptr) rb->SetVelocity(glm::vec3(0.0f, launch, 0.0f));
    if (ass != nullptr) ass->transform().SetRotation(karakterani::AirbornePose());
    // Gravity of 12 instead of a jump's 40 makes the spring carry further: a launch at 15 rises
    // about 9.4 units, while a boosted one starts at 35 / 1.5, about 23.3.
    SetGravity(-static_cast<float>(gr));
}

void Karakter::TakeJetpack() {
    if (rb != nullptr) rb->SetVelocity(glm::vec3(0.0f));
    Play(jetpeckVFX);
    yeri = 1;
    if (SoundOn()) {
        SetActive(gemsesObject, true);
        Play(gemsesSound);
        Stop(cimenses);
        Play(jetsfx);
    }
    SetActive(jetpeck, true);
    if (ass != nullptr) ass->s = 1.0f;
    ii = 1;
    // Gravity goes off before the climb below, so nothing pulls the ball down while it is lifted
    // and held at flight height.
    SetGravity(0.0f);
    Park(jettpeck, kPickupParking);
    if (ass != nullptr) ass->HoldAirbornePose();
    tweens().Move(transform(), Axis::Y, kFlightHeight, kFlightClimbSeconds);
    yeri = 1;
    ii = 1;
    if (ass != nullptr) ass->s = 1.0f;
    zipladurum = 0;
    // Lays out the gem column and calls beklee(), which starts the flight.
    if (es != nullptr) es->jetpackcoinsirala();
    ii = 1;
    if (ass != nullptr) ass->s = 1.0f;
}

void Karakter::TakeCarrot() {
    if (rb != nullptr) rb->SetVelocity(glm::vec3(0.0f));
    SetActive(jumpBoost, true);
    Play(jumpBoostVFX);
    Park(havucObject, kPickupParking);
    // Makes Boosted true, which starts the countdown in Update and strengthens jumps, springs and
    // the down-push.
    jumpPower = havucPower;
    // Starts the clock at the pickup itself, so the first Update counts only the time since then.
    boostClock_ = time().realtimeSinceStartup();
    Play(havucVFX);
    if (SoundOn()) {
        SetActive(gemsesObject, true);
        Play(gemsesSound);
    }
}

bool Karakter::SoundOn() const {
    // Without a musicCheck the sound counts as off.
    return musicCheck != nullptr && musicCheck->kontrol == values::kOn;
}

void Karakter::SetGravity(float y) {
    // This is the gravity of the whole physics world, not of the ball alone, and it stays until
    // the next call.
    physics().SetGravity(glm::vec3(0.0f, y, 0.0f));
}

void Karakter::SetLaneX(float x) {
    // Height and forward position are kept, so a lane change can happen in mid-air; the move is
    // immediate.
    glm::vec3 position = transform().position();
    position.x = x;
    transform().SetPosition(position);
}

}  // namespace glumo::game
