#pragma once

#include <array>
#include <cstdint>

#include "app/SwipeGesture.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Weak.hpp"

namespace glumo {
class Engine;
class GameObject;
}  // namespace glumo

namespace glumo::game {
class Karakter;
class SONSUZYOL;
}  // namespace glumo::game

namespace glumo::app {

// A bot that plays the game like a finger on the screen, for soak tests and benchmarks. It reads
// the scene to decide, but acts only as a player can: swipes fed through the engine's input, taps
// on buttons, and the answer to the simulated advert. In a run it dodges an obstacle close ahead
// in its lane and jumps the wide barrier; on the game-over screen it continues for gems, then by
// advert, then retries; in the menu it answers the rating prompt and presses play. Its only randomness is its
// own generator, seeded once, so a run replays exactly.
class Autoplay {
public:
    // What the bot did, for the summary at the end.
    struct Tally {
        int laneChanges = 0;  // lane changes the game made while the bot was steering
        int jumps = 0;        // up swipes fed
        int gemContinues = 0;
        int advertContinues = 0;
        int retries = 0;
    };

    // The engine must outlive the bot.
    Autoplay(Engine& engine, std::uint64_t seed);

    // Looks at the scene and feeds this frame's input. Call before every frame, after any script
    // has fed its own: while another finger is on the screen the bot keeps its hands off.
    void BeforeFrame();
    // One information line with the tally.
    void LogSummary() const;
    [[nodiscard]] const Tally& tally() const { return tally_; }

private:
    enum class Swipe { Left, Right, Up };
    // The game-over screen's ways on, tried in this order.
    enum class Way { Gems, Advert, Retry, None };

    // The run scene's objects the bot looks at, found again after every scene load.
    struct View {
        Weak<GameObject> ball;
        Weak<game::Karakter> character;
        Weak<game::SONSUZYOL> run;
        Weak<GameObject> wideBarrier;
        std::array<Weak<GameObject>, 9> obstacles;
    };

    void Refresh();
    [[nodiscard]] bool OtherFingerDown() const;
    void StartSwipe(Swipe swipe);
    void StepSwipe();
    void Steer();
    void ChooseSwipe();
    void OnGameOver();
    // An active object of that name has a button a tap would click.
    [[nodiscard]] bool CanTap(const char* objectName) const;
    // Clicks that button; false, quietly, when there is none to click.
    bool Tap(const char* objectName);
    [[nodiscard]] bool GemContinueAffordable() const;
    void AnswerAdvert();

    Engine& engine_;
    Random random_;
    long long loadsSeen_ = -1;
    View view_;
    // Out of the way of the fingers a window numbers from 0 and of its arrow-key finger.
    static constexpr int kBotFinger = 64;
    SwipeGesture gesture_{kBotFinger};
    int lastLane_ = -1;
    int waitFrames_ = 0;  // frames before the bot may tap again
    Way way_ = Way::Gems;
    bool awaitingAdvert_ = false;
    Tally tally_;
};

}  // namespace glumo::app
