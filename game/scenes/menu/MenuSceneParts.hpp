#pragma once

#include <memory>

namespace glumo {
class AudioSource;
class Button;
class GameObject;
class Image;
class Material;
class Text;
}  // namespace glumo

namespace glumo::game {

class ANAMENU;
class MarketAc;
class MusicACIKMI;
class bannerAD;

// What each area of the menu's builder made, for the areas after it and for the wiring. The
// scene owns every object; these are plain pointers into it.
struct MenuSceneParts {
    std::shared_ptr<Material> worldMaterial;
    GameObject* camera = nullptr;
    GameObject* ball = nullptr;

    AudioSource* click = nullptr;
    AudioSource* musicClip = nullptr;

    // widgets
    Button* play = nullptr;
    Button* shop = nullptr;
    Button* sound = nullptr;
    Text* soundLabel = nullptr;
    Button* share = nullptr;
    Button* community = nullptr;
    Button* rate = nullptr;
    Text* highScore = nullptr;
    Text* gems = nullptr;
    GameObject* yukle = nullptr;
    Image* load = nullptr;
    GameObject* mustvote = nullptr;
    Button* mustvoteButton = nullptr;
    Button* quit = nullptr;
    Button* settings = nullptr;
    GameObject* quitPrompt = nullptr;
    Button* quitYes = nullptr;
    Button* quitNo = nullptr;

    // logic
    ANAMENU* menu = nullptr;
    MarketAc* market = nullptr;
    MusicACIKMI* musicToggle = nullptr;
    bannerAD* banner = nullptr;
};

}  // namespace glumo::game
