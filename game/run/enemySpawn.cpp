/*
 * Runs an endless road from a fixed set of objects: nine obstacles form a ring, and one that falls
 * behind the character is moved one spacing beyond its predecessor, with a chance of a pickup and
 * a gem row. Lane choices pass through the shared field aralik, so the order of draws and
 * placements decides who stands where. Start must note the scales before buyult can restore them.
 * The position and scale helpers skip null objects, so a partly wired scene still runs.
 */
#include "game/run/enemySpawn.hpp"

#include <string_view>

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Wiring.hpp"
#include "engine/log/Log.hpp"
#include "engine/tween/OwnedTweens.hpp"
#include "game/run/Karakter.hpp"

namespace glumo::game {

namespace {

constexpr float kLaneSpacing = Karakter::kLaneSpacing;
constexpr float kStartAhead = 50.0f;    // the first obstacle stands this far ahead
constexpr float kRecycleBehind = 3.0f;  // an obstacle this far behind the character is passed
constexpr float kFirstColumnGemExtra = 13.0f;
constexpr float kScaleSeconds = 0.5f;
constexpr int kSpringBelow = 60;   // percentage draws at most this bring the spring along
constexpr int kJetpackBelow = 25;  // ... the jetpack pickup
constexpr int kCarrotBelow = 50;   // ... the carrot
constexpr int kGemRowBelow = 50;   // ... a gem row

void Place(GameObject* object, const glm::vec3& position) {
    if (object != nullptr) object->transform().SetPosition(position);
}

void Shift(GameObject* object, const glm::vec3& offset) {
    if (object != nullptr) object->transform().SetPosition(object->transform().position() + offset);
}

float ZOf(const GameObject* object) {
    return object != nullptr ? object->transform().position().z : 0.0f;
}

// The upper bound is excluded, so draws run from 0 to 100 and a limit of 60 passes on 61 of 101
// values.
int PercentageDraw(Random& random) {
    return random.Range(0, 101);
}

void ScaleTo(OwnedTweens& tweens, GameObject* object, const glm::vec3& to) {
    if (object != nullptr) tweens.Scale(object->transform(), to, kScaleSeconds);
}

}  // namespace

void enemySpawn::Start() {
    ReportMissingReferences();
    // The scene's scales are the normal ones, whatever models it uses.
    std::size_t i = 0;
    // NormalScaleOf relies on this slot order: obstacles in 0 to 8, gem rows in 9 to 17, yay in
    // 18. A null object still takes its slot, so the later ones stay aligned.
    const auto note = [&](const GameObject* o) {
        normalScales_[i++] = o != nullptr ? o->transform().localScale : glm::vec3(1.0f);
    };
    for (GameObject* o : Chain()) note(o);
    for (GameObject* o : GemRows()) note(o);
    note(yay);
    baslangic();
}

// Runs in chain order so that each obstacle measures from a predecessor that has already moved. If
// e1 and e2 are both passed in one step while tas5 stands at 130, e1 goes to 140 and e2 to 150;
// the reverse order would measure e2 from the old place of e1.
void enemySpawn::FixedUpdate() {
    UpdateObstacle(e1, tas5);
    UpdateObstacle(e2, e1);
    UpdateObstacle(e3, e2);
    UpdateObstacle(ue1, e3);
    UpdateObstacle(tas1, ue1);
    UpdateObstacle(tas2, tas1);
    UpdateObstacle(tas3, tas2);
    UpdateObstacle(tas4, tas3);
    UpdateObstacle(tas5, tas4);
}

void enemySpawn::jetpackcoinsirala() {
    const float z = ZOf(karkter);
    aralik = GetRandomLane();
    Place(JG1, {aralik, jettcoiny, z + jettcoinara + kFirstColumnGemExtra});
    const auto column = JetpackGems();
    for (std::size_t k = 2; k <= column.size(); ++k) {
        // Three stretches of three gems, each in a lane of its own draw.
        if (k == 4 || k == 7) aralik = GetRandomLane();
        // With the default spacing of 10, JG2 lies 20 ahead of the character and JG9 lies 90
        // ahead.
        Place(column[k - 1], {aralik, jettcoiny, z + jettcoinara * static_cast<float>(k)});
    }
    if (kk != nullptr) kk->beklee();
}

// One common offset keeps the distances within the chain, so recycling carries on unchanged once
// the character catches up.
void enemySpawn::alantemizleme() {
    const glm::vec3 ahead{0.0f, 0.0f, ileri};
    for (GameObject* o : Chain()) Shift(o, ahead);
    for (GameObject* o : GemRows()) Shift(o, ahead);
    Shift(yay, ahead);
    Place(jetpeck, {0.0f, 0.0f, 0.0f});
}

void enemySpawn::kucult() {
    OwnedTweens manager = tweens();
    for (GameObject* o : GemRows()) ScaleTo(manager, o, glm::vec3(0.0f));
    for (GameObject* o : Chain()) ScaleTo(manager, o, glm::vec3(0.0f));
    ScaleTo(manager, yay, glm::vec3(0.0f));
}

void enemySpawn::buyult() {
    OwnedTweens manager = tweens();
    // Shrinking overwrites the live scales, so the targets come from those noted in Start.
    for (GameObject* o : GemRows()) ScaleTo(manager, o, NormalScaleOf(o));
    for (GameObject* o : Chain()) ScaleTo(manager, o, NormalScaleOf(o));
    ScaleTo(manager, yay, NormalScaleOf(yay));
}

void enemySpawn::baslangic() {
    float z = ZOf(karkter) + kStartAhead;
    for (GameObject* obstacle : Chain()) {
        const float lane = GetRandomLane();
        Place(obstacle, {obstacle == ue1 ? 0.0f : lane, yekseni, z});
        // Advances for an unset obstacle too, which leaves a gap. With the character at 0 and a
        // spacing of 10, e1 stands at 50 and tas5 at 130.
        z += static_cast<float>(engelarasifark);
    }
}

float enemySpawn::GetRandomLane() {
    const int lane = random().Range(0, 3);
    randomlane = static_cast<float>(lane);
    // Lanes 0, 1 and 2 become minus one spacing, 0 and plus one spacing, exactly the values
    // aralikDegis compares against.
    return kLaneSpacing * static_cast<float>(lane) - kLaneSpacing;
}

void enemySpawn::UpdateObstacle(GameObject* obstacle, GameObject* lastObstacle) {
    // ZOf gives 0 for null, so without this check an unset predecessor would send the obstacle
    // back near the start of the road.
    if (obstacle == nullptr || lastObstacle == nullptr || karkter == nullptr) return;
    // The bound is strict: an obstacle at 50 stays while the character is at 53 and moves once it
    // is beyond that.
    if (!(ZOf(karkter) > ZOf(obstacle) + kRecycleBehind)) return;

    const float spacing = static_cast<float>(engelarasifark);
    aralik = GetRandomLane();
    if (obstacle == ue1) {
        Place(ue1, {0.0f, yekseni, ZOf(lastObstacle) + spacing});
        aralikDegis();
        Place(GEM4, {aralik, kLiftedGemHeight, ZOf(e3) + spacing});
    } else {
        Place(obstacle, {aralik, yekseni, ZOf(lastObstacle) + spacing});
    }
    // The pickups go beside the obstacle, never in its lane.
    aralikDegis();

    // One draw serves all three pickups, but each also needs its own obstacle, so a recycle brings
    // at most one. A draw of 40 brings the spring with e1 or the carrot with tas1, but no jetpack
    // with tas5.
    const int c = PercentageDraw(random());
    if (c <= kSpringBelow) {
        if (obstacle == e1) Place(yay, {aralik, yekseni, ZOf(tas5) + spacing});
        bool carrotTest = false;
        if (c <= kJetpackBelow) {
            if (obstacle == tas5) Place(jetpeck, {aralik, kJetpackHeight, ZOf(tas4) + spacing});
            carrotTest = true;
        } else {
            carrotTest = c <= kCarrotBelow;
        }
        if (carrotTest && obstacle == tas1 && kk != nullptr) {
            Place(kk->havucObject, {aralik, 0.0f, ZOf(ue1) + spacing});
        }
    }
    CreateGEM(obstacle, lastObstacle);
}

void enemySpawn::aralikDegis() {
    const std::array<float, 3> lanes{-kLaneSpacing, 0.0f, kLaneSpacing};
    std::array<float, 2> others{};
    std::size_t n = 0;
    bool onLane = false;
    for (float lane : lanes) {
        // Exact float comparison works because GetRandomLane and this method only store these same
        // three values in aralik.
        if (lane == aralik) {
            onLane = true;
        } else if (n < others.size()) {
            others[n++] = lane;
        }
    }
    if (!onLane) return;  // only a lane value can be changed to another lane
    aralik = others[static_cast<std::size_t>(random().Range(0, 2))];
}

// On a failed draw the row stays where it was. Otherwise the lane changes once more, so the row
// avoids the lane just chosen for pickups but may share the obstacle's: obstacle at -1.5, pickup
// at 0, row at -1.5 or 1.5. It is placed level with the predecessor, one spacing before the
// obstacle.
void enemySpawn::CreateGEM(GameObject* obstacle, GameObject* lastObstacle) {
    GameObject* row = GemRowOf(obstacle);
    if (PercentageDraw(random()) > kGemRowBelow) return;
    aralikDegis();
    Place(row, {aralik, 0.0f, ZOf(lastObstacle)});
}

std::array<GameObject*, 9> enemySpawn::Chain() const {
    return {e1, e2, e3, ue1, tas1, tas2, tas3, tas4, tas5};
}

std::array<GameObject*, 9> enemySpawn::GemRows() const {
    return {GEM1, GEM2, GEM3, GEM4, GEM5, GEM6, GEM7, GEM8, GEM9};
}

std::array<GameObject*, 9> enemySpawn::JetpackGems() const {
    return {JG1, JG2, JG3, JG4, JG5, JG6, JG7, JG8, JG9};
}

GameObject* enemySpawn::GemRowOf(const GameObject* obstacle) const {
    const auto chain = Chain();
    const auto rows = GemRows();
    for (std::size_t i = 0; i < chain.size(); ++i) {
        if (chain[i] == obstacle) return rows[i];
    }
    return nullptr;
}

// GEM3, third in its list, reads slot 9 + 2 = 11; an object in neither list gets the last slot,
// which belongs to yay.
glm::vec3 enemySpawn::NormalScaleOf(const GameObject* object) const {
    const auto chain = Chain();
    const auto rows = GemRows();
    for (std::size_t i = 0; i < chain.size(); ++i) {
        if (chain[i] == object) return normalScales_[i];
        if (rows[i] == object) return normalScales_[chain.size() + i];
    }
    return normalScales_.back();
}

// Only logs, so Start goes on with whatever is wired.
void enemySpawn::ReportMissingReferences() {
    ReportUnwired(*this, MissingRequired(*this), "what it would move is left alone");
}

}  // namespace glumo::game
