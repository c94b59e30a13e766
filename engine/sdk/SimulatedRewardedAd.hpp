#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/sdk/RewardedAd.hpp"

namespace glumo {

class SimulatedAdNetwork;

// A loaded rewarded advert of the simulated network. Safe to use and to destroy after the
// network is gone (it then can no longer be shown).
class SimulatedRewardedAd final : public RewardedAd {
public:
    // Made by the simulated network when a load is filled.
    SimulatedRewardedAd(SimulatedAdNetwork& network, std::uint64_t id, std::string adUnitId,
                        ResponseInfo response);
    ~SimulatedRewardedAd() override;

    [[nodiscard]] bool CanShowAd() const override;
    void Show(std::function<void(const Reward&)> onReward) override;
    void Destroy() override;
    [[nodiscard]] std::optional<ResponseInfo> GetResponseInfo() const override { return response_; }

    [[nodiscard]] const std::string& adUnitId() const { return adUnitId_; }

private:
    friend class SimulatedAdNetwork;

    [[nodiscard]] SimulatedAdNetwork* network() const;

    SimulatedAdNetwork* network_;
    std::weak_ptr<char> networkLife_;
    std::uint64_t id_;
    std::string adUnitId_;
    ResponseInfo response_;
    std::function<void(const Reward&)> onReward_;
    bool shown_ = false;
    bool destroyed_ = false;
};

}  // namespace glumo
