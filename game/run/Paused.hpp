#pragma once

#include <glm/vec4.hpp>
#include <string>
#include <tuple>

#include "engine/core/Component.hpp"
#include "engine/core/FieldTable.hpp"
#include "engine/core/Routine.hpp"

namespace glumo {
class AudioSource;
class GameObject;
class Text;
}  // namespace glumo

namespace glumo::game {

class Karakter;
class SONSUZYOL;
class Score;
class karakterani;
class musicCHECK;

// Stops and restarts the run: the pause (by button or on losing focus), the resume countdown and
// the continue countdown, both in real time and both ending on "go!", and the switch of the run's
// five sound objects.
class Paused : public Component {
public:
    // Countdown colours: the last number and "go!" in green, every other number in yellow.
    static constexpr glm::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr glm::vec4 kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    // Shown for one second of scaled time once a countdown ends.
    static constexpr const char* kGoText = "go!";
    // Real seconds a countdown lasts, and the number it shows first.
    static constexpr float kCountdownSeconds = 3.0f;
    static constexpr int kCountdownStart = 3;
    // A continued run brings the ball back at this height, and lets it drop.
    static constexpr float kRespawnHeight = 3.0f;

    Karakter* kkk = nullptr;            // the character: `jetpeck`, `jetsfx`; grown back on a continue
    karakterani* ka = nullptr;          // the roll animator: `s` 1 freezes the roll
    Score* scoreee = nullptr;           // the score: `timecheker`
    SONSUZYOL* sons = nullptr;          // the run controller: `dead`
    int sure = kCountdownStart;         // the number the countdown shows; 3 again after each resume
    std::string kontrol;                // the sound switch as last read
    AudioSource* tiklamaSFX = nullptr;  // button click
    AudioSource* anasessfx = nullptr;   // the run's main music
    GameObject* pausedbtn = nullptr;    // the pause button
    GameObject* pausedpanel = nullptr;  // the pause panel
    GameObject* anases = nullptr;       // main music sound object
    GameObject* cimenses = nullptr;     // grass-rolling sound object
    GameObject* jetses = nullptr;       // jetpack sound object
    GameObject* coinses = nullptr;      // gem sound object
    GameObject* ziplases = nullptr;     // jump sound object
    GameObject* swipeeee = nullptr;     // the swipe input, inactive while paused
    GameObject* waitobj = nullptr;      // the countdown display
    Text* wsaniye = nullptr;            // its text, fetched again at the start of each countdown

    // Losing focus pauses a running run; gaining it does nothing.
    void OnApplicationFocus(bool hasFocus) override;

    // Pauses: score, roll and run stopped, swipes and sounds off, panel shown, time scale 0.
    void Pausedtiklandi();
    // Click sound if the switch is "on", then the resume countdown.
    void devam();
    // The resume countdown, silently.
    void bekle();
    // The continue countdown.
    void devamedildi();
    // Turns the five sound objects on; the saved switch is left alone.
    void sesleriac();
    // Turns the five sound objects off; the saved switch is left alone.
    void seslerikapa();

    // The continue countdown: one scaled second, then 3, 2, 1 over three real seconds while the
    // character grows back at height 3, then the run resumes with "go!". Started on this component.
    Routine devindecami();

private:
    friend class musicCHECK;  // applies the sound switch at scene start

    // The five sound objects, in order: main music, grass, jetpack, gems, jump.
    void SetSoundActive(bool active);
    // Puts the run back into motion at the end of either countdown.
    void ResetValuesAndResumeGame();

    // The resume countdown: 3, 2, 1 over three real seconds, then the run resumes with "go!".
    Routine BeklemeRoutine();
    // Shows "go!" for one scaled second, then the pause button again (unless the run died meanwhile).
    Routine ShowGoText();
    // What both countdowns share; a continue first waits a scaled second and grows the character
    // back with every number.
    Routine Countdown(bool continuing);

    // Fetches `wsaniye` from `waitobj` and shows `sure` in the colour the text already has.
    void ShowFirstNumber();
    // One frame of a countdown: adds the real time since `lastRealTime` and shows at most one new
    // number; true once the countdown is over. `grow` brings the character back with every number.
    bool CountdownFrame(float& elapsedTime, float& waitTime, double& lastRealTime, bool grow);
    void ShowNumber();
    void ReadSoundSwitch();

    RoutineId goText_{};  // the running ShowGoText, stopped by a pause
};

// Paused's fields, declared once: the state dump, the wiring checks and the scene tests read them.
constexpr auto Fields(FieldsOf<Paused>) {
    using namespace fields;
    return std::make_tuple(
        Reference("kkk", &Paused::kkk), Reference("ka", &Paused::ka), Reference("scoreee", &Paused::scoreee),
        Reference("sons", &Paused::sons), Value("sure", &Paused::sure), Value("kontrol", &Paused::kontrol),
        Reference("tiklamaSFX", &Paused::tiklamaSFX), Reference("anasessfx", &Paused::anasessfx),
        Reference("pausedbtn", &Paused::pausedbtn), Reference("pausedpanel", &Paused::pausedpanel),
        Reference("anases", &Paused::anases), Reference("cimenses", &Paused::cimenses),
        Reference("jetses", &Paused::jetses), Reference("coinses", &Paused::coinses),
        Reference("ziplases", &Paused::ziplases), Reference("swipeeee", &Paused::swipeeee),
        Reference("waitobj", &Paused::waitobj), Value("wsaniye", &Paused::wsaniye));
}

}  // namespace glumo::game
