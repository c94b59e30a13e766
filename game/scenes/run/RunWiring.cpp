/*
 * Connects the finished parts of a run scene by assigning their fields to one another, sets a few
 * starting values, and then attaches the button listeners. WireRunScene is the one function
 * callers outside can reach; it passes a single RunSceneParts through a helper for each area. The
 * helpers follow the part pointers without checking them, so the parts they use must have been
 * built before the call. Many parts go to several components at once, such as the click sound or
 * the two continue offers, so those components act on the same object and not on copies.
 */
#include "engine/core/GameObject.hpp"
#include "engine/core/Weak.hpp"
#include "engine/ui/Button.hpp"
#include "game/presentation/FirstRunHint.hpp"
#include "game/presentation/GameOverWallet.hpp"
#include "game/run/BacktomenuGAME.hpp"
#include "game/run/Karakter.hpp"
#include "game/run/KarakterHARAKET.hpp"
#include "game/run/Paused.hpp"
#include "game/run/RETY.hpp"
#include "game/run/RunScoreText.hpp"
#include "game/run/SONSUZYOL.hpp"
#include "game/run/Score.hpp"
#include "game/run/ScoreXhizlanma.hpp"
#include "game/run/Swipe.hpp"
#include "game/run/enemySpawn.hpp"
#include "game/run/karakterani.hpp"
#include "game/run/musicCHECK.hpp"
#include "game/run/rewardAD.hpp"
#include "game/scenes/run/RunGeometry.hpp"
#include "game/scenes/run/RunSceneAreas.hpp"
#include "game/scenes/run/RunSceneParts.hpp"
#include "game/scenes/run/RunTuning.hpp"
#include "game/services/bannerAD.hpp"

