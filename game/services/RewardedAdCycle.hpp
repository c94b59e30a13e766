#pragma once

#include <functional>
#include <memory>
#include <string>

namespace glumo {
class Component;
class RewardedAd;
struct Reward;
}  // namespace glumo

namespace glumo::game {

// The load, show and reward cycle both rewarded adverts follow (the run's continue and the shop's
// free gems), on the fields each component declares itself: its ad unit and the advert it holds.
// Every callback is tied to the component, so none reaches one that is gone.
namespace rewarded {

// Starts the advertising SDK; once it is ready, `load` runs.
void InitializeThen(Component& owner, std::function<void()> load);
// Drops a held advert and asks for a new one; the answer is logged and, if it is an advert, held.
void Load(Component& owner, const std::string& adUnitId, std::shared_ptr<RewardedAd>& held);
// Shows the held advert if the SDK says it can be shown, with `onReward` for the reward;
// otherwise does nothing.
void Show(Component& owner, const std::shared_ptr<RewardedAd>& held,
          std::function<void(const Reward&)> onReward);
// Lets go of a held advert.
void Release(std::shared_ptr<RewardedAd>& held);
// The reward's log line.
void LogReward(Component& owner, const Reward& reward);

}  // namespace rewarded

}  // namespace glumo::game
