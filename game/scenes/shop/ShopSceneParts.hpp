#pragma once

#include <array>
#include <vector>

namespace glumo {
class AudioSource;
class Button;
class Camera;
class GameObject;
class Image;
class ParticleSystem;
class RectTransform;
class Text;
}  // namespace glumo

namespace glumo::game {

class BactoMEnu;
class BallPreview;
class Buyinfosayac;
class CircularProgressBar;
class ClassicProgressBar;
class GEMiMarketeYukle;
class HaTBUY;
class MenuleriAcma;
class RenkSatinal;
class RenkSeC;
class ShopCollection;
class ShopLayout;
class ShopTryOn;
class SkinsPANELkontrol;
class bannerAD;
class onKekle;
class rewardADmarket;
class satinalkapat;

// What each area of the shop scene's builder made, for the areas after it and for the wiring at
// the end. The scene owns every object; these are plain pointers into it.
struct ShopSceneParts {
    // the 3D stage
    Camera* camera = nullptr;
    BallPreview* preview = nullptr;
    ParticleSystem* purchaseSparkles = nullptr;
    ParticleSystem* rewardSparkles = nullptr;

    // the screen: the shaken camera object holds every widget; the stage and the deck are the two
    // areas the layout arranges
    GameObject* canvas = nullptr;
    GameObject* caamera = nullptr;
    RectTransform* stage = nullptr;
    RectTransform* deck = nullptr;
    CircularProgressBar* collectionBar = nullptr;
    Text* collectionText = nullptr;

    // top bar
    Button* backButton = nullptr;
    GameObject* ta = nullptr;

    // main screen: colours, gems, hats, skins
    Button* colorbtn = nullptr;
    Button* gembtn = nullptr;
    Button* hatbtn = nullptr;
    Button* skinsbtn = nullptr;
    std::array<ClassicProgressBar*, 3> categoryBars{};  // colours, hats, skins
    std::array<Text*, 3> categoryCounts{};

    // panels and their close buttons
    GameObject* colorPanel = nullptr;
    GameObject* gempanel = nullptr;
    GameObject* hatpanel = nullptr;
    GameObject* skinspanel = nullptr;
    Button* colorClose = nullptr;
    Button* gemClose = nullptr;
    Button* hatClose = nullptr;
    Button* skinsClose = nullptr;

    // colour panel: the buttons in catalogue order, the frame, the 25 tags (index 1..25 of the
    // catalogue; 0 is "mavi1", which has none)
    std::vector<Button*> colourButtons;
    RectTransform* kenarlik = nullptr;
    std::array<GameObject*, 26> colourTags{};

    // hat panel
    std::vector<Button*> hatButtons;
    Button* noHatButton = nullptr;
    RectTransform* hatkenarlik = nullptr;
    std::array<GameObject*, 7> hatTags{};

    // skins panel
    std::vector<Button*> skinButtons;
    Button* noSkinButton = nullptr;
    RectTransform* skinKENARlik = nullptr;
    std::array<GameObject*, 3> skinTags{};

    // gem panel
    Button* advertButton = nullptr;

    // buy panels, the refusal and their buttons
    struct BuyPanel {
        GameObject* panel = nullptr;
        Button* buy = nullptr;
        Button* close = nullptr;
        Text* item = nullptr;     // the name of the item waiting to be bought
        Image* swatch = nullptr;  // the colour panel's: the colour waiting to be bought
    };
    BuyPanel colourBuy;
    BuyPanel hatBuy;
    BuyPanel skinBuy;
    GameObject* nogem = nullptr;
    Button* nogemClose = nullptr;

    // effects, sounds, loading
    GameObject* satinalindiVFX = nullptr;
    GameObject* VFX = nullptr;
    AudioSource* click = nullptr;
    AudioSource* purchase = nullptr;
    AudioSource* error = nullptr;
    AudioSource* reward = nullptr;
    GameObject* loadobject = nullptr;
    Image* load = nullptr;

    // logic
    MenuleriAcma* panels = nullptr;
    GEMiMarketeYukle* shopStart = nullptr;
    onKekle* wallet = nullptr;
    BactoMEnu* backToMenu = nullptr;
    bannerAD* banner = nullptr;
    rewardADmarket* rewarded = nullptr;
    Buyinfosayac* purchaseTimer = nullptr;
    Buyinfosayac* rewardTimer = nullptr;
    RenkSatinal* colourPurchase = nullptr;
    std::vector<RenkSeC*> colourPickers;
    HaTBUY* hatPurchase = nullptr;
    std::vector<HaTBUY*> hatPickers;
    SkinsPANELkontrol* skinPurchase = nullptr;
    std::vector<SkinsPANELkontrol*> skinPickers;
    satinalkapat* colourCloser = nullptr;
    satinalkapat* hatCloser = nullptr;
    satinalkapat* skinCloser = nullptr;
    ShopLayout* layout = nullptr;
    ShopTryOn* tryOn = nullptr;
    ShopCollection* collection = nullptr;
};

}  // namespace glumo::game
