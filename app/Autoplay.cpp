#include "app/Autoplay.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/log/Log.hpp"
#include "engine/sdk/SimulatedAdNetwork.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/common/SaveKeys.hpp"
#include "game/run/Karakter.hpp"
#include "game/run/KarakterHARAKET.hpp"
#include "game/run/SONSUZYOL.hpp"
#include "game/run/ScoreXhizlanma.hpp"
#include "game/scenes/menu/MenuObjectNames.hpp"
#include "game/scenes/run/RunObjectNames.hpp"

namespace glumo::app {

namespace {

namespace names = game::names;

// The obstacle wired to the spawner's `ue1`: the barrier across every lane.
constexpr std::size_t kWideBarrier = 3;
static_assert(std::string_view(names::kObstacles[kWideBarrier]) == "ue1");
// An obstacle that moved further than this between two looks was put ahead again: a new one.
constexpr float kMovedAway = 1.0f;

constexpr float kLaneSpacing = game::Karakter::kLaneSpacing;
// Below this the speed is taken as the first level's, so a still ball still looks ahead.
constexpr float kSlowestSpeed = game::ScoreXhizlanma::kFirstLevelSpeed;
// An obstacle that far behind the ball's centre can still touch it (half a rock and the ball).
constexpr float kStillTouching = 1.0f;
// An obstacle in the lane is dodged this far ahead: a fifth of a second plus the gesture's
// couple of frames, and never as far as the next obstacle (they stand 10 apart), so the lane
// dodged into has been passed by the one before.
constexpr float kDodgeSeconds = 0.2f;
constexpr float kDodgeMargin = 1.5f;
constexpr float kDodgeFurthest = 7.0f;
// How far beyond the dodge the bot looks to pick the better of two free lanes.
constexpr float kLookBeyond = 12.0f;
// A jump is at its highest 0.375 s after it leaves; the gesture takes about three frames more.
// Asked for sooner than this, the ball would come down on the barrier.
constexpr float kJumpLeadSeconds = 0.425f;
constexpr float kJumpLatestSeconds = 0.1f;
constexpr float kJumpLatestMargin = 0.6f;
// Frames the game-over screen is looked at before a tap, and given to a tap to take effect
// before the next way on is tried.
constexpr int kSettleFrames = 30;
constexpr int kPatienceFrames = 120;

int LaneOf(float x) {
    return std::clamp(static_cast<int>(std::lround(x / kLaneSpacing)) + 1, 0, 2);
}

}  // namespace

Autoplay::Autoplay(Engine& engine, std::uint64_t seed, const BotSkill* skill)
    : engine_(engine), random_(seed), skill_(skill) {}

void Autoplay::BeforeFrame() {
    if (loadsSeen_ != engine_.scenes().loadCount()) Refresh();
    NoteGameOver();
    // A script's or a person's finger wins: the bot lets go and waits until it is lifted.
    if (OtherFingerDown()) {
        gesture_.Cancel(engine_.input());
        return;
    }
    if (awaitingAdvert_) AnswerAdvert();

    game::SONSUZYOL* run = view_.run.get();
    if (run == nullptr) {
        // Not in a run: in the menu, the rating prompt's button when it shows (a fresh data
        // folder), then play.
        if (gesture_.active()) {
            StepSwipe();
        } else if (waitFrames_ > 0) {
            --waitFrames_;
        } else if (Tap(game::menunames::kMustvotetiklandi) || Tap(game::menunames::kBtn)) {
            waitFrames_ = kSettleFrames;
        }
        return;
    }
    if (!run->dead) {
        waitFrames_ = kSettleFrames;
        way_ = Way::Gems;
        awaitingAdvert_ = false;
        Steer();
        return;
    }
    // Dead, paused or counting down: a gesture in progress is finished all the same.
    if (gesture_.active()) StepSwipe();
    if (run->bittiscreen != nullptr && run->bittiscreen->activeInHierarchy()) OnGameOver();
}

void Autoplay::Finish() {
    if (loadsSeen_ == engine_.scenes().loadCount()) NoteGameOver();
}

void Autoplay::LogSummary() const {
    engine_.log().Info(
        "autoplay: {} lane changes, {} jumps, {} deaths, {} gem continues, {} advert continues, {} retries "
        "(playing {})",
        tally_.laneChanges, tally_.jumps, tally_.deaths, tally_.gemContinues, tally_.advertContinues,
        tally_.retries, skill_ != nullptr ? skill_->name : "flawless");
}

void Autoplay::NoteGameOver() {
    const game::SONSUZYOL* run = view_.run.get();
    if (run == nullptr) return;
    if (!run->dead) {
        sawGameOver_ = false;
    } else if (!sawGameOver_ && run->bittiscreen != nullptr && run->bittiscreen->activeInHierarchy()) {
        sawGameOver_ = true;
        ++tally_.deaths;
    }
}

void Autoplay::Refresh() {
    loadsSeen_ = engine_.scenes().loadCount();
    view_ = View{};
    lastLane_ = -1;
    way_ = Way::Gems;
    waitFrames_ = kSettleFrames;
    awaitingAdvert_ = false;
    sawGameOver_ = false;
    Scene& scene = engine_.scene();
    GameObject* ball = scene.FindIncludingInactive(names::kKarkter);
    if (ball == nullptr) return;
    view_.ball = ball;
    view_.character = ball->GetComponent<game::Karakter>();
    view_.run = ball->GetComponent<game::SONSUZYOL>();
    for (std::size_t i = 0; i < names::kObstacles.size(); ++i)
        view_.obstacles[i] = scene.FindIncludingInactive(names::kObstacles[i]);
}

bool Autoplay::OtherFingerDown() const {
    const auto& touches = engine_.input().touches();
    return std::any_of(touches.begin(), touches.end(), [](const Touch& t) {
        return t.fingerId != kBotFinger && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    });
}

void Autoplay::StartSwipe(Swipe swipe) {
    if (swipe == Swipe::Up) ++tally_.jumps;
    const glm::vec2 direction = swipe == Swipe::Left    ? glm::vec2(-1.0f, 0.0f)
                                : swipe == Swipe::Right ? glm::vec2(1.0f, 0.0f)
                                                        : glm::vec2(0.0f, 1.0f);
    gesture_.Start(engine_.input(), engine_.ui().screenSize(), direction);
}

void Autoplay::StepSwipe() {
    gesture_.Step(engine_.input(), engine_.ui().screenSize());
}

void Autoplay::Steer() {
    const game::Karakter* character = view_.character.get();
    if (character == nullptr || character->s == nullptr || !view_.ball) return;
    const int lane = character->s->durum;
    if (lastLane_ >= 0 && lane != lastLane_) ++tally_.laneChanges;
    lastLane_ = lane;

    // The bot keeps its eyes on the road while its finger is busy.
    Look(view_.ball->transform().position().z, Speed());
    if (gesture_.active()) {
        StepSwipe();
        return;
    }
    // In a jetpack flight the field is out of reach below.
    if (character->yeri == 1) return;
    ChooseSwipe();
}

void Autoplay::ChooseSwipe() {
    const game::Karakter& character = *view_.character;
    const int lane = LaneOf(view_.ball->transform().position().x);
    const bool onRoad = character.zipladurum == 1;
    const float speed = Speed();
    const float dodge = std::min(speed * kDodgeSeconds + kDodgeMargin, kDodgeFurthest);

    if (const std::optional<float> d = view_.ahead[kWideBarrier]; d && onRoad) {
        if (*d > speed * kJumpLatestSeconds + kJumpLatestMargin && *d < speed * kJumpLeadSeconds) {
            StartSwipe(Swipe::Up);
            return;
        }
    }

    // Which lanes hold an obstacle near the ball, and which hold the next one beyond.
    std::array<bool, 3> near{};
    std::array<bool, 3> beyond{};
    for (std::size_t i = 0; i < view_.obstacles.size(); ++i) {
        const GameObject* o = view_.obstacles[i].get();
        const std::optional<float> d = view_.ahead[i];
        if (i == kWideBarrier || o == nullptr || !o->activeInHierarchy() || !d) continue;
        const auto at = static_cast<std::size_t>(LaneOf(o->transform().position().x));
        if (*d > -kStillTouching && *d < dodge) near[at] = true;
        if (*d >= dodge && *d < dodge + kLookBeyond) beyond[at] = true;
    }
    if (!near[static_cast<std::size_t>(lane)]) return;

    std::array<int, 2> open{};
    int count = 0;
    for (int to : {lane - 1, lane + 1}) {
        if (to >= 0 && to <= 2 && !near[static_cast<std::size_t>(to)])
            open[static_cast<std::size_t>(count++)] = to;
    }
    if (count == 0) {
        if (onRoad) StartSwipe(Swipe::Up);
        return;
    }
    int to = open[0];
    if (count == 2) {
        const bool firstClear = !beyond[static_cast<std::size_t>(open[0])];
        const bool secondClear = !beyond[static_cast<std::size_t>(open[1])];
        if (firstClear == secondClear) {
            to = open[static_cast<std::size_t>(random_.Range(0, 2))];
        } else {
            to = firstClear ? open[0] : open[1];
        }
    }
    StartSwipe(to < lane ? Swipe::Left : Swipe::Right);
}

float Autoplay::Speed() const {
    const game::SONSUZYOL* run = view_.run.get();
    return std::max(run != nullptr && run->saaa != nullptr ? run->saaa->hiz : 0.0f, kSlowestSpeed);
}

void Autoplay::Look(float ballZ, float speed) {
    for (std::size_t i = 0; i < view_.obstacles.size(); ++i) {
        const GameObject* o = view_.obstacles[i].get();
        view_.ahead[i] =
            o != nullptr ? Perceive(i, o->transform().position().z - ballZ, speed) : std::nullopt;
    }
}

std::optional<float> Autoplay::Perceive(std::size_t i, float ahead, float speed) {
    if (skill_ == nullptr) return ahead;
    Sighting& seen = view_.sightings[i];
    const float z = view_.obstacles[i]->transform().position().z;
    if (std::abs(z - seen.z) > kMovedAway) seen = Sighting{};
    seen.z = z;
    const double now = engine_.time().time();
    if (seen.seenAt < 0.0) {
        if (ahead > skill_->sightDistance) return std::nullopt;
        seen.seenAt = now;
        if (random_.Range(0.0f, 1.0f) < skill_->misjudgeChance)
            seen.misreadSeconds = random_.Range(-skill_->misreadSeconds, skill_->misreadSeconds);
    }
    if (now - seen.seenAt < static_cast<double>(skill_->reactionSeconds)) return std::nullopt;
    return ahead + seen.misreadSeconds * speed;
}

void Autoplay::OnGameOver() {
    if (waitFrames_ > 0) {
        --waitFrames_;
        return;
    }
    // Each way on is tried once; one that leaves the screen up after its patience gives way to
    // the next.
    while (way_ != Way::None) {
        const Way way = way_;
        way_ = static_cast<Way>(static_cast<int>(way_) + 1);
        if (way == Way::Gems && GemContinueAffordable() && Tap(names::kResapwncoin)) {
            ++tally_.gemContinues;
        } else if (way == Way::Advert && Tap(names::kRespawnad)) {
            awaitingAdvert_ = true;
        } else if (way == Way::Retry && Tap(names::kTekrar)) {
            ++tally_.retries;
            way_ = Way::Retry;  // should the load not come, retry again
        } else {
            continue;
        }
        waitFrames_ = kPatienceFrames;
        return;
    }
}

bool Autoplay::CanTap(const char* objectName) const {
    const GameObject* object = engine_.scene().Find(objectName);
    if (object == nullptr) return false;
    const auto buttons = object->GetComponents<Button>();
    return std::any_of(buttons.begin(), buttons.end(), [](const Button* b) { return b->IsInteractable(); });
}

bool Autoplay::Tap(const char* objectName) {
    return CanTap(objectName) && engine_.ui().ClickByName(objectName);
}

// The offer shows its price ("100 gem \ncontinue"); the balance is the saved gem count.
bool Autoplay::GemContinueAffordable() const {
    const game::SONSUZYOL* run = view_.run.get();
    if (run == nullptr || run->respawncointxt == nullptr || !CanTap(names::kResapwncoin)) return false;
    const Text* offer = run->respawncointxt->GetComponent<Text>();
    if (offer == nullptr) return false;
    const std::string& text = offer->text;
    int price = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), price);
    if (error != std::errc() || end == text.data()) return false;
    return engine_.store().Get(game::keys::kGem) >= price;
}

// The simulated advert plays until the bot watches it to the end: answered with its reward.
void Autoplay::AnswerAdvert() {
    SimulatedAdNetwork* ads = engine_.sdk().simulatedAds();
    if (ads == nullptr || !ads->rewardedPanel().visible) return;
    if (ads->Answer(AdAnswer::Reward)) ++tally_.advertContinues;
    awaitingAdvert_ = false;
}

}  // namespace glumo::app
