/*
 * Lets a loaded advert be shown at most once, and only while the network lives and no panel is up.
 * Show keeps the reward callback here; the network later finds the advert by id to call it, so one
 * destroyed before then grants nothing.
 */
#include "engine/sdk/SimulatedRewardedAd.hpp"

#include "engine/sdk/SimulatedAdNetwork.hpp"

namespace glumo {

SimulatedRewardedAd::SimulatedRewardedAd(SimulatedAdNetwork& network, std::uint64_t id, std::string adUnitId,
                                         ResponseInfo response)
    : network_(&network),
      networkLife_(network.life_),
      id_(id),
      adUnitId_(std::move(adUnitId)),
      response_(std::move(response)) {}

SimulatedRewardedAd::~SimulatedRewardedAd() {
    Destroy();
}

SimulatedAdNetwork* SimulatedRewardedAd::network() const {
    return networkLife_.expired() ? nullptr : network_;
}

bool SimulatedRewardedAd::CanShowAd() const {
    const SimulatedAdNetwork* n = network();
    return !destroyed_ && !shown_ && n != nullptr && !n->panelBusy();
}

void SimulatedRewardedAd::Show(std::function<void(const Reward&)> onReward) {
    if (!CanShowAd()) return;
    shown_ = true;
    onReward_ = std::move(onReward);
    // CanShowAd has just found the network alive, so network() is not null here.
    network()->BeginShow(id_);
}

void SimulatedRewardedAd::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (SimulatedAdNetwork* n = network()) n->ForgetRewarded(id_);
}

}  // namespace glumo
