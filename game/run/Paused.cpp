#include "game/run/Paused.hpp"

#include <string>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/tween/OwnedTweens.hpp"
#include "engine/ui/Text.hpp"
#include "game/common/PlayIfOn.hpp"
#include "game/common/SaveKeys.hpp"
#include "game/common/SetActive.hpp"
#include "game/run/Karakter.hpp"
#include "game/run/SONSUZYOL.hpp"
#include "game/run/Score.hpp"
#include "game/run/karakterani.hpp"

namespace glumo::game {

namespace {

// Where the continue countdown brings the character back, and how fast.
constexpr float kRegrowSeconds = 0.25f;

}  // namespace

void Paused::OnApplicationFocus(bool hasFocus) {
    // A stopped run (paused, dead or counting down) is left as it is: the player resumes by hand.
    if (hasFocus || sons == nullptr || sons->dead) return;
    Pausedtiklandi();
}

void Paused::Pausedtiklandi() {
    // The pause wins over a "go!" still on screen: its text goes, and its routine, stalled by the
    // time scale, cannot hide the next countdown's display later.
    StopRoutine(goText_);
    SetActive(waitobj, false);
    SetActive(pausedbtn, false);
    ReadSoundSwitch();
    PlayIfOn(tiklamaSFX, kontrol);
    if (scoreee != nullptr) scoreee->timecheker = false;
    if (ka != nullptr) ka->s = 1.0f;
    if (sons != nullptr) sons->dead = true;
    SetActive(swipeeee, false);
    SetSoundActive(false);
    // The jetpack's loop rides on an object of its own that the pause leaves shown: it is
    // stopped here, and the resume starts it again only for a flight still under way.
    if (kkk != nullptr && kkk->jetsfx != nullptr) kkk->jetsfx->Stop();
    SetActive(pausedpanel, true);
    time().SetTimeScale(0.0f);
}

void Paused::devam() {
    ReadSoundSwitch();
    PlayIfOn(tiklamaSFX, kontrol);
    StartRoutine(BeklemeRoutine());
}

void Paused::bekle() {
    StartRoutine(BeklemeRoutine());
}

void Paused::devamedildi() {
    StartRoutine(devindecami());
}

void Paused::sesleriac() {
    SetSoundActive(true);
}

void Paused::seslerikapa() {
    SetSoundActive(false);
}

void Paused::SetSoundActive(bool active) {
    for (GameObject* object : {anases, cimenses, jetses, coinses, ziplases}) SetActive(object, active);
}

void Paused::ResetValuesAndResumeGame() {
    sure = kCountdownStart;
    SetActive(swipeeee, true);
    if (scoreee != nullptr) scoreee->timecheker = true;
    if (sons != nullptr) sons->dead = false;
    if (ka != nullptr) ka->s = 0.0f;
    time().SetTimeScale(1.0f);
    ReadSoundSwitch();
    if (kontrol == values::kOn) SetActive(anases, true);
    PlayIfOn(anasessfx, kontrol);
    // A jetpack still in flight sounds again; the other sounds come back when next needed.
    if (kkk != nullptr && kkk->jetpeck != nullptr && kkk->jetpeck->activeSelf() && kontrol == values::kOn &&
        kkk->jetsfx != nullptr) {
        kkk->jetsfx->Play();
    }
    goText_ = StartRoutine(ShowGoText());
}

Routine Paused::BeklemeRoutine() {
    SetActive(pausedbtn, false);
    return Countdown(false);
}

Routine Paused::devindecami() {
    return Countdown(true);
}

Routine Paused::Countdown(bool continuing) {
    // A death leaves the time scale at 1, so this second passes.
    if (continuing) co_await WaitForSeconds(1.0);
    SetActive(pausedpanel, false);
    SetActive(waitobj, true);
    ShowFirstNumber();
    float elapsedTime = 0.0f;
    float waitTime = 1.0f;
    double lastRealTime = time().realtimeSinceStartup();
    co_await NextFrame();
    while (!CountdownFrame(elapsedTime, waitTime, lastRealTime, continuing)) co_await NextFrame();
    ResetValuesAndResumeGame();
}

Routine Paused::ShowGoText() {
    if (wsaniye != nullptr) {
        wsaniye->color = kGreen;
        wsaniye->text = kGoText;
    }
    co_await WaitForSeconds(1.0);
    SetActive(waitobj, false);
    // A death during "go!" hid the pause button for the game-over screen: it stays hidden there,
    // or a pause and resume would bring the run back without a continue.
    if (sons == nullptr || !sons->dead) SetActive(pausedbtn, true);
}

void Paused::ShowFirstNumber() {
    wsaniye = waitobj != nullptr ? waitobj->GetComponent<Text>() : nullptr;
    if (wsaniye != nullptr) wsaniye->text = std::to_string(sure);
}

bool Paused::CountdownFrame(float& elapsedTime, float& waitTime, double& lastRealTime, bool grow) {
    // Scaled time stands still while paused, so the countdown counts real time. It reads the clock
    // rather than the frame time, which is capped: after a long frame the countdown still ends
    // once three real seconds have passed.
    const double now = time().realtimeSinceStartup();
    elapsedTime += static_cast<float>(now - lastRealTime);
    lastRealTime = now;
    if (elapsedTime >= waitTime) {
        --sure;
        ShowNumber();
        waitTime += 1.0f;
        if (grow && kkk != nullptr) {
            // The character shrank to nothing at the death; it grows back at the respawn height.
            Transform& body = kkk->transform();
            tweens().Move(body, Axis::Y, kRespawnHeight, kRegrowSeconds, false);
            tweens().Scale(body, 1.0f, kRegrowSeconds);
        }
    }
    return elapsedTime >= kCountdownSeconds;
}

void Paused::ShowNumber() {
    if (wsaniye == nullptr) return;
    wsaniye->color = sure == 1 ? kGreen : kYellow;
    wsaniye->text = std::to_string(sure);
}

void Paused::ReadSoundSwitch() {
    kontrol = store().Get(keys::kMusic);
}

}  // namespace glumo::game
