#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "app/BotSkill.hpp"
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
// advert, then retries; in the menu it answers the rating prompt and presses play. With a skill
// (BotSkill) it sees an obstacle only within its sight, acts on it only after its reaction time
// and now and then misreads its distance; without one it is flawless. Its only randomness is its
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
        int deaths = 0;  // game-over screens seen
    };

    // The engine must outlive the bot; so must the skill, when there is one (null: flawless).
    Autoplay(Engine& engine, std::uint64_t seed, const BotSkill* skill = nullptr);

    // Looks at the scene and feeds this frame's input. Call before every frame, after any script
    // has fed its own: while another finger is on the screen the bot keeps its hands off.
    void BeforeFrame();
    // Looks once more after the last frame, so a death in it is counted.
    void Finish();
    // One information line with the tally.
    void LogSummary() const;
    [[nodiscard]] const Tally& tally() const { return tally_; }

private:
    enum class Swipe { Left, Right, Up };
    // The game-over screen's ways on, tried in this order.
    enum class Way { Gems, Advert, Retry, None };

    // What the bot makes of one obstacle since it last came into sight: when it did, and how far
    // off its reading of the distance is (in seconds at the speed of the moment; later is more).
    struct Sighting {
        float z = 0.0f;        // where it stood when last looked at; a jump means a new one
        double seenAt = -1.0;  // game time it came into sight; -1 not yet
        float misreadSeconds = 0.0f;
    };
    // The run scene's objects the bot looks at, found again after every scene load. The
    // obstacles are in the order of their names, the wide barrier among them; beside each, what
    // the bot has seen of it and the distance ahead it reads this frame (none while it does not
    // know of it).
    struct View {
        Weak<GameObject> ball;
        Weak<game::Karakter> character;
        Weak<game::SONSUZYOL> run;
        std::array<Weak<GameObject>, 9> obstacles;
        std::array<Sighting, 9> sightings;
        std::array<std::optional<float>, 9> ahead;
    };

    void Refresh();
    [[nodiscard]] bool OtherFingerDown() const;
    void StartSwipe(Swipe swipe);
    void StepSwipe();
    void Steer();
    void ChooseSwipe();
    // The ball's speed, at least the first level's.
    [[nodiscard]] float Speed() const;
    // Fills the view's `ahead` for this frame at this speed.
    void Look(float ballZ, float speed);
    // Updates what the bot has seen of obstacle i, `ahead` in front of the ball; the distance as
    // the bot reads it, or nullopt while it does not know of it yet.
    [[nodiscard]] std::optional<float> Perceive(std::size_t i, float ahead, float speed);
    void NoteGameOver();
    void OnGameOver();
    // An active object of that name has a button a tap would click.
    [[nodiscard]] bool CanTap(const char* objectName) const;
    // Clicks that button; false, quietly, when there is none to click.
    bool Tap(const char* objectName);
    [[nodiscard]] bool GemContinueAffordable() const;
    void AnswerAdvert();

    Engine& engine_;
    Random random_;
    const BotSkill* skill_;
    long long loadsSeen_ = -1;
    View view_;
    // Out of the way of the fingers a window numbers from 0 and of its arrow-key finger.
    static constexpr int kBotFinger = 64;
    SwipeGesture gesture_{kBotFinger};
    int lastLane_ = -1;
    int waitFrames_ = 0;  // frames before the bot may tap again
    Way way_ = Way::Gems;
    bool awaitingAdvert_ = false;
    bool sawGameOver_ = false;
    Tally tally_;
};

}  // namespace glumo::app
