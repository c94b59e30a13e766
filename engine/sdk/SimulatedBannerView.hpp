#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/sdk/BannerView.hpp"

namespace glumo {

class SimulatedAdNetwork;

// A banner of the simulated network. Safe to use and to destroy after the network is gone.
class SimulatedBannerView final : public BannerView {
public:
    // Made by SimulatedAdNetwork::CreateBannerView only.
    SimulatedBannerView(SimulatedAdNetwork& network, std::uint64_t id, std::string adUnitId, AdSize size,
                        AdPosition position);
    ~SimulatedBannerView() override;

    void LoadAd(const AdRequest& request) override;
    void Destroy() override;
    [[nodiscard]] std::optional<ResponseInfo> GetResponseInfo() const override { return response_; }

    [[nodiscard]] AdSize size() const { return size_; }
    [[nodiscard]] AdPosition position() const { return position_; }
    // An advert was loaded and the view was not destroyed.
    [[nodiscard]] bool showing() const { return response_.has_value() && !destroyed_; }

private:
    friend class SimulatedAdNetwork;

    [[nodiscard]] SimulatedAdNetwork* network() const;

    SimulatedAdNetwork* network_;
    std::weak_ptr<char> networkLife_;
    std::uint64_t id_;
    std::string adUnitId_;
    AdSize size_;
    AdPosition position_;
    std::optional<ResponseInfo> response_;
    bool destroyed_ = false;
};

}  // namespace glumo
