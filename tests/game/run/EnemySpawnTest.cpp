// The spawner: the chain laid out ahead, recycling past 3 units, pickups beside their obstacle,
// the jetpack gem column with the flight it starts, and clearing, shrinking and regrowing the field.
#include <gtest/gtest.h>

#include <array>
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <vector>

#include "game/run/Karakter.hpp"
#include "game/run/enemySpawn.hpp"
#include "game/scenes/run/RunObjectNames.hpp"
#include "tests/support/EngineFixture.hpp"

namespace glumo::game {
namespace {

constexpr float kObstacleHeight = -0.73f;

bool IsLane(float x) {
    // Exact comparison works because -1.5, 0 and 1.5 have exact float values and lanes are
    // assigned, not summed up.
    return x == -1.5f || x == 0.0f || x == 1.5f;
}

struct EnemySpawnTest : ::testing::Test, testing::EngineFixture {
    GameObject* ball = nullptr;
    Karakter* kk = nullptr;
    enemySpawn* es = nullptr;
    GameObject* carrot = nullptr;
    // The three arrays are in spawner order: chain is e1, e2, e3, ue1, tas1 to tas5, so index 3 is
    // ue1 and 8 is tas5. rows[i] is the gem row that belongs to chain[i]; the tests rely on this
    // pairing.
    std::array<GameObject*, 9> chain{};
    std::array<GameObject*, 9> rows{};
    std::array<GameObject*, 9> column{};
    std::map<const GameObject*, glm::vec3> sceneScale;  // what the scene gave each object

    // Everything starts out of play, each with a scale of its own, as a scene would make it.
    GameObject& Parked(Scene& scene, const std::string& name, float scale) {
        GameObject& o = scene.CreateObject(name);
        o.transform().SetPosition({0.0f, -50.0f, -400.0f});
        // The axes differ, and so do the scales of the obstacles, so growing back to a uniform
        // scale or to another obstacle's would show: the first one has 0.1, 0.2, 0.3.
        o.transform().localScale = glm::vec3(scale, scale * 2.0f, scale * 3.0f);
        sceneScale[&o] = o.transform().localScale;
        return o;
    }

    void BuildField(float ballZ) {
        Build([this, ballZ](Scene& scene) {
            ball = &scene.CreateObject(names::kKarkter);
            ball->transform().SetPosition({0.0f, 0.5f, ballZ});
            kk = ball->AddComponent<Karakter>();
            carrot = &Parked(scene, names::kHavucObject, 1.0f);
            // The carrot hangs on Karakter and not on the spawner, which has to reach it through
            // kk.
            kk->havucObject = carrot;

            es = scene.CreateObject(names::kSpawner).AddComponent<enemySpawn>();
            // Spawner and ball refer to each other: the spawner follows the ball, and the ball's
            // flight shrinks and clears the field through es.
            kk->es = es;
            es->kk = kk;
            es->karkter = ball;
            for (std::size_t i = 0; i < 9; ++i) {
                chain[i] = &Parked(scene, names::kObstacles[i], 0.1f * static_cast<float>(i + 1));
                rows[i] = &Parked(scene, names::kGemRows[i], 0.01f * static_cast<float>(i + 1));
                column[i] = &Parked(scene, names::kJetpackGems[i], 1.0f);
            }
            es->e1 = chain[0], es->e2 = chain[1], es->e3 = chain[2], es->ue1 = chain[3];
            es->tas1 = chain[4], es->tas2 = chain[5], es->tas3 = chain[6], es->tas4 = chain[7];
            es->tas5 = chain[8];
            es->GEM1 = rows[0], es->GEM2 = rows[1], es->GEM3 = rows[2], es->GEM4 = rows[3];
            es->GEM5 = rows[4], es->GEM6 = rows[5], es->GEM7 = rows[6], es->GEM8 = rows[7];
            es->GEM9 = rows[8];
            es->JG1 = column[0], es->JG2 = column[1], es->JG3 = column[2], es->JG4 = column[3];
            es->JG5 = column[4], es->JG6 = column[5], es->JG7 = column[6], es->JG8 = column[7];
            es->JG9 = column[8];
            es->yay = &Parked(scene, names::kYay, 0.004f);
            es->jetpeck = &Parked(scene, names::kJetpeck, 1.0f);
        });
        Step();  // Start lays the chain out
    }

