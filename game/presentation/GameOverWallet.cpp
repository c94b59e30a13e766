/*
 * Polls the game-over screen every frame and keeps the wallet text and the badge in step with it.
 * shown_ remembers the previous frame, so the badge is triggered once per opening, while
 * walletGems_ remembers the displayed count, so the text is rebuilt only when the saved count
 * differs.
 */
#include "game/presentation/GameOverWallet.hpp"

#include <fmt/format.h>

#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/tween/OwnedTweens.hpp"
#include "engine/ui/Text.hpp"
#include "game/common/SaveKeys.hpp"
#include "game/run/Score.hpp"

namespace glumo::game {

std::string GameOverWallet::WalletText(int gems) {
    return fmt::format("you have {} gems", gems);
}

void GameOverWallet::Start() {
    // Taken once here, so a best score saved during the run cannot affect the comparison in
    // Update.
    bestAtStart_ = store().Get(keys::kHighScore);
    if (badge != nullptr) badge->SetActive(false);
}

void GameOverWallet::Update() {
    const bool up = gameOver != nullptr && gameOver->activeInHierarchy();
    if (up && wallet != nullptr) {
        if (const int gems = store().Get(keys::kGem); gems != walletGems_) {
            wallet->text = WalletText(gems);
            walletGems_ = gems;
        }
    } else {
        // Forgetting the count makes the next opening write the text again.
        walletGems_.reset();
    }
    if (up && !shown_ && badge != nullptr && score != nullptr && score->scoreartis > bestAtStart_) {
        badge->SetActive(true);
        if (!application().settings.reducedMotion) {
            badge->transform().localScale = glm::vec3(0.0f);
            tweens().Scale(badge->transform(), 1.0f, kPopSeconds).SetEase(Ease::OutBack).SetUnscaled();
        }
    }
    shown_ = up;
}

}  // namespace glumo::game
