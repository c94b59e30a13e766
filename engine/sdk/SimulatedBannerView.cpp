/*
 * Forwards load requests to the network that made the view, and tells that network once when the
 * view is destroyed. The weak pointer to the network's life_ guards the plain one, so after the
 * network is gone these calls reach nobody. An explicit Destroy makes the later one from the
 * destructor do nothing.
 */
#include "engine/sdk/SimulatedBannerView.hpp"

#include "engine/sdk/SimulatedAdNetwork.hpp"

namespace glumo {

SimulatedBannerView::SimulatedBannerView(SimulatedAdNetwork& network, std::uint64_t id, std::string adUnitId,
                                         AdSize size, AdPosition position)
    : network_(&network),
      networkLife_(network.life_),
      id_(id),
      adUnitId_(std::move(adUnitId)),
      size_(size),
      position_(position) {}

SimulatedBannerView::~SimulatedBannerView() {
    Destroy();
}

SimulatedAdNetwork* SimulatedBannerView::network() const {
    return networkLife_.expired() ? nullptr : network_;
}

void SimulatedBannerView::LoadAd(const AdRequest& /*request*/) {
    if (destroyed_) return;
    if (SimulatedAdNetwork* n = network()) n->RequestBannerLoad(id_, adUnitId_);
}

void SimulatedBannerView::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (SimulatedAdNetwork* n = network()) n->ForgetBanner(id_);
}

}  // namespace glumo
