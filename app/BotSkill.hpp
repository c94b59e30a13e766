#pragma once

#include <array>
#include <string_view>

namespace glumo::app {

// How well the --autoplay bot plays, as a player of that level would: how far ahead it sees the
// obstacles at all, how long it takes from seeing one to the first swipe about it, and how often
// it misreads how far one is (and so swipes or jumps early or late by up to `misreadSeconds`).
// Without a skill the bot sees everything at once and never errs: the soak tests' and the
// benchmarks' player.
struct BotSkill {
    const char* name;
    float sightDistance;    // world units ahead of the ball; the fog begins 40 ahead
    float reactionSeconds;  // game seconds from an obstacle coming into sight to acting on it
    float misjudgeChance;   // of each obstacle seen, the share whose distance is misread
    float misreadSeconds;   // a misread is off by up to this much time at the speed of the moment
};

// The levels a designer reads the balance report by, from the weakest. A casual player sees less
// than two obstacles ahead, reacts as people do to something that pops up (a third of a second)
// and misreads one obstacle in ten; an expert reads the road four obstacles ahead, acts in a
// tenth of a second and misreads one in two hundred.
inline constexpr std::array<BotSkill, 3> kBotSkills{{
    {"casual", 18.0f, 0.35f, 0.1f, 0.4f},
    {"steady", 26.0f, 0.22f, 0.03f, 0.3f},
    {"expert", 40.0f, 0.1f, 0.005f, 0.25f},
}};

// The level of that name, compared exactly; null for any other name.
[[nodiscard]] constexpr const BotSkill* FindBotSkill(std::string_view name) {
    for (const BotSkill& skill : kBotSkills) {
        if (name == skill.name) return &skill;
    }
    return nullptr;
}

}  // namespace glumo::app
