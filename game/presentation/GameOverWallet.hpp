#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.hpp"

namespace glumo {
class GameObject;
class Text;
}  // namespace glumo

namespace glumo::game {

class Score;

// What the game-over panel tells beside its offers: the wallet (the saved gems, the run's own
// already added) under the gem continue, so a player sees whether the price can be paid, and a
// "new best!" badge when this run beat the best score the run started with. The badge pops in
// (an overshooting grow) each time the panel comes up, or simply shows under reduced motion.
class GameOverWallet : public Component {
public:
    static constexpr const char* kNewBest = "new best!";
    static constexpr float kPopSeconds = 0.45f;

    GameObject* gameOver = nullptr;  // the game-over screen; set up in the scene
    Text* wallet = nullptr;          // the wallet's text; set up in the scene
    GameObject* badge = nullptr;     // the "new best!" badge; set up in the scene, hidden
    Score* score = nullptr;          // the run's score; set up in the scene

    void Start() override;
    void Update() override;

    // The wallet's text for a gem count.
    [[nodiscard]] static std::string WalletText(int gems);

private:
    float bestAtStart_ = 0.0f;
    bool shown_ = false;             // the game-over screen was up at the last frame
    std::optional<int> walletGems_;  // the count the wallet's text shows while the screen is up
};

}  // namespace glumo::game
