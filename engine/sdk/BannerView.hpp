#pragma once

#include <optional>

#include "engine/sdk/AdTypes.hpp"
#include "engine/sdk/Event.hpp"

namespace glumo {

// A banner advert on screen, made by AdNetwork::CreateBannerView and owned by whoever made it.
// Its events are raised on the main thread at the start of a frame. Destroying it (or dropping
// it) takes it off the screen and cancels everything still pending for it.
class BannerView {
public:
    virtual ~BannerView() = default;
    BannerView() = default;
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    // Asks the network for an advert; the answer comes as onLoaded or onLoadFailed.
    virtual void LoadAd(const AdRequest& request) = 0;
    // Takes the banner down for good; later calls, and loads, do nothing.
    virtual void Destroy() = 0;
    // Who served the advert now shown; none before a load succeeded.
    [[nodiscard]] virtual std::optional<ResponseInfo> GetResponseInfo() const = 0;

    // An advert was loaded into the view.
    Event<> onLoaded;
    // Loading failed; the error is none when the network gave no reason.
    Event<const std::optional<AdError>&> onLoadFailed;
    // The advert earned money (micros of the currency).
    Event<const AdValue&> onPaid;
    // The network counted an impression.
    Event<> onImpressionRecorded;
    // The player clicked the banner.
    Event<> onClicked;
    // The banner opened content that covers the game.
    Event<> onFullScreenContentOpened;
    // That content was closed and the game is back.
    Event<> onFullScreenContentClosed;
};

}  // namespace glumo
