#pragma once

#include "engine/core/Component.hpp"

namespace glumo {
class GameObject;
class Image;
class ParticleSystem;
class Text;
}  // namespace glumo

namespace glumo::game {

class BallPreview;
class RenkSatinal;

// The shop's display ball wears what the player wears, and, while a buy panel is open, the item
// waiting to be bought, so it can be tried before it is bought: the colour the colour purchase
// holds, the hat "HATDURUM" names, the skin "skindeger" counts. The buy panels show that item's
// name (and the colour panel its colour), and the ball sparkles when the purchase or the reward
// effect comes up.
class ShopTryOn : public Component {
public:
    BallPreview* preview = nullptr;
    GameObject* colourBuyPanel = nullptr;
    RenkSatinal* colourPurchase = nullptr;
    Text* colourName = nullptr;
    Image* colourSwatch = nullptr;
    GameObject* hatBuyPanel = nullptr;
    Text* hatName = nullptr;
    GameObject* skinBuyPanel = nullptr;
    Text* skinName = nullptr;
    GameObject* purchaseEffect = nullptr;
    ParticleSystem* purchaseSparkles = nullptr;
    GameObject* rewardEffect = nullptr;
    ParticleSystem* rewardSparkles = nullptr;

    // Dresses the ball before the first frame is drawn.
    void Start() override;
    // After the frame's taps and purchases: dresses the ball and names the waiting item.
    void LateUpdate() override;

private:
    void Sparkle(GameObject* effect, ParticleSystem* sparkles, bool& wasShown);

    bool purchaseShown_ = false;
    bool rewardShown_ = false;
};

}  // namespace glumo::game
