/*
 * Turns the state of the running game into event lines by polling it, without changing the game.
 * The constructor writes the session line, BeforeFrame calls Refresh whenever a scene has loaded
 * and then Look, and Finish adds the end line. Refresh finds the new scene's ball, controller and
 * obstacles and resets what was remembered. Look compares the controller with those remembered
 * values to notice a death or a continue, and otherwise stores the ball's latest living moment for
 * the next death line.
 */
#include "app/SessionLog.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string_view>

#include "app/BotSkill.hpp"
#include "engine/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/log/Log.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/ui/Text.hpp"
#include "game/common/SaveKeys.hpp"
#include "game/common/ShopCatalogue.hpp"
#include "game/common/Tags.hpp"
#include "game/run/Karakter.hpp"
#include "game/run/KarakterHARAKET.hpp"
#include "game/run/SONSUZYOL.hpp"
#include "game/run/Score.hpp"
#include "game/run/ScoreXhizlanma.hpp"
#include "game/scenes/run/RunObjectNames.hpp"

namespace glumo::app {

namespace {

namespace names = game::names;
using nlohmann::json;

// A death this soon after a lane change is the lane change's.
constexpr double kLaneChangeSeconds = 0.25;

// What each obstacle of the chain is, in the order of their names: three barriers of one lane,
// the wide barrier across all three, five rocks.
constexpr std::string_view KindOf(std::size_t obstacle) {
    // Depends on the order of names::kObstacles; reordering that array without changing this would
    // mislabel deaths and move the special distance rule in WriteDeath to another obstacle.
    return obstacle < 3 ? "barrier" : obstacle == 3 ? "wide barrier" : "rock";
}

// The speed level, 1 to 6, whose speed this is; 0 for none.
int LevelOf(float speed) {
    // The comparisons are exact, so only a speed copied unchanged from these constants is
    // recognised; a computed one gives 0.
    if (speed == game::ScoreXhizlanma::kFirstLevelSpeed) return 1;
    const auto& levels = game::ScoreXhizlanma::kLevels;
    for (std::size_t i = 0; i < std::size(levels); ++i) {
        // The table is numbered backwards: with five entries, index 0 is level 6 and index 4 is
        // level 2. Level 1 has its own constant above.
        if (speed == levels[i].hiz) return static_cast<int>(std::size(levels) - i) + 1;
    }
    return 0;
}

// Seconds to the millisecond, so the lines stay short and read back the same.
double Rounded(double seconds) {
    // 12.34567 becomes 12345.67, rounds to 12346 and returns as 12.346.
    return std::round(seconds * 1000.0) / 1000.0;
}

// A missing object counts as not shown, and so does one whose parent is inactive.
bool Shows(const GameObject* object) {
    return object != nullptr && object->activeInHierarchy();
}

json Catalogue() {
    json items = json::array();
    const auto add = [&items](const char* kind, const char* name, std::int32_t price, bool alwaysOwned) {
        items.push_back({{"kind", kind}, {"name", name}, {"price", price}, {"alwaysOwned", alwaysOwned}});
    };
    // Only the first colour is marked as always owned. Prices go by kind, so all items of one kind
    // carry the same price.
    bool first = true;
    for (const game::ColourItem& colour : game::Colours()) {
        add("colour", colour.name, game::PriceOf(game::ItemKind::Colour), first);
        first = false;
    }
    for (const char* hat : game::Hats()) add("hat", hat, game::PriceOf(game::ItemKind::Hat), false);
    for (const char* skin : game::Skins()) add("skin", skin, game::PriceOf(game::ItemKind::Skin), false);
    return items;
}

}  // namespace

// A file that cannot be opened does not throw here: the stream stays in its failed state, which
// open() and later Finish report.
SessionLog::SessionLog(Engine& engine, const std::string& file, std::uint64_t seed, const BotSkill* skill)
    : engine_(engine), out_(file, std::ios::binary | std::ios::trunc), file_(file) {
    json level = {{"name", "flawless"}};
    if (skill != nullptr) {
        level = {{"name", skill->name},
                 {"sightDistance", skill->sightDistance},
                 {"reactionSeconds", skill->reactionSeconds},
                 {"misjudgeChance", skill->misjudgeChance},
                 {"misreadSeconds", skill->misreadSeconds}};
    }
    Write({{"event", "session"},
           {"version", GLUMO_VERSION},
           {"seed", seed},
           {"skill", std::move(level)},
           {"catalogue", Catalogue()}});
}

void SessionLog::BeforeFrame() {
    // Must come before Look, which would otherwise compare the new scene with the old one's
    // counters. loadsSeen_ starts at -1, so the first frame refreshes too.
    if (loadsSeen_ != engine_.scenes().loadCount()) Refresh();
    Look();
}

bool SessionLog::Finish() {
    // Skipped if a scene has loaded since the last frame, because the remembered state then
    // belongs to the scene before it.
    if (loadsSeen_ == engine_.scenes().loadCount()) Look();
    const game::SONSUZYOL* run = run_.get();
    const game::Karakter* character = character_.get();
    json end{{"event", "end"},
             {"frame", engine_.time().frameCount()},
             {"time", Rounded(Now())},
             {"scene", engine_.scenes().activeSceneName()},
             {"balance", GemBalance()}};
    // Outside a run these fields are left out, so a reader must not expect them on every end line.
    if (run != nullptr && run->s != nullptr && character != nullptr) {
        end["alive"] = !run->dead;
        end["score"] = run->s->scoreartis;
        // While the game-over screen is up the figure is 0, as the death line has already carried
        // it.
        end["gemsInHand"] = awaitingWayOn_ ? 0 : character->i;
        if (!run->dead) end["lifeSeconds"] = Rounded(Now() - lifeStart_);
    }
    Write(std::move(end));
    // Pushes buffered lines out before the test below, so a late write error is still seen. A
    // stream's failure state persists, so a line that failed much earlier is caught here as well.
    out_.flush();
    if (!out_) {
        engine_.log().Error("the session's events could not be written to {}", file_);
        return false;
    }
    return true;
}

void SessionLog::Refresh() {
    loadsSeen_ = engine_.scenes().loadCount();
    ball_ = nullptr;
    character_ = nullptr;
    run_ = nullptr;
    // A count left over from the last run would hide deaths: with 2 remembered, the new run's
    // first death, counted as 1, would not be greater.
    deathsSeen_ = 0;
    awaitingWayOn_ = false;
    laneChangedAt_ = -1.0;
    moment_ = Moment{};
    Scene& scene = engine_.scene();
    GameObject* ball = scene.FindIncludingInactive(names::kKarkter);
    // A scene without the ball is not a run. The pointers cleared above stay null, and Look
    // returns at once.
    if (ball == nullptr) return;
    ball_ = ball;
    character_ = ball->GetComponent<game::Karakter>();
    run_ = ball->GetComponent<game::SONSUZYOL>();
    for (std::size_t i = 0; i < names::kObstacles.size(); ++i)
        obstacles_[i] = scene.FindIncludingInactive(names::kObstacles[i]);
    // Both clocks start together; a continue later moves only lifeStart_.
    runStart_ = lifeStart_ = Now();
    ++runs_;
    Write(
        {{"event", "run"}, {"frame", engine_.time().frameCount()}, {"time", Rounded(Now())}, {"run", runs_}});
}

void SessionLog::Look() {
    const game::SONSUZYOL* run = run_.get();
    const game::Karakter* character = character_.get();
    if (run == nullptr || character == nullptr || character->s == nullptr) return;
    // Checked before moment_ is updated, so WriteDeath reports the speed and the airborne state
    // from the last look at the living ball.
    if (run->olumSonra > deathsSeen_) {
        WriteDeath();
        deathsSeen_ = run->olumSonra;
        awaitingWayOn_ = true;
        return;
    }
    // A continue is recognised by the game-over screen going away within the same scene. A retry
    // loads a scene, and Refresh then clears awaitingWayOn_.
    if (awaitingWayOn_ && !Shows(run->bittiscreen)) {
        WriteContinue();
        awaitingWayOn_ = false;
    }
    if (run->dead) return;
    const int lane = character->s->durum;
    // moment_.lane starts at 1, so a run that begins in lane 1 records no change.
    if (lane != moment_.lane) laneChangedAt_ = Now();
    moment_.lane = lane;
    moment_.airborne = character->zipladurum == 0;
    // Keeps the last speed above zero, so a stop does not wipe out what the death line reports.
    if (run->saaa != nullptr && run->saaa->hiz > 0.0f) moment_.speed = run->saaa->hiz;
}

// Relies on the null checks in Look, its only caller.
void SessionLog::WriteDeath() {
    const game::SONSUZYOL& run = *run_;
    const game::Karakter& character = *character_;
    const glm::vec3 ball = ball_->transform().position();
    // The obstacle nearest the ball is the one it ran into (they stand ten apart); the wide
    // barrier is nearest across all three lanes.
    std::size_t hit = 0;
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < obstacles_.size(); ++i) {
        const GameObject* o = obstacles_[i].get();
        if (o == nullptr) continue;
        const glm::vec3 at = o->transform().position();
        // Sideways distance is dropped for the wide barrier. With its centre 2 to the side and 1
        // ahead it counts as 1 away, not about 2.24. Height is ignored for all obstacles.
        const float dx = KindOf(i) == "wide barrier" ? 0.0f : at.x - ball.x;
        const float distance = std::hypot(dx, at.z - ball.z);
        if (distance < nearest) {
            nearest = distance;
            hit = i;
        }
    }
    const double now = Now();
    // The lane change is tested first and so wins over a jump. After a change at 10.00, a death at
    // 10.20 is a lane change, while one at 10.30 is a jump or straight.
    const char* manoeuvre = laneChangedAt_ >= 0.0 && now - laneChangedAt_ <= kLaneChangeSeconds
                                ? "lane change"
                            : moment_.airborne ? "jump"
                                               : "straight";
    // The gem continue's price as its offer shows it ("200 gem \ncontinue").
    json gemPrice = nullptr;
    // The price stays null when the offer is hidden or its text does not begin with a number.
    if (Shows(run.resapwncoin) && run.respawncointxt != nullptr) {
        if (const Text* offer = run.respawncointxt->GetComponent<Text>()) {
            int price = 0;
            const std::string& text = offer->text;
            // Reads the leading digits and stops at the first other character, so "200 gem" gives
            // 200.
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), price);
            if (error == std::errc() && end != text.data()) gemPrice = price;
        }
    }
    // Clamped while still signed, since a negative theme cast to size_t would be a huge index.
    const auto theme = static_cast<std::size_t>(std::clamp(run.Tema, 0, game::kThemeCount - 1));
    // Kept so that WriteContinue can work out what the continue cost.
    balanceAtDeath_ = GemBalance();
    Write({{"event", "death"},
           {"frame", engine_.time().frameCount()},
           {"time", Rounded(now)},
           {"run", runs_},
           {"death", run.olumSonra},
           {"runSeconds", Rounded(now - runStart_)},
           {"lifeSeconds", Rounded(now - lifeStart_)},
           {"score", run.s != nullptr ? run.s->scoreartis : 0.0f},
           {"obstacle", names::kObstacles[hit]},
           {"kind", KindOf(hit)},
           {"manoeuvre", manoeuvre},
           {"lane", character.s->durum},
           {"speed", moment_.speed},
           {"speedLevel", LevelOf(moment_.speed)},
           {"theme", game::kThemes[theme].name},
           {"gems", character.i},
           {"offers", {{"advert", Shows(run.respawnad)}, {"gemPrice", gemPrice}}},
           {"balance", balanceAtDeath_}});
}

void SessionLog::WriteContinue() {
    const int balance = GemBalance();
    // The way is inferred from the balance: 500 at death and 300 now means 200 paid in gems, while
    // an unchanged balance means an advert.
    const int cost = balanceAtDeath_ - balance;
    lifeStart_ = Now();
    Write({{"event", "continue"},
           {"frame", engine_.time().frameCount()},
           {"time", Rounded(Now())},
           {"run", runs_},
           {"way", cost > 0 ? "gems" : "advert"},
           {"cost", cost},
           {"balance", balance}});
}

void SessionLog::Write(json line) {
    // dump() without an indent escapes line breaks inside strings, which keeps each event on one
    // line.
    out_ << line.dump() << '\n';
}

double SessionLog::Now() const {
    return engine_.time().realtimeSinceStartup();
}

int SessionLog::GemBalance() const {
    return engine_.store().Get(game::keys::kGem);
}

}  // namespace glumo::app
