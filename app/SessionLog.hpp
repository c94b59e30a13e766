#pragma once

#include <array>
#include <cstdint>
#include <fstream>
#include <nlohmann/json_fwd.hpp>
#include <string>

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

struct BotSkill;

// The --events file: what happened in a session, one JSON object a line, read off the game's own
// state before every frame (as a player would see it happen, a frame later). The lines, by their
// "event":
//   session   the seed, the bot's skill and what it is, the game's version and the shop's catalogue
//             with prices;
//   run       a run scene loaded (the first, or a retry);
//   death     the obstacle hit and its kind, what the ball was doing (lane change, jump or straight
//             on), the speed level, the theme, the score, the gems it brought in, the continue
//             offers shown and the gem balance;
//   continue  a continue taken, by gems or by advert, and what it cost;
//   end       the last frame: the score, whether the ball was alive, the gems in hand, the balance.
// Every line carries the frame and the session's time in seconds (the simulated clock when
// headless), which is where a replay of the session shows it.
class SessionLog {
public:
    // Opens FILE for writing, truncating it; check open() before the session starts. The skill is
    // the bot's (null: flawless, or no bot).
    SessionLog(Engine& engine, const std::string& file, std::uint64_t seed, const BotSkill* skill);

    [[nodiscard]] bool open() const { return static_cast<bool>(out_); }
    // Looks at the game and writes what changed since the last look. Call before every frame.
    void BeforeFrame();
    // Looks once more after the last frame and writes the "end" line; false when a line could not
    // be written (the log says so).
    bool Finish();

private:
    // The run's ball as last seen alive: what the death line reports of the moment before.
    struct Moment {
        float speed = 0.0f;
        int lane = 1;
        bool airborne = false;
    };

    void Refresh();
    void Look();
    void WriteDeath();
    void WriteContinue();
    void Write(nlohmann::json line);
    [[nodiscard]] double Now() const;
    [[nodiscard]] int GemBalance() const;

    Engine& engine_;
    std::ofstream out_;
    std::string file_;
    long long loadsSeen_ = -1;
    int runs_ = 0;
    Weak<GameObject> ball_;
    Weak<game::Karakter> character_;
    Weak<game::SONSUZYOL> run_;
    std::array<Weak<GameObject>, 9> obstacles_;
    int deathsSeen_ = 0;          // the run controller's death count at the last look
    bool awaitingWayOn_ = false;  // dead, the game-over screen up
    int balanceAtDeath_ = 0;
    double runStart_ = 0.0;
    double lifeStart_ = 0.0;  // the run's start or its last continue
    double laneChangedAt_ = -1.0;
    Moment moment_;
};

}  // namespace glumo::app
