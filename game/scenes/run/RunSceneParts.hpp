#pragma once

#include <array>
#include <memory>
#include <vector>

namespace glumo {
class AudioSource;
class Button;
class Camera;
class GameObject;
class Image;
class Material;
class MeshRenderer;
class ParticleSystem;
class Rigidbody;
class Text;
}  // namespace glumo

namespace glumo::game {

class GameOverWallet;
class BacktomenuGAME;
class BendControllerRadial;
class FirstRunHint;
class FrameRateManager;
class Karakter;
class KarakterHARAKET;
class Paused;
class Pauseani;
class RETY;
class RunScoreText;
class SONSUZYOL;
class Score;
class ScoreXhizlanma;
class Swipe;
class bannerAD;
class enemySpawn;
class karakterani;
class musicCHECK;
class rewardAD;
class showFPS;

// What each area of the run scene's builder made: for the areas after it, the wiring at the end
// and the tests of the run's components. The scene owns every object; these are plain pointers
// into it.
struct RunSceneParts {
    // Shared by every solid of the world: white, so the meshes show their own colours.
    std::shared_ptr<Material> worldMaterial;

    // road: segment 1 and 2 of each theme, by theme index
    std::array<std::array<GameObject*, 2>, 5> segments{};

    // character
    GameObject* karkter = nullptr;
    Rigidbody* body = nullptr;
    Karakter* karakter = nullptr;
    SONSUZYOL* run = nullptr;
    karakterani* roll = nullptr;
    MeshRenderer* ballRenderer = nullptr;
    std::vector<GameObject*> hats;
    std::vector<GameObject*> skins;
    std::vector<GameObject*> pumpkinHats;
    std::vector<GameObject*> orangeHats;
    std::vector<GameObject*> baseballHats;
    GameObject* wornJetpack = nullptr;
    ParticleSystem* jumpBoostVFX = nullptr;
    ParticleSystem* gemVFX = nullptr;
    ParticleSystem* jetpeckVFX = nullptr;
    ParticleSystem* havucVFX = nullptr;

    // field
    std::array<GameObject*, 9> obstacles{};
    std::array<GameObject*, 9> gemRows{};
    std::array<GameObject*, 9> jetpackGems{};
    GameObject* spring = nullptr;
    GameObject* jetpackPickup = nullptr;
    GameObject* carrot = nullptr;

    // camera and sky
    Camera* camera = nullptr;
    std::shared_ptr<Material> sky;
    BendControllerRadial* bend = nullptr;

    // sound: each object carries one source
    struct Sound {
        GameObject* object = nullptr;
        AudioSource* source = nullptr;
    };
    Sound music;
    Sound rolling;
    Sound jetpack;
    GameObject* jetpackSwitch = nullptr;  // switched with the other sound objects
    Sound pickup;
    Sound jump;
    Sound death;
    Sound click;
    Sound error;

    // widgets
    GameObject* skortext = nullptr;
    GameObject* gemScore = nullptr;
    showFPS* fps = nullptr;
    Button* pauseButton = nullptr;
    Pauseani* pausePulse = nullptr;
    GameObject* jumpBoost = nullptr;
    Text* jumpboosttxt = nullptr;
    FirstRunHint* firstRunHint = nullptr;
    GameObject* waitobj = nullptr;
    GameObject* pausedpanel = nullptr;
    Button* resumeButton = nullptr;
    Button* pauseMenuButton = nullptr;
    Button* pauseSettings = nullptr;
    GameOverWallet* wallet = nullptr;
    GameObject* bittiscreen = nullptr;
    GameObject* deadscreen = nullptr;
    Text* highsc = nullptr;
    RunScoreText* runScore = nullptr;
    Button* advertOffer = nullptr;
    Button* gemOffer = nullptr;
    GameObject* respawncointxt = nullptr;
    Button* retryButton = nullptr;
    Button* menuButton = nullptr;
    Button* closeButton = nullptr;
    GameObject* noGemsPanel = nullptr;
    Button* noGemsClose = nullptr;
    GameObject* loadobject = nullptr;
    Image* load = nullptr;

    // logic
    GameObject* swipeObject = nullptr;
    Swipe* swipe = nullptr;
    KarakterHARAKET* steering = nullptr;
    enemySpawn* spawner = nullptr;
    Score* score = nullptr;
    ScoreXhizlanma* speed = nullptr;
    Paused* paused = nullptr;
    musicCHECK* soundSwitch = nullptr;
    RETY* retry = nullptr;
    BacktomenuGAME* backToMenu = nullptr;
    bannerAD* banner = nullptr;
    rewardAD* rewarded = nullptr;
    FrameRateManager* frameRate = nullptr;
};

}  // namespace glumo::game
