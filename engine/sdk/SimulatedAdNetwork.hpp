#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/sdk/AdNetwork.hpp"
#include "engine/sdk/SdkWorker.hpp"

namespace glumo {

class Clock;
class InputJournal;
class Log;
class MainThreadQueue;
class SimulatedBannerView;
class SimulatedRewardedAd;

// How the simulated network behaves. Changes apply to loads requested afterwards.
struct SimulatedAdSettings {
    double fillRate = 1.0;          // share of loads that get an advert, 0 to 1
    double loadDelaySeconds = 0.5;  // real seconds from a load request to its answer
    std::string failureText = "No fill.";
    std::uint64_t seed = 1;        // for the fill draws, so a replay fills the same loads
    Reward reward{"Reward", 1.0};  // what a watched rewarded advert grants
    AdValue paid{1500, "USD"};     // what each banner impression earns
};

// A direct answer to the advert on screen, from a test or the automation script.
enum class AdAnswer {
    Reward,  // the showing rewarded advert grants its reward now and closes
    Close,   // the showing rewarded advert closes without reward
    Fail,    // every load still waiting fails now, and a showing advert closes without reward
};

// The rewarded advert's full-screen panel, for the desktop renderer.
struct RewardedPanelState {
    bool visible = false;
    double remainingSeconds = 0.0;  // real seconds until the reward
    std::string adUnitId;
};

// A rectangle on the screen in pixels, origin at the bottom-left corner, y up.
struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The advertising SDK on desktop and in tests. Loads are answered after the load delay, filled
// or failed by the fill rate; a shown rewarded advert is a full-screen panel that counts down
// kCountdownSeconds of real time (the engine Clock), then grants the reward, unless it is closed
// first. The network does its work and raises every callback on a thread of its own; callbacks
// reach the game through the main-thread queue. It waits for that thread before returning, so a
// replay delivers each callback in the same frame every time.
// The queue and the clock must outlive the network.
class SimulatedAdNetwork final : public AdNetwork {
public:
    static constexpr double kCountdownSeconds = 5.0;
    static constexpr int kNoFillCode = 3;

    SimulatedAdNetwork(Clock& clock, MainThreadQueue& mainThread, Log& log,
                       SimulatedAdSettings settings = {});
    ~SimulatedAdNetwork() override;

    void Initialize(InitCallback onComplete) override;
    [[nodiscard]] std::unique_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                               AdPosition position) override;
    void LoadRewardedAd(const std::string& adUnitId, const AdRequest& request,
                        RewardedLoadCallback onLoaded) override;
    // Answers loads whose delay is over and ends a countdown that is over.
    void Tick() override;

    // Replaces the settings; values out of range are brought into range, with a log line.
    void SetSettings(SimulatedAdSettings settings);

    // Answers and banner clicks from now on are also told to the journal (nullptr: none).
    void SetJournal(InputJournal* journal) { journal_ = journal; }
    // Answers the advert on screen at once; false (and a log line) when there was nothing to answer.
    bool Answer(AdAnswer answer);
    // Clicks the banner on screen: clicked, full-screen opened, full-screen closed. False if none.
    bool ClickBanner();

    // The rewarded panel as it stands now.
    [[nodiscard]] RewardedPanelState rewardedPanel() const;
    // Where the banner on screen sits, for a screen of that size; none when no banner shows.
    // Its size is in density-independent pixels, `density` screen pixels each (a phone's 2 or 3).
    [[nodiscard]] std::optional<ScreenRect> bannerRect(int screenWidth, int screenHeight,
                                                       float density = 1.0f) const;
    // Loads requested and not yet answered.
    [[nodiscard]] std::size_t pendingLoads() const { return loads_.size(); }
    // The network's own thread, on which it raises its callbacks.
    [[nodiscard]] std::thread::id workerThreadId() const { return worker_.threadId(); }

private:
    friend class SimulatedBannerView;
    friend class SimulatedRewardedAd;

    struct PendingLoad {
        std::uint64_t id = 0;
        double due = 0.0;
        std::uint64_t bannerId = 0;  // 0 for a rewarded load
        std::string adUnitId;
        RewardedLoadCallback onLoaded;
        double fillRate = 1.0;
        std::string failureText;
        bool dispatched = false;  // handed to the worker
    };

    // From the views and adverts (main thread).
    void RequestBannerLoad(std::uint64_t bannerId, const std::string& adUnitId);
    void ForgetBanner(std::uint64_t bannerId);
    void BeginShow(std::uint64_t adId);
    void ForgetRewarded(std::uint64_t adId);
    [[nodiscard]] bool panelBusy() const { return showingAdId_ != 0; }

    // The worker decides the fill and raises the answer through the main-thread queue.
    void DispatchLoad(PendingLoad& load, bool forceFail);
    // The worker raises `deliver` through the main-thread queue.
    void Raise(std::function<void()> deliver);
    // Main thread, from the queue.
    void DeliverLoad(std::uint64_t loadId, bool filled);
    void DeliverBannerLoad(const PendingLoad& load, bool filled);
    void DeliverReward(std::uint64_t adId);
    void EndShow(bool rewarded);
    [[nodiscard]] const SimulatedBannerView* ShownBanner() const;
    [[nodiscard]] SimulatedBannerView* FindBanner(std::uint64_t id) const;
    [[nodiscard]] ResponseInfo MakeResponse(std::uint64_t loadId) const;

    Clock& clock_;
    MainThreadQueue& mainThread_;
    Log& log_;
    InputJournal* journal_ = nullptr;
    SimulatedAdSettings settings_;
    std::shared_ptr<char> life_ = std::make_shared<char>();  // queued callbacks check it
    std::uint64_t nextId_ = 1;
    std::map<std::uint64_t, InitCallback> inits_;
    std::vector<PendingLoad> loads_;
    std::map<std::uint64_t, SimulatedBannerView*> banners_;
    std::map<std::uint64_t, SimulatedRewardedAd*> rewarded_;
    std::uint64_t showingAdId_ = 0;
    double shownAt_ = 0.0;
    std::mt19937_64 fillRandom_;  // worker thread only
    SdkWorker worker_;            // last: joined first, while everything it uses still exists
};

}  // namespace glumo