    // The field that the clearing moves and the flight shrinks: obstacles, gem rows, spring.
    std::vector<GameObject*> Field() const {
        // Nineteen objects: nine obstacles, nine rows and the spring. The jetpack pickup, the
        // carrot and the gem column stay out because clearing treats them differently.
        std::vector<GameObject*> field(chain.begin(), chain.end());
        field.insert(field.end(), rows.begin(), rows.end());
        field.push_back(es->yay);
        return field;
    }

    static glm::vec3 At(const GameObject* o) { return o->transform().position(); }
    void MoveBallTo(float z) { ball->transform().SetPosition({0.0f, 0.5f, z}); }
};

TEST_F(EnemySpawnTest, StartLaysTheChainOutOneSpacingApartFromFiftyAhead) {
    BuildField(7.0f);
    for (std::size_t i = 0; i < chain.size(); ++i) {
        SCOPED_TRACE(chain[i]->name());
        const glm::vec3 p = At(chain[i]);
        // The ball's 7 plus 50 puts the first at 57, ue1 at 87 and the last at 137.
        EXPECT_FLOAT_EQ(p.z, 57.0f + 10.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(p.y, kObstacleHeight);
        EXPECT_TRUE(IsLane(p.x));
    }
    EXPECT_EQ(At(chain[3]).x, 0.0f) << "ue1 stands in the middle";
    EXPECT_EQ(At(es->yay), glm::vec3(0.0f, -50.0f, -400.0f)) << "pickups wait for the recycling";
}

TEST_F(EnemySpawnTest, AnObstacleIsRecycledOnlyOnceTheBallIsMoreThanThreeUnitsPast) {
    struct Case {
        float pastBy;
        float expectedZ;
    };
    // Exactly 3 past must leave e1 at 50, so the limit itself is not enough. At 3.01 it goes one
    // spacing beyond the last obstacle, 130 + 10 = 140.
    for (const Case c : {Case{3.0f, 50.0f}, Case{3.01f, 140.0f}}) {
        SCOPED_TRACE(c.pastBy);
        // A fresh field for each case, since a recycle changes the chain for good.
        BuildField(0.0f);
        MoveBallTo(50.0f + c.pastBy);
        Step();
        EXPECT_FLOAT_EQ(At(chain[0]).z, c.expectedZ);
        EXPECT_FLOAT_EQ(At(chain[1]).z, 60.0f) << "e2 is still ahead";
    }
}

// A long seeded run: every recycle is checked against its predecessor, every pickup that moves is
// beside its own obstacle, and each comes along about as often as its share of the draws says.
TEST_F(EnemySpawnTest, RecycledObstaclesAndTheirPickupsLandWhereTheyBelong) {
    BuildField(0.0f);
    struct Pickup {
        const char* name;
        GameObject* object;
        std::size_t partner;  // index in the chain
        float height;
        double share;  // chance per recycle of the partner
    };
    // The shares are counted in 101 parts: about 0.60 for the spring, 0.26 for the jetpack and
    // 0.50 for the carrot. The partners are e1, tas5 and tas1.
    const Pickup pickups[] = {{"spring", es->yay, 0, kObstacleHeight, 61.0 / 101.0},
                              {"jetpack", es->jetpeck, 8, 0.22f, 26.0 / 101.0},
                              {"carrot", carrot, 4, 0.0f, 51.0 / 101.0}};
    std::array<int, 9> recycles{};
    std::map<std::string, int> placed;

    // 10000 frames of 2 units cover 20000 units, which at 10 per obstacle gives about 2000
    // recycles, or some 220 for each obstacle. That is enough for the 0.08 tolerances at the end.
    for (int frame = 0; frame < 10000; ++frame) {
        // Moves are found by comparing positions across one step, so the snapshot has to be taken
        // before the ball moves and the spawner runs.
        std::map<const GameObject*, glm::vec3> before;
        for (GameObject* o : Field()) before[o] = At(o);
        for (const Pickup& p : pickups) before[p.object] = At(p.object);

        MoveBallTo(At(ball).z + 2.0f);  // obstacles stand 10 apart: at most one recycle a frame
        Step();

        for (std::size_t i = 0; i < chain.size(); ++i) {
            GameObject* obstacle = chain[i];
            const bool recycled = At(obstacle) != before[obstacle];
            // Adding 8 modulo 9 steps one back round the ring: e1 (0) follows tas5 (8), and tas1
            // (4) follows ue1 (3).
            GameObject* predecessor = chain[(i + 8) % 9];
            if (recycled) {
                SCOPED_TRACE(obstacle->name() + " at frame " + std::to_string(frame));
                ++recycles[i];
                // With one recycle a frame at most, the predecessor has not moved in this step, so
                // its place is the one the spawner measured from.
                EXPECT_FLOAT_EQ(At(obstacle).z, At(predecessor).z + 10.0f);
                EXPECT_FLOAT_EQ(At(obstacle).y, kObstacleHeight);
                EXPECT_TRUE(i == 3 ? At(obstacle).x == 0.0f : IsLane(At(obstacle).x));
            }
            GameObject* row = rows[i];
            if (At(row) != before[row]) {
                SCOPED_TRACE(row->name());
                ASSERT_TRUE(recycled) << "a gem row moves only with its obstacle";
                EXPECT_TRUE(IsLane(At(row).x));
                // Only GEM4 has two forms: height 2 marks it as lifted above ue1, while any other
                // height must be 0, on the road behind it.
                if (i == 3 && At(row).y == 2.0f) {
                    ++placed["lifted GEM4"];
                    EXPECT_FLOAT_EQ(At(row).z, At(obstacle).z) << "lifted over ue1";
                } else {
                    ++placed["row"];
                    if (i == 3) ++placed["GEM4 on the road"];
                    EXPECT_EQ(At(row).y, 0.0f);
                    EXPECT_FLOAT_EQ(At(row).z, At(predecessor).z) << "one spacing behind";
                }
            }
        }
        for (const Pickup& p : pickups) {
            if (At(p.object) == before[p.object]) continue;
            SCOPED_TRACE(p.name);
            ++placed[p.name];
            GameObject* partner = chain[p.partner];
            // The step is judged from the partner's move, so a pickup placed without a recycle of
            // its partner ends the test here.
            ASSERT_NE(At(partner), before[partner]) << "a pickup comes only with its obstacle";
            EXPECT_FLOAT_EQ(At(p.object).z, At(partner).z);
            EXPECT_TRUE(IsLane(At(p.object).x));
            EXPECT_NE(At(p.object).x, At(partner).x) << "beside it, never in its lane";
            EXPECT_FLOAT_EQ(At(p.object).y, p.height);
        }
    }

    // Other rows may stay behind when their obstacle is recycled, but each recycle of ue1 must be
    // matched by one of GEM4's two forms.
    EXPECT_EQ(recycles[3], placed["lifted GEM4"] + placed["GEM4 on the road"]) << "ue1 always moves GEM4";
    EXPECT_GT(placed["lifted GEM4"], 0);
    int total = 0;
    for (int n : recycles) total += n;
    // Rows on the road are counted over all recycles, GEM4's included; lifted ones are left out,
    // as they come from the other outcome of the draw.
    EXPECT_NEAR(placed["row"] / static_cast<double>(total), 51.0 / 101.0, 0.08);
    for (const Pickup& p : pickups) {
        SCOPED_TRACE(p.name);
        // Divided by the partner's own recycles and not by the total, because a pickup is drawn
        // only when its partner moves.
        EXPECT_NEAR(placed[p.name] / static_cast<double>(recycles[p.partner]), p.share, 0.08);
    }
}

TEST_F(EnemySpawnTest, ClearingMovesTheFieldAheadAndParksTheJetpackPickup) {
    BuildField(0.0f);
    // Brought into play first, so that its parking at the origin is a visible change.
    es->jetpeck->transform().SetPosition({1.5f, 0.22f, 90.0f});
    std::map<const GameObject*, glm::vec3> before;
    for (GameObject* o : Field()) before[o] = At(o);
    const glm::vec3 carrotBefore = At(carrot);
    const glm::vec3 columnBefore = At(column[0]);

    // Called directly with no step after it, so no recycle can mix with the shift of 150.
    es->alantemizleme();

    for (GameObject* o : Field()) {
        SCOPED_TRACE(o->name());
        EXPECT_EQ(At(o), before[o] + glm::vec3(0.0f, 0.0f, 150.0f));
    }
    EXPECT_EQ(At(es->jetpeck), glm::vec3(0.0f));
    EXPECT_EQ(At(carrot), carrotBefore) << "the carrot is not the clearing's";
    EXPECT_EQ(At(column[0]), columnBefore) << "nor is the jetpack gem column";
}

TEST_F(EnemySpawnTest, TheJetpackColumnIsLaidAheadInThreeStretchesAndStartsTheFlight) {
    BuildField(5.0f);
    kk->bekletime = 1.8f;  // nine waits of 0.2 s
    // This is 55, five for the ball plus fifty, before the flight's clearing moves it.
    const float obstacleZ = At(chain[0]).z;

    es->jetpackcoinsirala();

    // Distances ahead of the ball, which stands at 5. The first gem is not the nearest: JG1 lands
    // at 28 and JG2 at 25, and from there they follow 10 apart.
    const std::array<float, 9> ahead{23, 20, 30, 40, 50, 60, 70, 80, 90};
    for (std::size_t k = 0; k < column.size(); ++k) {
        SCOPED_TRACE(column[k]->name());
        EXPECT_FLOAT_EQ(At(column[k]).y, 4.3f);
        EXPECT_FLOAT_EQ(At(column[k]).z, 5.0f + ahead[k]);
        EXPECT_TRUE(IsLane(At(column[k]).x));
        // Integer division finds the first gem of the group: for k = 5, 5 / 3 * 3 is 3, so JG6 is
        // compared with JG4.
        EXPECT_EQ(At(column[k]).x, At(column[k / 3 * 3]).x) << "three gems share each lane draw";
    }

    // The flight shrinks the field at once and clears it after its first wait.
    RunFor(0.6);
    for (GameObject* o : Field()) {
        SCOPED_TRACE(o->name());
        EXPECT_EQ(o->transform().localScale, glm::vec3(0.0f));
    }
    EXPECT_FLOAT_EQ(At(chain[0]).z, obstacleZ + 150.0f);
    EXPECT_EQ(At(es->jetpeck), glm::vec3(0.0f));

    // An obstacle recycled while the field is shrunk stays shrunk until the field grows back.
    MoveBallTo(At(chain[0]).z + 3.5f);
    Step();
    EXPECT_FLOAT_EQ(At(chain[0]).z, At(chain[8]).z + 10.0f);
    EXPECT_EQ(chain[0]->transform().localScale, glm::vec3(0.0f));

    // Together with the 0.6 s before, this reaches about 2.4 s, while the growth is over at about
    // 2.1 s.
    RunFor(1.8);  // growth after the eighth wait, over half a second
    for (GameObject* o : Field()) {
        SCOPED_TRACE(o->name());
        const glm::vec3 scale = o->transform().localScale;
        // Compared with the scale recorded in Parked, so e1 must get its own back even though it
        // was recycled while at zero.
        for (int axis = 0; axis < 3; ++axis) EXPECT_FLOAT_EQ(scale[axis], sceneScale[o][axis]);
    }
}

TEST_F(EnemySpawnTest, AnUnwiredSpawnerSaysSoAndLeavesEverythingAlone) {
    enemySpawn* bare = nullptr;
    Build([&](Scene& scene) { bare = scene.CreateObject(names::kSpawner).AddComponent<enemySpawn>(); });
    Step(3);
    // Each entry point is called with every reference null, as the spawner must also hold back
    // when others call it, not just in its own updates.
    bare->jetpackcoinsirala();
    bare->alantemizleme();
    bare->kucult();
    bare->buyult();
    Step(3);
    // Six frames and four calls must still add up to a single report.
    EXPECT_EQ(log.Count("enemySpawn on "), 1u) << "one report, naming every reference";
    EXPECT_EQ(log.Count(" karkter, "), 1u);
    EXPECT_EQ(log.Count("JG9"), 1u);
}

}  // namespace
}  // namespace glumo::game
