/*
 * Keeps at most one banner in `bannerView` and logs what happens to it. Awake starts the
 * advertising SDK, whose answer leads to bannerload; that takes down an old banner, creates the
 * new one, requests its advert and attaches the log handlers. Destroyad is the way down, and
 * bannerload uses it too.
 */
#include "game/services/bannerAD.hpp"

#include "engine/log/Log.hpp"
#include "engine/sdk/Guarded.hpp"
#include "engine/sdk/PlatformServices.hpp"

namespace glumo::game {

// Constructor and destructor are defined here because the unique_ptr needs the complete BannerView
// type to delete it, and the header only declares the name.
bannerAD::bannerAD() = default;

bannerAD::~bannerAD() = default;

void bannerAD::Awake() {
    sdk().ads().Initialize(Guarded(*this, [this](const InitializationStatus&) { bannerload(); }));
}

void bannerAD::bannerload() {
    if (bannerView) Destroyad();
    bannerView = sdk().ads().CreateBannerView(reklamid, AdSize::Banner(), AdPosition::Bottom);
    bannerView->LoadAd(AdRequest{});
    ListenToAdEvents();
}

void bannerAD::Destroyad() {
    if (!bannerView) return;
    // Destroy goes through the pointer, so it must come before the reset; the empty pointer is
    // then what makes a second call return early.
    bannerView->Destroy();
    bannerView.reset();
}

void bannerAD::ListenToAdEvents() {
    // The view owns its events, so a handler that runs still has its view.
    BannerView* view = bannerView.get();
    // Capturing this reference binds to the log itself, so the handlers can use it after this
    // method has returned.
    Log& out = log();
    view->onLoaded.Add(*this, [view, &out] {
        const auto info = view->GetResponseInfo();
        out.Info("Banner view loaded an ad with response : " + (info ? info->ToString() : std::string()));
    });
    view->onLoadFailed.Add(*this, [&out](const std::optional<AdError>& error) {
        out.Error("Banner view failed to load an ad with error : " +
                  (error ? error->ToString() : std::string()));
    });
    view->onPaid.Add(*this, [&out](const AdValue& value) {
        out.Info("Banner view paid {} {}.", value.value, value.currencyCode);
    });
    view->onImpressionRecorded.Add(*this, [&out] { out.Info("Banner view recorded an impression."); });
    view->onClicked.Add(*this, [&out] { out.Info("Banner view was clicked."); });
    view->onFullScreenContentOpened.Add(*this,
                                        [&out] { out.Info("Banner view full screen content opened."); });
    view->onFullScreenContentClosed.Add(*this,
                                        [&out] { out.Info("Banner view full screen content closed."); });
}

}  // namespace glumo::game