namespace glumo::game {

namespace {

// Hands the run controller its scenery, wardrobe, panels, sounds and partner components. The
// sounds come as a pair where the controller needs both: the object, which can be switched on and
// off, and the source on it.
void WireController(RunSceneParts& p) {
    SONSUZYOL& c = *p.run;
    c.skybox0 = p.sky;
    c.hats = p.hats;
    c.skins = p.skins;
    c.phats = p.pumpkinHats;
    c.oskins = p.orangeHats;
    c.bhat = p.baseballHats;
    c.nobinbessyuzERROR = p.noGemsPanel;
    c.p = p.paused;
    c.es = p.spawner;
    // The two offers are stored as buttons in the parts, but the controller takes the objects that
    // carry them.
    c.respawnad = &p.advertOffer->gameObject();
    c.resapwncoin = &p.gemOffer->gameObject();
    c.respawncointxt = p.respawncointxt;
    c.DARE = p.ballRenderer;
    c.deadscreen = p.deadscreen;
    c.GameoverSFXobject = p.death.object;
    c.saaa = p.speed;
    c.swittt = p.swipeObject;
    c.RB = p.body;
    // The first index picks one of five kinds of road and the second one of its two segments. The
    // rows must stay in the order in which the segments were stored: swapping rows 1 and 2, for
    // instance, would put each pair into the other's fields.
    c.cimenyol1 = p.segments[0][0];
    c.cimenyol2 = p.segments[0][1];
    c.karliyol1 = p.segments[1][0];
    c.karliyol2 = p.segments[1][1];
    c.colyolu1 = p.segments[2][0];
    c.colyolu2 = p.segments[2][1];
    c.cehennemyol1 = p.segments[3][0];
    c.cehennemyol2 = p.segments[3][1];
    c.cennetyol1 = p.segments[4][0];
    c.cennetyol2 = p.segments[4][1];
    c.s = p.score;
    c.bittiscreen = p.bittiscreen;
    c.anases = p.music.object;
    c.cimensss = p.rolling.object;
    c.pausebtn = &p.pauseButton->gameObject();
    c.GameoverSFX = p.death.source;
    // The two sounds whose pitch climbs with the speed levels: the roll and the jump.
    c.GlumoSFX = p.rolling.source;
    c.jumpSFX = p.jump.source;
    c.errorsfx = p.error.source;
    c.k = p.karakter;
    c.sa = p.swipe;
    // Taken from the geometry's own constant, so the controller's distance follows when the
    // segment length is changed there.
    c.ikiyolarasi = geometry::kSegmentLength;
    c.asa = p.roll;
}

// Links the character to its effects, pickups, sounds and helpers, and puts its counters at zero
// for a fresh run. The steering and the roll are finished here too, because they and the character
// point at each other.
void WireCharacter(RunSceneParts& p) {
    Karakter& k = *p.karakter;
    k.jumpboosttxt = p.jumpboosttxt;
    k.jumpBoostVFX = p.jumpBoostVFX;
    k.gemVFX = p.gemVFX;
    k.jetpeckVFX = p.jetpeckVFX;
    k.havucVFX = p.havucVFX;
    k.musicCheck = p.soundSwitch;
    k.ss = p.run;
    k.jumpBoost = p.jumpBoost;
    k.havucObject = p.carrot;
    k.cimensesobject = p.rolling.object;
    k.ziplasesobjcet = p.jump.object;
    k.gemsesObject = p.pickup.object;
    k.gemScore = p.gemScore;
    k.jetpeck = p.wornJetpack;
    k.jettpeck = p.jetpackPickup;
    k.ass = p.roll;
    // The first level needs its flight time from here, 4.4 seconds, since the speed levels bring
    // in their own values only from the second level on.
    k.bekletime = tuning::kFirstLevelFlightSeconds;
    k.jumpPower = Karakter::kNormalJumpPower;
    k.zipladurum = 0;
    k.ii = 0;
    k.yeri = 0;
    k.s = p.steering;
    k.kamera = p.camera;
    k.ziplases = p.jump.source;
    k.cimenses = p.rolling.source;
    k.gemsesSound = p.pickup.source;
    k.jetsfx = p.jetpack.source;
    k.i = 0;
    k.es = p.spawner;

    // Both directions of each link are set in this function: the character already holds the
    // steering and the roll, and now they get the character back. Replacing any of the three means
    // updating both sides.
    p.steering->swipeControls = p.swipe;
    p.steering->k = p.karakter;
    p.roll->k = p.karakter;
    // At 13 degrees per fixed step a full turn takes about 28 steps (360 / 13 = 27.7).
    p.roll->dönme = tuning::kFirstLevelRollStep;
    p.roll->s = 0.0f;
}

// Gives the spawner the character and the objects it lays out. The numbered fields are filled
// through tables of their addresses, so one loop can serve them all.
void WireSpawner(RunSceneParts& p) {
    enemySpawn& e = *p.spawner;
    e.kk = p.karakter;
    e.karkter = p.karkter;
    // The position in the table decides which obstacle a field receives, not the field's name: ue1
    // stands fourth, so it gets obstacles[3], and tas1 gets obstacles[4].
    GameObject** chain[] = {&e.e1, &e.e2, &e.e3, &e.ue1, &e.tas1, &e.tas2, &e.tas3, &e.tas4, &e.tas5};
    GameObject** rows[] = {&e.GEM1, &e.GEM2, &e.GEM3, &e.GEM4, &e.GEM5, &e.GEM6, &e.GEM7, &e.GEM8, &e.GEM9};
    GameObject** column[] = {&e.JG1, &e.JG2, &e.JG3, &e.JG4, &e.JG5, &e.JG6, &e.JG7, &e.JG8, &e.JG9};
    // One index ties an obstacle to its row of gems and its jetpack gems: i = 3 fills ue1, GEM4
    // and JG4 together. The count comes from the obstacles, so there must be at least as many gem
    // rows and jetpack gems, and no more than the nine entries of each table.
    for (std::size_t i = 0; i < p.obstacles.size(); ++i) {
        *chain[i] = p.obstacles[i];
        *rows[i] = p.gemRows[i];
        *column[i] = p.jetpackGems[i];
    }
    e.yay = p.spring;
    e.jetpeck = p.jetpackPickup;
}

// Links the score to its two texts, and the speed component to what it works with. The run
// controller already holds the speed component in saaa, so these two refer to each other as well.
void WireScoreAndSpeed(RunSceneParts& p) {
    p.score->skortext = p.skortext;
    p.score->highsc = p.highsc;
    p.runScore->s = p.score;
    ScoreXhizlanma& s = *p.speed;
    s.sonsuz = p.run;
    s.rb = p.body;
    s.sc = p.score;
    s.material = p.ballRenderer;
    s.a = p.roll;
    s.k = p.karakter;
}

// Gives the pause component the parts it has to reach while a run stands still, and gives the
// sound switch its way back to it.
void WirePause(RunSceneParts& p) {
    Paused& u = *p.paused;
    u.kkk = p.karakter;
    u.ka = p.roll;
    u.scoreee = p.score;
    u.sons = p.run;
    u.tiklamaSFX = p.click.source;
    u.anasessfx = p.music.source;
    u.pausedbtn = &p.pauseButton->gameObject();
    u.pausedpanel = p.pausedpanel;
    u.anases = p.music.object;
    u.cimenses = p.rolling.object;
    // Unlike its neighbours this field takes a separate switch part, not the object of the jetpack
    // sound whose source the character holds.
    u.jetses = p.jetpackSwitch;
    u.coinses = p.pickup.object;
    u.ziplases = p.jump.object;
    u.swipeeee = p.swipeObject;
    u.waitobj = p.waitobj;
    p.soundSwitch->sesler = p.paused;
}

// Retry and the way back to the menu get the same loading screen, banner, click sound and end
// buttons, because either can end this screen. A button added to the screen has to be given to
// both.
void WireGameOver(RunSceneParts& p) {
    RETY& r = *p.retry;
    r.b = p.banner;
    r.tikalamSFX = p.click.source;
    r.load = p.load;
    r.loadobject = p.loadobject;
    r.backtomenuobejct = &p.menuButton->gameObject();
    r.Xbtnobject = &p.closeButton->gameObject();
    r.gemrespawnbtn = &p.gemOffer->gameObject();
    r.adrespawnbtn = &p.advertOffer->gameObject();

    // The way back also gets the run controller and the speed component, which retry does without.
    BacktomenuGAME& m = *p.backToMenu;
    m.b = p.banner;
    m.asa = p.run;
    m.s = p.speed;
    m.tiklamaSFX = p.click.source;
    m.load = p.load;
    m.loadobject = p.loadobject;
    m.backtomenuobejct = &p.menuButton->gameObject();
    m.Xbtnobject = &p.closeButton->gameObject();
    m.gemrespawnbtn = &p.gemOffer->gameObject();
    m.adrespawnbtn = &p.advertOffer->gameObject();

    p.rewarded->s = p.run;
    p.wallet->gameOver = p.bittiscreen;
    p.wallet->score = p.score;
}

// A listener that hides objects; what it hides may go first, so it holds them weakly.
void HideOnClick(Button& button, std::initializer_list<GameObject*> objects) {
    // The handles are made once and copied into the listener, which therefore does not depend on
    // the caller's list; that list ends with the call.
    std::vector<Weak<GameObject>> hidden(objects.begin(), objects.end());
    button.AddListener([hidden] {
        for (const Weak<GameObject>& object : hidden) {
            // A handle whose object is gone gives null, so that entry is passed over and the rest
            // are still hidden.
            if (GameObject* live = object.get()) live->SetActive(false);
        }
    });
}

void BindButtons(RunSceneParts& p) {
    p.pauseButton->AddListener(*p.paused, &Paused::Pausedtiklandi);
    p.resumeButton->AddListener(*p.paused, &Paused::devam);
    // The pause menu and the game over screen each have a menu button, and both lead to the same
    // method, so a change to it is felt in both places.
    p.pauseMenuButton->AddListener(*p.backToMenu, &BacktomenuGAME::backtoooomenu);
    p.advertOffer->AddListener(*p.rewarded, &rewardAD::ShowRewardedAd);
    p.gemOffer->AddListener(*p.run, &SONSUZYOL::gemrespawn);
    p.retryButton->AddListener(*p.retry, &RETY::tekrar);
    p.menuButton->AddListener(*p.backToMenu, &BacktomenuGAME::backtoooomenu);
    // The close button turns both continues down: retry and menu are left.
    HideOnClick(*p.closeButton,
                {&p.advertOffer->gameObject(), &p.gemOffer->gameObject(), &p.closeButton->gameObject()});
    // Only the panel itself is hidden here; the continue offers stay as they were.
    HideOnClick(*p.noGemsClose, {p.noGemsPanel});
}

}  // namespace

void WireRunScene(RunSceneParts& parts) {
    // The helpers read only the parts, not fields that another helper has set, so their order is
    // free. What counts is that the parts are complete first.
    WireController(parts);
    WireCharacter(parts);
    WireSpawner(parts);
    WireScoreAndSpeed(parts);
    WirePause(parts);
    WireGameOver(parts);
    BindButtons(parts);
    parts.firstRunHint->swipe = parts.swipe;           // the first swipe puts the hint away
    parts.firstRunHint->gameOver = parts.bittiscreen;  // and so does the end of the run
}

}  // namespace glumo::game
