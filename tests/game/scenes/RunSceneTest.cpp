// The real run scene "OYUN", loaded headless with a store on disk: it builds complete and wired,
// and its geometry lets the components' numbers meet: the ball rests and rolls on the road, the road
// leapfrogs, an obstacle ends the run, a high gem row needs a jump and the jetpack's column is
// taken in flight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Application.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/ShaderGlobals.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/common/ShopCatalogue.hpp"
#include "game/common/Tags.hpp"
#include "game/content/Sounds.hpp"
#include "game/presentation/BendControllerRadial.hpp"
#include "game/presentation/Follower.hpp"
#include "game/presentation/FrameRateManager.hpp"
#include "game/presentation/KAMERA.hpp"
#include "game/presentation/showFPS.hpp"
#include "game/run/BacktomenuGAME.hpp"
#include "game/run/KarakterHARAKET.hpp"
#include "game/run/Paused.hpp"
#include "game/run/RETY.hpp"
#include "game/run/RunScoreText.hpp"
#include "game/run/Score.hpp"
#include "game/run/ScoreXhizlanma.hpp"
#include "game/run/karakterani.hpp"
#include "game/run/musicCHECK.hpp"
#include "game/run/rewardAD.hpp"
#include "game/scenes/kit/SettingsScreen.hpp"
#include "game/scenes/kit/UiKit.hpp"
#include "game/scenes/run/RunGeometry.hpp"
#include "game/scenes/run/RunTuning.hpp"
#include "tests/support/FieldChecks.hpp"
#include "tests/support/RunSceneFixture.hpp"

