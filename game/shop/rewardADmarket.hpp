#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "engine/core/Component.hpp"
#include "engine/core/FieldTable.hpp"
#include "game/services/AdSettings.hpp"

namespace glumo {
class AudioSource;
class GameObject;
class RewardedAd;
struct AdError;
struct Reward;
}  // namespace glumo

namespace glumo::game {

class onKekle;

// The shop's rewarded advert: loaded once the SDK is ready and shown from the gem panel's offer.
// Each advert watched to the end plays a sound (sound on), shows an effect, starts loading the
// next advert and then grants 50 gems through the wallet; until that next advert has loaded the
// offer does nothing.
class rewardADmarket : public Component {
public:
    // The rewarded ad unit of the game, shared with the run's continue.
    static constexpr const char* kAdUnitId = AdSettings::kRewardedAdUnitId;
    static constexpr std::int32_t kGems = 50;  // granted per reward, whatever the advert reports

    std::string _adUnitId = kAdUnitId;        // the rewarded ad-unit identifier
    std::shared_ptr<RewardedAd> _rewardedAd;  // the advert loaded and not yet replaced
    onKekle* o = nullptr;                     // the gem wallet
    AudioSource* SFX = nullptr;               // the reward sound
    GameObject* VFX = nullptr;                // the reward effect, made active on each reward
    std::string kontrol;                      // the sound switch as last read

    // Starts the advertising SDK; once it is ready the first advert is loaded.
    void Awake() override;
    // Lets go of an advert still held when the scene ends.
    void OnDestroy() override;

    // Drops any held advert and asks for a new one.
    void LoadRewardedAd();
    // Shows the held advert if the SDK says it can be shown; otherwise does nothing.
    void ShowRewardedAd();

private:
    void OnRewarded(const Reward& reward);
};

// rewardADmarket's fields, declared once: the state dump, the wiring checks and the scene tests read them.
constexpr auto Fields(FieldsOf<rewardADmarket>) {
    using namespace fields;
    return std::make_tuple(
        Value("_adUnitId", &rewardADmarket::_adUnitId), Value("_rewardedAd", &rewardADmarket::_rewardedAd),
        Reference("o", &rewardADmarket::o), Reference("SFX", &rewardADmarket::SFX),
        Reference("VFX", &rewardADmarket::VFX), Value("kontrol", &rewardADmarket::kontrol));
}

}  // namespace glumo::game
