/*
 * Imitates an advertising service: load requests wait in loads_ until Tick or Answer hands them to
 * the worker, which draws the outcome and posts it to the main-thread queue. DeliverLoad then
 * finds the load by id and tells the requester. The game owns banners and adverts while the maps
 * hold plain pointers to them, so queued work carries ids and looks them up on arrival. Tick must
 * be called regularly, because load delays and the reward countdown are checked only there.
 */
#include "engine/sdk/SimulatedAdNetwork.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.hpp"
#include "engine/core/InputJournal.hpp"
#include "engine/core/MainThreadQueue.hpp"
#include "engine/log/Log.hpp"
#include "engine/sdk/SimulatedBannerView.hpp"
#include "engine/sdk/SimulatedRewardedAd.hpp"

namespace glumo {

SimulatedAdNetwork::SimulatedAdNetwork(Clock& clock, MainThreadQueue& mainThread, Log& log,
                                       SimulatedAdSettings settings)
    : clock_(clock), mainThread_(mainThread), log_(log) {
    SetSettings(std::move(settings));
}

SimulatedAdNetwork::~SimulatedAdNetwork() {
    // Views and adverts still held by someone find the network gone through life_.
    life_.reset();
}

void SimulatedAdNetwork::SetSettings(SimulatedAdSettings settings) {
    // Negated so that NaN, which fails both comparisons, is caught too. A rate of 1.7 becomes 1,
    // -0.2 becomes 0 and NaN becomes 1.
    if (!(settings.fillRate >= 0.0 && settings.fillRate <= 1.0)) {
        log_.Error("Simulated ads: fill rate {} is not between 0 and 1; using {}", settings.fillRate,
                   std::isnan(settings.fillRate) ? 1.0 : std::clamp(settings.fillRate, 0.0, 1.0));
        settings.fillRate = std::isnan(settings.fillRate) ? 1.0 : std::clamp(settings.fillRate, 0.0, 1.0);
    }
    if (!(settings.loadDelaySeconds >= 0.0 && std::isfinite(settings.loadDelaySeconds))) {
        log_.Error("Simulated ads: load delay {} s is not a finite, non-negative time; using 0",
                   settings.loadDelaySeconds);
        settings.loadDelaySeconds = 0.0;
    }
    settings_ = std::move(settings);
    // Starts the draw sequence over, even when the seed is unchanged; waiting loads keep their own
    // fill rate but draw from the restarted sequence.
    fillRandom_.seed(settings_.seed);
}

void SimulatedAdNetwork::Initialize(InitCallback onComplete) {
    const std::uint64_t id = nextId_++;
    inits_.emplace(id, std::move(onComplete));
    Raise([this, id] {
        auto it = inits_.find(id);
        if (it == inits_.end()) return;
        // Taken out of the map before the call, so a callback that calls Initialize again meets no
        // entry of its own.
        InitCallback callback = std::move(it->second);
        inits_.erase(it);
        if (callback) callback(InitializationStatus{});
    });
}

std::unique_ptr<BannerView> SimulatedAdNetwork::CreateBannerView(const std::string& adUnitId, AdSize size,
                                                                 AdPosition position) {
    // One counter, starting at 1, numbers banners, adverts, loads and initializations, which
    // leaves 0 free to mean none.
    const std::uint64_t id = nextId_++;
    auto view = std::make_unique<SimulatedBannerView>(*this, id, adUnitId, size, position);
    banners_.emplace(id, view.get());
    return view;
}

void SimulatedAdNetwork::LoadRewardedAd(const std::string& adUnitId, const AdRequest& /*request*/,
                                        RewardedLoadCallback onLoaded) {
    // Fill rate and failure text are copied now, so a later SetSettings does not change them for
    // this load. At clock 10.0 with a delay of 0.5 it falls due at 10.5.
    loads_.push_back(PendingLoad{nextId_++, clock_.Now() + settings_.loadDelaySeconds, 0, adUnitId,
                                 std::move(onLoaded), settings_.fillRate, settings_.failureText, false});
}

void SimulatedAdNetwork::RequestBannerLoad(std::uint64_t bannerId, const std::string& adUnitId) {
    loads_.push_back(PendingLoad{nextId_++,
                                 clock_.Now() + settings_.loadDelaySeconds,
                                 bannerId,
                                 adUnitId,
                                 {},
                                 settings_.fillRate,
                                 settings_.failureText,
                                 false});
}

void SimulatedAdNetwork::ForgetBanner(std::uint64_t bannerId) {
    banners_.erase(bannerId);
    // Also drops loads already handed to the worker; their queued answer then finds no entry in
    // DeliverLoad.
    std::erase_if(loads_, [bannerId](const PendingLoad& l) { return l.bannerId == bannerId; });
}

void SimulatedAdNetwork::Tick() {
    const double now = clock_.Now();
    for (PendingLoad& load : loads_) {
        // A dispatched load stays listed until DeliverLoad removes it, so the flag keeps a later
        // Tick from sending it twice.
        if (!load.dispatched && load.due <= now) DispatchLoad(load, false);
    }
    if (showingAdId_ != 0 && now - shownAt_ >= kCountdownSeconds) EndShow(true);
}

void SimulatedAdNetwork::DispatchLoad(PendingLoad& load, bool forceFail) {
    load.dispatched = true;
    const std::uint64_t loadId = load.id;
    // No draw is below 0.0, so this fails the load while still using up one draw.
    const double fillRate = forceFail ? 0.0 : load.fillRate;
    worker_.Submit([this, loadId, fillRate, life = std::weak_ptr<char>(life_)] {
        // A draw for every load, filled or not, keeps the sequence the same across replays.
        // A unit draw worked out here, not by std::uniform_real_distribution, whose output differs
        // between standard libraries.
        double unit = static_cast<double>(fillRandom_()) * 0x1.0p-64;
        // Draws close to 2^64 round up to it on conversion and give exactly 1.0, which would fail
        // a load whose fill rate is 1.
        if (unit >= 1.0) unit = std::nextafter(1.0, 0.0);
        const bool filled = unit < fillRate;
        mainThread_.Post([this, loadId, filled, life] {
            if (!life.expired()) DeliverLoad(loadId, filled);
        });
    });
    // The answer is already posted when this returns, so answers queue in the order of dispatch
    // whatever the thread timing.
    worker_.WaitIdle();
}

// The functions passed in hold a bare pointer to the network, so life_ is tested on the main
// thread right before the call; work still queued when the network dies is dropped.
void SimulatedAdNetwork::Raise(std::function<void()> deliver) {
    worker_.Submit([this, life = std::weak_ptr<char>(life_), deliver = std::move(deliver)] {
        mainThread_.Post([life, deliver] {
            if (!life.expired()) deliver();
        });
    });
    worker_.WaitIdle();
}

void SimulatedAdNetwork::DeliverLoad(std::uint64_t loadId, bool filled) {
    auto it =
        std::find_if(loads_.begin(), loads_.end(), [loadId](const PendingLoad& l) { return l.id == loadId; });
    if (it == loads_.end()) return;  // its banner was destroyed meanwhile
    // Moved out and erased first: the callback may request another load, which can reallocate
    // loads_ and invalidate a reference into it.
    PendingLoad load = std::move(*it);
    loads_.erase(it);

    if (load.bannerId != 0) {
        DeliverBannerLoad(load, filled);
        return;
    }
    if (!load.onLoaded) return;
    if (!filled) {
        load.onLoaded(nullptr, AdError{kNoFillCode, load.failureText});
        return;
    }
    const std::uint64_t adId = nextId_++;
    auto ad = std::make_shared<SimulatedRewardedAd>(*this, adId, load.adUnitId, MakeResponse(load.id));
    rewarded_.emplace(adId, ad.get());
    load.onLoaded(std::move(ad), std::nullopt);
}

// A filled load raises loaded, impression and paid in that order. A failed one raises only the
// failure and keeps an earlier response, so a banner already showing stays.
void SimulatedAdNetwork::DeliverBannerLoad(const PendingLoad& load, bool filled) {
    // Each handler may destroy the view, so it is looked up again before every event.
    SimulatedBannerView* view = FindBanner(load.bannerId);
    if (view == nullptr) return;
    if (!filled) {
        view->onLoadFailed.Raise(AdError{kNoFillCode, load.failureText});
        return;
    }
    // Set before onLoaded, so the handler already finds the view showing.
    view->response_ = MakeResponse(load.id);
    view->onLoaded.Raise();
    if ((view = FindBanner(load.bannerId)) == nullptr) return;
    view->onImpressionRecorded.Raise();
    if ((view = FindBanner(load.bannerId)) == nullptr) return;
    view->onPaid.Raise(settings_.paid);
}

bool SimulatedAdNetwork::ClickBanner() {
    // Noted before the look-up, so a click that hits nothing is recorded as well.
    if (journal_ != nullptr) journal_->Note(InputEvent::Plain(InputEvent::Kind::BannerClick));
    const SimulatedBannerView* shown = ShownBanner();
    if (shown == nullptr) {
        log_.Info("Simulated ads: no banner is showing to click");
        return false;
    }
    // The view may be gone when the queue runs, so only its id is kept; the true returned below
    // means queued, not handled.
    const std::uint64_t id = shown->id_;
    Raise([this, id] {
        SimulatedBannerView* view = FindBanner(id);
        if (view == nullptr) return;
        view->onClicked.Raise();
        if ((view = FindBanner(id)) == nullptr) return;
        view->onFullScreenContentOpened.Raise();
        if ((view = FindBanner(id)) == nullptr) return;
        view->onFullScreenContentClosed.Raise();
    });
    return true;
}

void SimulatedAdNetwork::BeginShow(std::uint64_t adId) {
    showingAdId_ = adId;
    shownAt_ = clock_.Now();
    log_.Info("Simulated ads: rewarded advert showing, reward in {} s", kCountdownSeconds);
}

void SimulatedAdNetwork::EndShow(bool rewarded) {
    const std::uint64_t adId = showingAdId_;
    // Cleared before the reward is sent, so the panel counts as free by the time the reward
    // callback runs.
    showingAdId_ = 0;
    if (!rewarded) {
        log_.Info("Simulated ads: rewarded advert closed before the reward");
        return;
    }
    log_.Info("Simulated ads: rewarded advert watched to the end");
    Raise([this, adId] { DeliverReward(adId); });
}

void SimulatedAdNetwork::DeliverReward(std::uint64_t adId) {
    auto it = rewarded_.find(adId);
    if (it == rewarded_.end()) return;  // destroyed after it was watched: nobody left to reward
    // A copy, because the callback may destroy the advert and with it the stored function.
    std::function<void(const Reward&)> callback = it->second->onReward_;
    if (callback) callback(settings_.reward);
}

// A showing advert closes without reward. One already watched loses a reward still in the queue,
// since DeliverReward no longer finds it.
void SimulatedAdNetwork::ForgetRewarded(std::uint64_t adId) {
    rewarded_.erase(adId);
    if (showingAdId_ == adId) EndShow(false);
}

bool SimulatedAdNetwork::Answer(AdAnswer answer) {
    if (journal_ != nullptr)
        journal_->Note(InputEvent::Number(InputEvent::Kind::AdAnswer, static_cast<std::int32_t>(answer)));
    switch (answer) {
        case AdAnswer::Reward:
        case AdAnswer::Close:
            if (showingAdId_ == 0) break;
            EndShow(answer == AdAnswer::Reward);
            return true;
        case AdAnswer::Fail: {
            bool answered = false;
            for (PendingLoad& load : loads_) {
                // The outcome of these is already drawn, so they are left alone and do not count
                // as answered.
                if (load.dispatched) continue;
                DispatchLoad(load, true);
                answered = true;
            }
            if (showingAdId_ != 0) {
                EndShow(false);
                answered = true;
            }
            if (answered) return true;
            break;
        }
    }
    log_.Info("Simulated ads: no advert to answer");
    return false;
}

RewardedPanelState SimulatedAdNetwork::rewardedPanel() const {
    if (showingAdId_ == 0) return {};
    auto it = rewarded_.find(showingAdId_);
    // Shown at 12.0, the advert has 3.5 s left at 13.5. The floor of 0 covers the time between the
    // countdown's end and the Tick that closes the panel.
    const double remaining = std::max(0.0, kCountdownSeconds - (clock_.Now() - shownAt_));
    return RewardedPanelState{true, remaining,
                              it != rewarded_.end() ? it->second->adUnitId() : std::string()};
}

std::optional<ScreenRect> SimulatedAdNetwork::bannerRect(int screenWidth, int screenHeight,
                                                         float density) const {
    const SimulatedBannerView* view = ShownBanner();
    if (view == nullptr) return std::nullopt;
    const float scale = std::isfinite(density) && density > 0.0f ? density : 1.0f;
    const AdSize dp = view->size();
    // At density 2 a banner of 320 by 50 becomes 640 by 100; on a screen 1080 by 1920 it gets x
    // 220, and y 1820 at the top or 0 at the bottom.
    const AdSize size{static_cast<int>(std::lround(static_cast<float>(dp.width) * scale)),
                      static_cast<int>(std::lround(static_cast<float>(dp.height) * scale))};
    const int y = view->position() == AdPosition::Bottom ? 0 : screenHeight - size.height;
    return ScreenRect{(screenWidth - size.width) / 2, y, size.width, size.height};
}

// Ids only grow and the map is sorted by them, so walking it backwards meets the newest view
// first.
const SimulatedBannerView* SimulatedAdNetwork::ShownBanner() const {
    // The newest banner with an advert is the one on top.
    for (auto it = banners_.rbegin(); it != banners_.rend(); ++it) {
        if (it->second->showing()) return it->second;
    }
    return nullptr;
}

SimulatedBannerView* SimulatedAdNetwork::FindBanner(std::uint64_t id) const {
    auto it = banners_.find(id);
    return it == banners_.end() ? nullptr : it->second;
}

// The number is the load's id, not the banner's or advert's: load 7 gives simulated-7.
ResponseInfo SimulatedAdNetwork::MakeResponse(std::uint64_t loadId) const {
    return ResponseInfo{"simulated-" + std::to_string(loadId), "SimulatedAdNetwork"};
}

}  // namespace glumo