namespace glumo::game {
namespace {

namespace geo = geometry;

// Loads the whole run scene, lets game time pass and reads the result back from objects and
// components looked up by name. The save is written before LoadRun, because the scene dresses
// itself and counts from what it finds there. Tests that need a known road call ClearField first
// and then Place things relative to where the ball is at that moment. RunFor, RunUntil, Step and
// Swipe move time on, and nothing placed has an effect until they do. StretchAround and
// HiddenBelowTheCrest work out, apart from the game code, what the camera can see of the road.
struct RunSceneTest : ::testing::Test, testing::RunSceneFixture {
    void Place(std::string_view name, const glm::vec3& at) { Object(name).transform().SetPosition(at); }
    // Returned by value, so a position kept as start stays put while the ball rolls on.
    [[nodiscard]] glm::vec3 BallAt() { return ball().transform().position(); }
};

TEST_F(RunSceneTest, EveryObjectCarriesANameOfTheTableAndEveryNameOfTheTableIsInTheScene) {
    WriteFirstStartDefaults();
    LoadRun();
    std::map<std::string, int> count;
    for (const GameObject* object : engine.scene().objects()) ++count[object->name()];

    // One object each, but the parts every segment has and the sparkles on every gem.
    const int segments = static_cast<int>(names::kSegments.size() * names::kSegments[0].size());
    const int gems = static_cast<int>(names::kGemRows.size()) * geo::kGemsPerRow +
                     static_cast<int>(names::kJetpackGems.size());
    const std::map<std::string_view, int> repeated{{names::kSurface, segments},
                                                   {names::kLeapfrogMarker, segments},
                                                   {names::kThemeMarker, segments},
                                                   {names::kSparkle, gems}};
    std::set<std::string_view> known;
    for (const char* name : names::kAll) {
        const auto many = repeated.find(name);
        EXPECT_EQ(count[name], many != repeated.end() ? many->second : 1) << name;
        known.insert(name);
    }
    // Each hat is there four times: on the plain ball and fitted to each of the three skins.
    for (const char* hat : Hats()) {
        EXPECT_EQ(count[hat], 4) << hat;
        known.insert(hat);
    }
    for (const char* skin : Skins()) {
        EXPECT_EQ(count[skin], 1) << skin;
        known.insert(skin);
    }
    known.insert(ui::kCaption);
    for (const char* name : settingsnames::kAll) {
        EXPECT_EQ(count[name], 1) << name;
        known.insert(name);
    }
    for (const auto& [name, n] : count)
        EXPECT_TRUE(known.contains(name)) << name << " is not a name of the table";
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(RunSceneTest, EveryReferenceTheRunNeedsIsSetAndNamedAfterItsField) {
    WriteFirstStartDefaults();
    LoadRun();
    const Scene& scene = engine.scene();
    // These checks cover whether the references are set at all; the ones further down cover
    // whether they point at the right object.
    testing::ExpectEveryReferenceSet<SONSUZYOL>(scene, "SONSUZYOL");
    testing::ExpectEveryReferenceSet<Karakter>(scene, "Karakter");
    testing::ExpectEveryReferenceSet<KarakterHARAKET>(scene, "KarakterHARAKET");
    testing::ExpectEveryReferenceSet<karakterani>(scene, "karakterani");
    testing::ExpectEveryReferenceSet<enemySpawn>(scene, "enemySpawn");
    testing::ExpectEveryReferenceSet<Score>(scene, "Score");
    testing::ExpectEveryReferenceSet<ScoreXhizlanma>(scene, "ScoreXhizlanma");
    testing::ExpectEveryReferenceSet<Paused>(scene, "Paused");
    testing::ExpectEveryReferenceSet<RETY>(scene, "RETY");
    testing::ExpectEveryReferenceSet<BacktomenuGAME>(scene, "BacktomenuGAME");

    // Objects are named after the fields that reference them, but where one object serves fields
    // of other names.
    const SONSUZYOL& c = run();
    testing::ExpectObjectsNamedAfterTheirFields(c);
    EXPECT_NE(c.skybox0, nullptr);  // the sky's material: not an object, so outside the table
    // The segments are laid end to end at the controller's spacing.
    EXPECT_FLOAT_EQ(c.cimenyol2->transform().position().z - c.cimenyol1->transform().position().z,
                    c.ikiyolarasi);
    EXPECT_EQ(c.respawncointxt->GetComponent<Text>()->text, "100 gem \ncontinue");

    const Karakter& k = karakter();
    // The table lists the fields whose object has another name. The spelling matters: jetpeck is
    // the jetpack worn on the ball, jettpeck the pickup on the road.
    testing::ExpectObjectsNamedAfterTheirFields(k, {{"cimensesobject", names::kCimensss},
                                                    {"jetpeck", names::kWornJetpack},
                                                    {"jettpeck", names::kJetpeck}});
    EXPECT_GT(k.bekletime, 0.0f);

    const enemySpawn& e = spawner();
    testing::ExpectObjectsNamedAfterTheirFields(e);
    // This order has to match names::kObstacles index by index. Other tests pick obstacles by
    // number: kObstacles[4], for instance, is tas1.
    const std::array<GameObject*, 9> chain{e.e1, e.e2, e.e3, e.ue1, e.tas1, e.tas2, e.tas3, e.tas4, e.tas5};
    const std::array<GameObject*, 9> rows{e.GEM1, e.GEM2, e.GEM3, e.GEM4, e.GEM5,
                                          e.GEM6, e.GEM7, e.GEM8, e.GEM9};
    const std::array<GameObject*, 9> column{e.JG1, e.JG2, e.JG3, e.JG4, e.JG5, e.JG6, e.JG7, e.JG8, e.JG9};
    for (std::size_t i = 0; i < chain.size(); ++i) {
        EXPECT_EQ(chain[i]->name(), names::kObstacles[i]);
        EXPECT_EQ(rows[i]->name(), names::kGemRows[i]);
        EXPECT_EQ(column[i]->name(), names::kJetpackGems[i]);
        // The tags are what contacts are told apart by, so a wrong one would leave an obstacle
        // harmless or a gem untaken even with every reference in place.
        EXPECT_TRUE(chain[i]->CompareTag(tags::kEngel));
        EXPECT_TRUE(rows[i]->CompareTag(tags::kGem));
        EXPECT_TRUE(column[i]->CompareTag(tags::kGem));
    }
    // Comparing addresses shows that both sides share one component, which a check against null
    // would not.
    EXPECT_EQ(e.kk, &k);
    EXPECT_FLOAT_EQ(e.yekseni, geo::kRoadTop);

    testing::ExpectObjectsNamedAfterTheirFields(Get<Score>(names::kScore));
    const auto& pause = Get<Paused>(names::kPauseControl);
    // The pause control holds the sound objects and the swipe object under field names of its own,
    // hence the long list of exceptions.
    testing::ExpectObjectsNamedAfterTheirFields(pause, {{"pausedbtn", names::kPausebtn},
                                                        {"cimenses", names::kCimensss},
                                                        {"coinses", names::kGemsesObject},
                                                        {"ziplases", names::kZiplasesobjcet},
                                                        {"swipeeee", names::kSwittt}});
    EXPECT_EQ(Get<musicCHECK>(names::kSoundSwitch).sesler, &pause);

    // The two game-over actions share the screen's buttons.
    const std::map<std::string_view, std::string_view> offers{{"gemrespawnbtn", names::kResapwncoin},
                                                              {"adrespawnbtn", names::kRespawnad}};
    testing::ExpectObjectsNamedAfterTheirFields(Get<RETY>(names::kGameOverActions), offers);
    testing::ExpectObjectsNamedAfterTheirFields(Get<BacktomenuGAME>(names::kGameOverActions), offers);
    EXPECT_EQ(Get<rewardAD>(names::kRewardedAd).s, &c);
    EXPECT_EQ(Get<KAMERA>(names::kKamera).kure, &ball());
    EXPECT_EQ(Get<KarakterHARAKET>(names::kSwittt).k, &k);

    // Every button is bound.
    for (const char* button :
         {names::kPausebtn, names::kDevam, names::kBacktoooomenu, names::kRespawnad, names::kResapwncoin,
          names::kTekrar, names::kBacktomenuobejct, names::kXbtnobject, names::kNoGemsClose}) {
        // A button without a listener would still be drawn and take clicks but do nothing, which
        // no reference check would notice.
        EXPECT_GT(Get<Button>(button).listenerCount(), 0u) << button;
    }
}

// What the saved hat and skin put on the ball.
struct Dressing {
    const char* hat;
    const char* skin;
    const char* shownSkin;  // nullptr: none
    bool ballDrawn;
};

TEST(RunSceneDressing, TheSavedHatAndSkinAreWorn) {
    const Dressing cases[] = {
        {"noel", "", nullptr, true},
        {"lufi", "pumpkin", "pumpkin", false},
        {"angel", "baseball", "baseball", false},
    };
    for (const Dressing& d : cases) {
        SCOPED_TRACE(std::string(d.hat) + " on " + d.skin);
        testing::RunSceneFixture fresh;
        fresh.WriteFirstStartDefaults();
        fresh.store->Set(keys::kHat, d.hat);
        fresh.store->Set(keys::kSkin, d.skin);
        fresh.LoadRun();
        const SONSUZYOL& c = fresh.run();
        EXPECT_EQ(c.DARE->enabled(), d.ballDrawn);
        for (GameObject* skin : c.skins) {
            EXPECT_EQ(skin->activeInHierarchy(), d.shownSkin != nullptr && skin->name() == d.shownSkin);
        }
        std::vector<GameObject*> worn;
        for (const auto* set : {&c.hats, &c.phats, &c.oskins, &c.bhat}) {
            for (GameObject* hat : *set) {
                if (hat->activeInHierarchy()) worn.push_back(hat);
            }
        }
        ASSERT_EQ(worn.size(), 1u);
        EXPECT_EQ(worn[0]->name(), d.hat);
        EXPECT_EQ(worn[0]->parent()->name(), d.shownSkin != nullptr ? d.shownSkin : names::kKarkter);
    }
}

// The world bends around the camera wherever it goes, the frames are paced and the frame rate
// shows in its own corner.
TEST_F(RunSceneTest, TheWorldBendsAroundTheCameraAndTheFrameRateShows) {
    WriteFirstStartDefaults();
    LoadRun();
    RunFor(1.0);
    const auto& bend = Get<BendControllerRadial>(names::kCurvedWorld);
    EXPECT_EQ(bend.m_curveOrigin.get(), &Object(names::kKamera));
    const ShaderGlobals& globals = engine.render().globals();
    EXPECT_TRUE(globals.IsKeywordEnabled(BendControllerRadial::kBendOn));
    EXPECT_EQ(globals.IsKeywordEnabled(BendControllerRadial::kHorizonWaves), tuning::kHorizonWaves);
    // At 20 units a second a frame of a sixtieth covers about 0.33 units, so the limit of 0.5
    // allows one frame of lag but not two.
    const glm::vec4 origin = globals.GetGlobalVector(BendControllerRadial::kCurveOrigin);
    // Written in Update, before the camera follows the ball in LateUpdate: a frame's travel behind.
    EXPECT_LT(glm::distance(glm::vec3(origin), Object(names::kKamera).transform().position()), 0.5f)
        << "follows the camera";
    const float curvature = globals.GetGlobalFloat(BendControllerRadial::kCurvature);
    const float margin = globals.GetGlobalFloat(BendControllerRadial::kFlatMargin);
    EXPECT_GT(curvature, 0.0f);
    // The ball, a camera offset ahead, lies on the flat part: it is drawn where it rolls.
    EXPECT_LT(glm::length(geo::kCameraOffset), margin);
    // Seen from the camera, the road bends over a horizon far enough ahead to show what comes.
    const float height = geo::kCameraOffset.y + geo::kBallRadius;
    // The line of sight touches the ground where (height + curvature * (d - margin)^2) / d is
    // smallest, and setting its derivative to zero gives this root. With a height of 8, a
    // curvature of 0.001 and a margin of 10 it is sqrt(8000 + 100) = 90. The horizon waves are
    // left out.
    const float horizon = std::sqrt(height / curvature + margin * margin);
    EXPECT_GT(horizon, 50.0f);
    EXPECT_LT(horizon, tuning::kFogEnd);

    EXPECT_EQ(engine.application().targetFrameRate, Get<FrameRateManager>(names::kFrameRate).MaxRate);
    const auto& fps = Get<showFPS>(names::kFpsText);
    // The pointer is followed in the lines below, so a wrong or null one must end the test here.
    ASSERT_EQ(fps.fpsText, &Get<Text>(names::kFpsText));
    EXPECT_FALSE(fps.fpsText->text.empty());
    EXPECT_FALSE(fps.fpsText->raycastTarget) << "a tap in its corner still steers";
    // Worked out all along, shown only when the player asks (--show-fps, F3).
    EXPECT_FALSE(fps.fpsText->enabled());
    engine.application().showFrameRate = true;
    // The switch is read during a frame, so the text changes only after a step.
    Step();
    EXPECT_TRUE(fps.fpsText->enabled());
    engine.application().showFrameRate = false;
    Step();
    EXPECT_FALSE(fps.fpsText->enabled());
    EXPECT_EQ(Errors(), 0u);
}

// Every sound of the run plays, at its volume, no louder than the music it plays over.
TEST_F(RunSceneTest, NoSoundIsLouderThanTheMusic) {
    WriteFirstStartDefaults();
    LoadRun();
    // Clip loudness times source volume is what is heard, so a loud clip may be turned down. A
    // source without a clip gives 0 and fails the check for more than 0 instead of crashing.
    const auto Played = [this](const char* name) {
        const auto& source = Get<AudioSource>(name);
        return source.clip() != nullptr ? content::Loudness(*source.clip()) * source.volume() : 0.0f;
    };
    const float music = Played(names::kAnases);
    EXPECT_GT(music, 0.0f);
    for (const char* name : {names::kCimensss, names::kJetsfx, names::kGemsesObject, names::kZiplasesobjcet,
                             names::kGameoverSFXobject, names::kTiklamaSFX, names::kErrorsfx}) {
        EXPECT_GT(Played(name), 0.0f) << name;
        EXPECT_LE(Played(name), music) << name;
    }
}

TEST_F(RunSceneTest, TheBallRestsOnTheRoadRollsForwardAndTheScoreClimbs) {
    WriteFirstStartDefaults();
    LoadRun();
    // A copy of the pose before the first frame; after a second of rolling the model must have
    // turned away from it.
    const glm::quat startPose = Object(names::kBallModel).transform().localRotation;
    RunFor(1.0);
    const Karakter& k = karakter();
    EXPECT_EQ(k.zipladurum, 1) << "the first landing lets the ball jump";
    EXPECT_NEAR(BallAt().y, geo::kBallRestY, 0.02f);
    EXPECT_NEAR(BallAt().x, 0.0f, 0.01f) << "the ball keeps to its lane";
    // Level 1 carries the ball at 20 units a second.
    EXPECT_NEAR(BallAt().z, geo::kBallStartZ + 20.0f, 1.0f);
    EXPECT_NE(Object(names::kBallModel).transform().localRotation, startPose);
    // The camera rides along behind and above, looking down the road at the ball.
    const Transform& camera = Object(names::kKamera).transform();
    const glm::vec3 toBall = BallAt() - camera.position();
    // toBall is ball minus camera, so adding the offset gives zero exactly when the camera stands
    // at the ball plus kCameraOffset.
    EXPECT_NEAR(glm::length(toBall + geo::kCameraOffset), 0.0f, 1e-3f);
    EXPECT_GT(camera.forward().z, 0.9f);
    EXPECT_LT(camera.forward().y, 0.0f);
    // A dot product above 0.95 means the ball is within about 18 degrees of the middle of the
    // view.
    EXPECT_GT(glm::dot(glm::normalize(toBall), camera.forward()), 0.95f);

    const auto& score = Get<Score>(names::kScore);
    // A copy, while score is a reference that goes on counting. The first second has only a lower
    // bound; the exact rate, 60 a second, is measured over the next one.
    const float after1s = score.scoreartis;
    EXPECT_GT(after1s, 50.0f);
    EXPECT_EQ(Get<Text>(names::kSkortext).text, Score::Format(after1s));
    RunFor(1.0);
    EXPECT_NEAR(score.scoreartis - after1s, 60.0f, 2.0f);
    EXPECT_NEAR(BallAt().z, geo::kBallStartZ + 40.0f, 1.0f);
    EXPECT_NEAR(BallAt().y, geo::kBallRestY, 0.02f);
    // The sound switch is "on": the music plays.
    EXPECT_TRUE(Get<AudioSource>(names::kAnases).isPlaying());
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(RunSceneTest, TheRoadLeapfrogsAndEachThemeRecoloursOnArrival) {
    WriteFirstStartDefaults();
    LoadRun();
    // The asserts below read yol1 and yol2 only after a first frame has run.
    Step();
    SONSUZYOL& c = run();
    ASSERT_EQ(c.yol1, c.cimenyol1);
    ASSERT_EQ(c.yol2, c.cimenyol2);
    ClearField();
    ClearField();  // twice: the obstacles now stand beyond everything this test rolls over

    // The next theme has been drawn: desert. Past segment 2's marker its segment 1 comes next.
    c.Tema = 2;
    const float marker2 = c.cimenyol2->transform().position().z + geo::kLeapfrogMarkerZ;
    // From 2 units before the marker, 0.3 s at 20 units a second covers 6, so the ball ends about
    // 4 units past it.
    Place(names::kKarkter, {0.0f, geo::kBallRestY, marker2 - 2.0f});
    RunFor(0.3);
    EXPECT_EQ(c.yol1, c.colyolu1);
    // The new segment must start exactly where the last one ends; a gap would drop the ball.
    EXPECT_FLOAT_EQ(c.colyolu1->transform().position().z,
                    c.cimenyol2->transform().position().z + geo::kSegmentLength);
    // The desert is laid but the ball is still on grass, so the fog must not have changed yet: the
    // colour follows the arrival, not the laying.
    EXPECT_EQ(engine.render().settings().fogColor, kThemes[0].fog);

    // Rolling onto the desert brings its fog at once.
    Place(names::kKarkter, {0.0f, geo::kBallRestY, c.colyolu1->transform().position().z - 1.0f});
    RunFor(0.3);
    EXPECT_EQ(engine.render().settings().fogColor, kThemes[2].fog);
    EXPECT_NEAR(BallAt().y, geo::kBallRestY, 0.05f) << "the ball rolls on from one segment onto the next";
    EXPECT_FALSE(c.dead);
}

// Where the road the ball is on begins and ends: the segments laid end to end around it.
struct RoadStretch {
    float rear = 0.0f;
    float end = 0.0f;
};

RoadStretch StretchAround(const std::vector<GameObject*>& segments, float z) {
    // Starts as a point at z and grows. With 100 unit segments at 0, 100 and 200 and z at 150, the
    // first pass takes in 100 to 300, the second adds 0 to 100 and the third changes nothing. If
    // no segment covers z, the result is z to z.
    RoadStretch road{z, z};
    // The passes repeat because the list is not in road order: a segment can be looked at before
    // the one that links it to the stretch.
    for (bool grew = true; grew;) {
        grew = false;
        for (const GameObject* segment : segments) {
            const float start = segment->transform().position().z;
            const float end = start + geo::kSegmentLength;
            // The 0.01 bridges rounding between neighbours. It also makes sure every growth is a
            // real step, so the outer loop ends.
            if (start <= road.end + 0.01f && end > road.end + 0.01f && end > road.rear) {
                road.end = std::max(road.end, end);
                road.rear = std::min(road.rear, start);
                grew = true;
            }
            if (end >= road.rear - 0.01f && start < road.rear - 0.01f && start < road.end) {
                road.rear = start;
                grew = true;
            }
        }
    }
    return road;
}

// How far (in world units) a point of the ground `across` from the camera's line and `ahead` of
// it on the ground plane lies under the ground nearer the camera on its line of sight, as the
// world's bend draws it: positive when a crest hides it.
float HiddenBelowTheCrest(const ShaderGlobals& globals, const glm::vec3& eye, float groundY, float across,
                          float ahead) {
    const float curvature = globals.GetGlobalFloat("_Curvature");
    const float margin = globals.GetGlobalFloat("_FlatMargin");
    const float waves = globals.IsKeywordEnabled("HORIZON_WAVES") ? 1.0f : 0.0f;
    const float frequency = globals.GetGlobalFloat("_HorizonWaveFrequency");
    // How far the drawn ground sinks at a distance: nothing within the margin, then by the square.
    // A curvature of 0.001 and a margin of 10 give 0.001 * 100^2 = 10 units at 110. The waves
    // scale this by 0.5 to 1.5.
    const auto fall = [&](float distance) {
        const float beyond = std::max(distance - margin, 0.0f);
        return curvature * beyond * beyond * (1.0f + waves * 0.5f * std::sin(beyond * frequency));
    };
    const float height = eye.y - groundY;
    // The bend runs out evenly in all directions from the camera, so a point to the side is judged
    // by its straight distance, not by how far ahead it is.
    const float distance = std::hypot(across, ahead);
    // The slope down to each ground point along the line; the nearest points need not be looked at.
    const auto slope = [&](float d) { return (height + fall(d)) / d; };
    // Starting both at the point's own slope means the result is never negative: if no nearer
    // ground is shallower, it is 0.
    float steepest = slope(distance);
    float shallowest = steepest;
    for (float d = 2.0f; d < distance; d += 0.25f) shallowest = std::min(shallowest, slope(d));
    // The difference in slope, carried out to the point, is its depth under the line of sight:
    // slopes of 0.6 and 0.4 at a distance of 100 put it 20 units below.
    return (steepest - shallowest) * distance;
}

TEST_F(RunSceneTest, TheEndOfTheRoadNeverShowsFromTheRollingJumpingOrFlyingBall) {
    WriteFirstStartDefaults();
    LoadRun();
    // Nothing ends this run: the obstacles stand aside while the road is laid on and on.
    for (const char* name : names::kObstacles) Object(name).SetActive(false);
    std::vector<GameObject*> segments;
    for (const auto& pair : names::kSegments) {
        for (const char* name : pair) segments.push_back(&Object(name));
    }
    const GameObject& camera = Object(names::kKamera);
    const ShaderGlobals& globals = engine.render().globals();
    const float fogEnd = engine.render().settings().fogEndDistance;
    // The middle of the road, both its edges, and 12 units to either side.
    const float across[] = {0.0f, -geo::kRoadWidth * 0.5f, geo::kRoadWidth * 0.5f, -12.0f, 12.0f};

    Karakter& k = karakter();
    float leastHidden = 1e9f;
    float highestEye = 0.0f;
    int leapfrogs = 0;
    float lastEnd = 0.0f;
    // 9000 frames, 150 seconds at 60 a second; each pickup below is laid out six times in that
    // span.
    constexpr int kFrames = 60 * 150;
    for (int frame = 0; frame < kFrames; ++frame) {
        const glm::vec3 ball = BallAt();
        // Jumps, boosted springs (the highest the camera goes) and jetpack flights, now and then.
        if (frame % 80 == 40 && k.zipladurum == 1) k.zipla();
        // The carrot comes 20 frames before the spring, so the spring finds the ball already
        // boosted. Both lie 2 units ahead, where the ball soon rolls into them.
        if (frame % 1500 == 300) Place(names::kHavucObject, {ball.x, 0.0f, ball.z + 2.0f});
        if (frame % 1500 == 320) Place(names::kYay, {ball.x, geo::kRoadTop, ball.z + 2.0f});
        if (frame % 1500 == 1000) Place(names::kJetpeck, {ball.x, geo::kJetpackPickupY, ball.z + 2.0f});
        Step();

        // Eye and road are both read after the step, so they belong to the same frame.
        const glm::vec3 eye = camera.transform().position();
        const RoadStretch road = StretchAround(segments, BallAt().z);
        // Only a jump of more than a unit counts as a new segment. lastEnd starts at 0, so the
        // road found in the first frame can count as one too.
        if (road.end > lastEnd + 1.0f) ++leapfrogs;
        lastEnd = road.end;
        highestEye = std::max(highestEye, eye.y - geo::kRoadTop);
        ASSERT_LE(road.rear, eye.z) << "the road behind went from under the camera at frame " << frame;
        for (const float x : across) {
            const glm::vec3 end{eye.x + x, geo::kRoadTop, road.end};
            // A skipped point leaves leastHidden alone; were all of them skipped, it would keep
            // its starting value of 1e9.
            if (glm::length(end - eye) >= fogEnd) continue;  // all fog out there
            const float hidden = HiddenBelowTheCrest(globals, eye, geo::kRoadTop, x, road.end - eye.z);
            leastHidden = std::min(leastHidden, hidden);
            // Just over zero would be hidden too; the quarter unit keeps a reserve, because the
            // line of sight is only sampled in steps.
            ASSERT_GT(hidden, 0.25f) << "the road's end shows " << road.end - eye.z
                                     << " ahead of the camera, " << x << " across, with the camera "
                                     << eye.y - geo::kRoadTop << " above the road, at frame " << frame;
        }
    }
    EXPECT_GE(leapfrogs, 15) << "the ball went down a long stretch of road";
    // Without this the test could pass with the camera low all the time, never having tried the
    // hardest view.
    EXPECT_GT(highestEye, 15.0f) << "a boosted spring threw the camera high";
    EXPECT_FALSE(run().dead);
    // Goes into GoogleTest's report, so a change to the bend or the fog shows how much reserve is
    // left even when the test passes.
    RecordProperty("leastHidden", std::to_string(leastHidden));
}

TEST_F(RunSceneTest, AnObstacleInTheBallsLaneEndsTheRunAndCreditsItsGems) {
    WriteFirstStartDefaults();
    store->Set(keys::kGem, 5);
    LoadRun();
    RunFor(0.2);
    ClearField();
    const glm::vec3 start = BallAt();
    Place(names::kGemRows[0], {start.x, geo::kLowGemY, start.z + 4.0f});
    Place(names::kObstacles[4], {start.x, geo::kRoadTop, start.z + 9.0f});

    ASSERT_TRUE(RunUntil([&] { return run().dead; }, 1.0));
    EXPECT_LT(BallAt().z, start.z + 9.0f);
    EXPECT_TRUE(Object(names::kBittiscreen).activeInHierarchy());
    EXPECT_TRUE(Object(names::kRespawnad).activeInHierarchy());
    EXPECT_TRUE(Object(names::kResapwncoin).activeInHierarchy());
    EXPECT_FALSE(Object(names::kSwittt).activeSelf());
    EXPECT_FALSE(Object(names::kPausebtn).activeSelf());
    EXPECT_EQ(karakter().i, 1);
    EXPECT_EQ(store->Get(keys::kGem), 6);
    EXPECT_EQ(Get<Text>(names::kHighsc).text.rfind("High Score :", 0), 0u);
    // Beside the best, this run's own score: on a first run the two are the same.
    const std::string score = Score::Format(Get<Score>(names::kScore).scoreartis);
    EXPECT_EQ(Get<Text>(names::kRunScore).text, RunScoreText::kPrefix + score);
    EXPECT_EQ(Get<Text>(names::kHighsc).text, "High Score :" + score);
    RunFor(1.2);
    EXPECT_EQ(ball().transform().localScale, glm::vec3(0.0f)) << "the ball has shrunk away";
    EXPECT_EQ(Errors(), 0u);
}

TEST(RunSceneGems, AGemRowAtTwoIsTakenOnlyByAJump) {
    struct Case {
        bool jump;
        bool taken;
    };
    for (const Case& test : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(test.jump ? "jump" : "roll");
        testing::RunSceneFixture fresh;
        fresh.WriteFirstStartDefaults();
        fresh.LoadRun();
        fresh.RunFor(0.3);
        // A jump needs the ball on the road, so a swipe before the first landing would be lost and
        // the jump case would fail for the wrong reason.
        ASSERT_EQ(fresh.karakter().zipladurum, 1);
        fresh.ClearField();
        // The jump's apex comes 15/40 s after the take-off, 7.5 units further at 20 a second.
        const glm::vec3 ball = fresh.ball().transform().position();
        // One unit more than the way to the apex leaves room for the road that passes while the
        // swipe is being made.
        const float gemZ = ball.z + 8.5f;
        fresh.Object(names::kGemRows[2]).transform().SetPosition({ball.x, geo::kHighGemY, gemZ});
        if (test.jump) fresh.Swipe({0.0f, 120.0f});

        // A value far below the road: if the height were never noted, the check at the end would
        // fail.
        float takenAt = -100.0f;
        fresh.RunUntil(
            [&] {
                // The height is noted in the frame the gem counts, since the ball has moved on by
                // the time RunUntil returns. Without a catch the wait ends 3 units past the row.
                if (fresh.karakter().i > 0) takenAt = fresh.ball().transform().position().y;
                return fresh.karakter().i > 0 || fresh.ball().transform().position().z > gemZ + 3.0f;
            },
            2.0);
        EXPECT_EQ(fresh.karakter().i, test.taken ? 1 : 0);
        if (test.taken) {
            EXPECT_GT(takenAt, geo::kHighGemY - 1.0f) << "taken in the air";
        }
    }
}

TEST_F(RunSceneTest, TheJetpackColumnAtItsHeightIsTakenDuringTheFlight) {
    WriteFirstStartDefaults();
    LoadRun();
    RunFor(0.3);
    ClearField();
    const glm::vec3 start = BallAt();
    Place(names::kJetpeck, {start.x, geo::kJetpackPickupY, start.z + 5.0f});
    // yeri is 1 for as long as the flight lasts, and the loop below relies on it having begun.
    ASSERT_TRUE(RunUntil([&] { return karakter().yeri == 1; }, 1.0));

    // Steer like a player into the lane of the nearest gem of the column still ahead.
    const enemySpawn& e = spawner();
    const std::array<GameObject*, 9> column{e.JG1, e.JG2, e.JG3, e.JG4, e.JG5, e.JG6, e.JG7, e.JG8, e.JG9};
    const auto& steering = Get<KarakterHARAKET>(names::kSwittt);
    while (karakter().yeri == 1) {
        const float z = BallAt().z;
        const GameObject* next = nullptr;
        for (const GameObject* gem : column) {
            const glm::vec3 at = gem->transform().position();
            // Gems behind the ball, and those not hanging above the ground, are passed over; of
            // the rest the nearest wins.
            if (at.y > 0.0f && at.z > z && (next == nullptr || at.z < next->transform().position().z))
                next = gem;
        }
        // Turns the gem's x into a lane number: at a spacing of 1.5, x -1.5 gives -1 and so lane
        // 0, x 0 gives 1 and x 1.5 gives 2. Rounding absorbs small errors in x. With no gem left
        // the ball keeps its lane.
        const int lane =
            next == nullptr
                ? steering.durum
                : static_cast<int>(std::lround(next->transform().position().x / geo::kLaneSpacing)) + 1;
        if (lane > steering.durum) {
            // One lane per swipe: a gem two lanes over takes two turns of the loop, each choosing
            // the target afresh.
            Swipe({120.0f, 0.0f});
        } else if (lane < steering.durum) {
            Swipe({-120.0f, 0.0f});
        } else {
            Step();
        }
        // Keeps the loop from running forever if the flight never ends: 200 units are 10 seconds
        // at 20 a second.
        ASSERT_LT(BallAt().z, start.z + 200.0f) << "the flight should have ended";
    }
    EXPECT_EQ(karakter().i, 9);
    // The count alone could come from other gems; the parking place shows that it was these nine.
    for (const GameObject* gem : column) EXPECT_EQ(gem->transform().position(), geo::kParkedGem);
    EXPECT_FALSE(Object(names::kWornJetpack).activeSelf());
    // Back down to the road.
    EXPECT_TRUE(RunUntil([&] { return karakter().zipladurum == 1; }, 3.0));
    RunFor(0.5);
    EXPECT_NEAR(BallAt().y, geo::kBallRestY, 0.02f);
    EXPECT_FALSE(run().dead);
    EXPECT_EQ(Errors(), 0u);
}

}  // namespace
}  // namespace glumo::game

namespace glumo::game {
namespace {

// The run's sounds across a pause: the jetpack's loop falls silent with the pause panel and
// comes back only for a flight still under way; a spring after a pause is heard.
struct RunSoundsTest : ::testing::Test, testing::RunSceneFixture {
    void SetUp() override {
        WriteFirstStartDefaults();
        LoadRun();
        ClearField();
        // The second call moves the obstacles on again, as these tests roll for many seconds and a
        // crash would end the run midway.
        ClearField();
    }
    AudioSource& Sound(const char* name) { return Get<AudioSource>(name); }
    void TouchBall(const char* pickup) {
        // Puts the pickup on the ball instead of waiting for the ball to reach it; the steps after
        // it let the contact be reported and handled.
        Object(pickup).transform().SetPosition(ball().transform().position());
        Step(3);
    }
    void PauseAndResume() {
        // A failed ASSERT leaves only this helper; the test that called it carries on.
        ASSERT_TRUE(engine.ui().ClickByName(names::kPausebtn));
        Step();
        EXPECT_TRUE(engine.ui().ClickByName(names::kDevam));
        // Play does not resume with the click, so enough time passes here for the wait to be over.
        RunFor(4.5);
    }
};

TEST_F(RunSoundsTest, APauseSilencesTheJetpackAndTheResumeBringsItBackForAFlightUnderWay) {
    TouchBall(names::kJetpeck);
    ASSERT_TRUE(Sound(names::kJetsfx).isPlaying());
    // The clicks are written out instead of calling PauseAndResume because the silence has to be
    // checked between them.
    ASSERT_TRUE(engine.ui().ClickByName(names::kPausebtn));
    Step();
    EXPECT_FALSE(Sound(names::kJetsfx).isPlaying()) << "silent over the pause panel";
    EXPECT_TRUE(engine.ui().ClickByName(names::kDevam));
    RunFor(4.5);
    EXPECT_TRUE(Sound(names::kJetsfx).isPlaying()) << "the flight goes on, and its sound";

    // The loop falling silent is the sign that the flight is over; the second pause must come
    // after that to test the other case.
    ASSERT_TRUE(RunUntil([&] { return !Sound(names::kJetsfx).isPlaying(); }, 10.0)) << "the flight ends";
    PauseAndResume();
    EXPECT_FALSE(Sound(names::kJetsfx).isPlaying()) << "no flight, no jetpack";
}

TEST_F(RunSoundsTest, ASpringAfterAPauseIsHeard) {
    PauseAndResume();
    // Counted after the pause, so the comparison below covers only what the spring causes.
    const std::size_t errorsBefore = Errors();
    TouchBall(names::kYay);
    EXPECT_TRUE(Sound(names::kZiplasesobjcet).isPlaying());
    EXPECT_EQ(Errors(), errorsBefore) << "no sound played on a hidden object";
}

}  // namespace
}  // namespace glumo::game
