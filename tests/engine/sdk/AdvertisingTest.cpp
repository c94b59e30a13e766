// The advertising SDK as the game uses it, against the simulated network on the headless platform.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/sdk/Guarded.hpp"
#include "engine/sdk/PlatformServices.hpp"
#include "engine/sdk/SimulatedAdNetwork.hpp"
#include "tests/support/EngineFixture.hpp"

namespace glumo {
namespace {

// Drives a simulated advert network one frame at a time and checks what its callers see. A test
// asks for a load or shows an advert, steps frames until the callback lands, then reads the
// network's panel, banner rectangle and pending count. Rewards are raised on the network's worker
// thread and queued for the main thread, so a callback runs during a later step and not inside the
// call that caused it. The last tests destroy adverts, the network or a listening component
// between those two moments, and expect silence.
constexpr const char* kRewardedUnit = "test-rewarded-unit";
constexpr const char* kBannerUnit = "test-banner-unit";

class AdvertisingTest : public ::testing::Test {
protected:
    // A quarter of a second is about 15 frames, so tests that keep these settings load quickly.
    // SetSettings takes a whole struct, so fields not named here get their defaults.
    AdvertisingTest() { ads().SetSettings(SimulatedAdSettings{.loadDelaySeconds = 0.25}); }

    SimulatedAdNetwork& ads() { return *f.engine.sdk().simulatedAds(); }

    // Frames until the condition holds; false after ten simulated seconds.
    bool PumpUntil(const std::function<bool()>& done) {
        // 600 frames for ten seconds means 60 frames to the simulated second. The condition is
        // tested before each step, so one that already holds costs no frame.
        for (int frame = 0; frame < 600; ++frame) {
            if (done()) return true;
            f.Step();
        }
        // The loop tests before it steps, so the effect of the 600th step is seen only here.
        return done();
    }

    // A rewarded advert loaded the way the game loads it.
    std::shared_ptr<RewardedAd> LoadRewarded() {
        std::shared_ptr<RewardedAd> loaded;
        // The error is dropped: a failed load leaves the pointer null, the pump runs its full 600
        // frames, and the caller gets null.
        ads().LoadRewardedAd(
            kRewardedUnit, AdRequest{},
            [&loaded](std::shared_ptr<RewardedAd> ad, const std::optional<AdError>&) { loaded = ad; });
        // EXPECT and not ASSERT, because ASSERT returns without a value and so compiles only in
        // functions returning void.
        EXPECT_TRUE(PumpUntil([&] { return loaded != nullptr; }));
        return loaded;
    }

    testing::EngineFixture f;
    const std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(AdvertisingTest, RewardedAdvertCountsDownInRealTimeAndRewardsOnTheMainThread) {
    // Empty until the callback runs, which keeps "not called yet" apart from "called on the wrong
    // thread".
    std::optional<std::thread::id> initThread;
    f.engine.sdk().ads().Initialize(
        [&](const InitializationStatus&) { initThread = std::this_thread::get_id(); });
    ASSERT_TRUE(PumpUntil([&] { return initThread.has_value(); }));
    EXPECT_EQ(*initThread, mainThread);

    std::shared_ptr<RewardedAd> ad = LoadRewarded();
    ASSERT_NE(ad, nullptr);
    ASSERT_TRUE(ad->GetResponseInfo().has_value());
    EXPECT_FALSE(ad->GetResponseInfo()->ToString().empty());
    ASSERT_TRUE(ad->CanShowAd());

    // The pause stops scaled time; the advert's countdown must not care.
    f.engine.time().SetTimeScale(0.0f);
    // A list and not a flag, so that a second grant would show up as a size of 2.
    std::vector<Reward> rewards;
    std::optional<std::thread::id> rewardThread;
    ad->Show([&](const Reward& r) {
        rewards.push_back(r);
        rewardThread = std::this_thread::get_id();
    });
    EXPECT_FALSE(ad->CanShowAd());  // shown once, never again
    ASSERT_TRUE(ads().rewardedPanel().visible);
    // No frame has run since Show, so the countdown is still exactly at its start.
    EXPECT_DOUBLE_EQ(ads().rewardedPanel().remainingSeconds, SimulatedAdNetwork::kCountdownSeconds);
    EXPECT_EQ(ads().rewardedPanel().adUnitId, kRewardedUnit);

    // With the time scale at 0 the countdown still falls from 5 to 0.5 seconds. The check allows a
    // small tolerance because the remainder is reached by many small frame steps.
    f.RunFor(4.5);
    EXPECT_TRUE(rewards.empty());
    EXPECT_NEAR(ads().rewardedPanel().remainingSeconds, 0.5, 1e-6);

    ASSERT_TRUE(PumpUntil([&] { return !rewards.empty(); }));
    EXPECT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].type, "Reward");
    EXPECT_EQ(*rewardThread, mainThread);
    // The network's worker really is another thread, so the reward's arrival on the main thread is
    // a handover and no accident.
    EXPECT_NE(ads().workerThreadId(), mainThread);
    EXPECT_FALSE(ads().rewardedPanel().visible);

    // Twice the length of the countdown, long enough for a repeated reward to appear.
    f.RunFor(10.0);
    EXPECT_EQ(rewards.size(), 1u);
}

TEST_F(AdvertisingTest, ClosingEarlyOrFailingGrantsNothing) {
    // Each answer gets a freshly loaded advert, since one that has been shown cannot be shown
    // again.
    for (const AdAnswer answer : {AdAnswer::Close, AdAnswer::Fail}) {
        std::shared_ptr<RewardedAd> ad = LoadRewarded();
        ASSERT_NE(ad, nullptr);
        int rewards = 0;
        ad->Show([&](const Reward&) { ++rewards; });
        // Two of the five seconds have passed, so the answer arrives with three still to run.
        f.RunFor(2.0);
        EXPECT_TRUE(ads().Answer(answer));
        EXPECT_FALSE(ads().rewardedPanel().visible);
        // Ten seconds outlast the three that were left, so a countdown still running behind the
        // hidden panel would grant its reward here.
        f.RunFor(10.0);
        EXPECT_EQ(rewards, 0);
    }
}

TEST_F(AdvertisingTest, AnsweringRewardSkipsTheCountdown) {
    std::shared_ptr<RewardedAd> ad = LoadRewarded();
    int rewards = 0;
    ad->Show([&](const Reward&) { ++rewards; });
    EXPECT_TRUE(ads().Answer(AdAnswer::Reward));
    // Answer has only queued the reward; this one frame delivers it, far sooner than the
    // five-second countdown.
    f.Step();
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(ads().Answer(AdAnswer::Reward));  // nothing showing any more
    EXPECT_EQ(f.log.Count("no advert to answer"), 1u);
}

TEST_F(AdvertisingTest, FailedLoadYieldsTheErrorText) {
    // Two ways to fail: a fill rate of 0 refuses the load by itself, while a rate of 1 would fill
    // it, so there only the scripted answer can cause the failure.
    struct Case {
        const char* name;
        double fillRate;
        bool answerFail;  // the script answers "fail" while the load waits
    };
    for (const Case& c : {Case{"no fill", 0.0, false}, Case{"answered fail", 1.0, true}}) {
        SCOPED_TRACE(c.name);
        // The longer delay keeps both loads waiting when the scripted answer is given.
        ads().SetSettings(SimulatedAdSettings{
            .fillRate = c.fillRate, .loadDelaySeconds = 1.0, .failureText = "Nothing to show today"});
        // Needed beside the pointer, which is null both before the answer and after a failed load.
        bool answered = false;
        std::shared_ptr<RewardedAd> rewarded;
        std::optional<AdError> rewardedError;
        ads().LoadRewardedAd(kRewardedUnit, AdRequest{},
                             [&](std::shared_ptr<RewardedAd> ad, const std::optional<AdError>& error) {
                                 answered = true;
                                 rewarded = ad;
                                 rewardedError = error;
                             });
        std::unique_ptr<BannerView> banner =
            ads().CreateBannerView(kBannerUnit, AdSize::Banner(), AdPosition::Bottom);
        std::optional<AdError> bannerError;
        int bannerLoaded = 0;
        banner->LoadAd(AdRequest{});
        banner->onLoaded.Add([&] { ++bannerLoaded; });
        banner->onLoadFailed.Add([&](const std::optional<AdError>& error) { bannerError = error; });

        if (c.answerFail) {
            // A single answer fails both waiting loads, the rewarded advert's and the banner's;
            // the wait below needs an error from each.
            EXPECT_TRUE(ads().Answer(AdAnswer::Fail));
        }
        ASSERT_TRUE(PumpUntil([&] { return answered && bannerError.has_value(); }));
        EXPECT_EQ(rewarded, nullptr);
        ASSERT_TRUE(rewardedError.has_value());
        EXPECT_EQ(rewardedError->message, "Nothing to show today");
        EXPECT_NE(rewardedError->ToString().find("Nothing to show today"), std::string::npos);
        EXPECT_EQ(bannerError->message, "Nothing to show today");
        EXPECT_EQ(bannerLoaded, 0);
        EXPECT_FALSE(banner->GetResponseInfo().has_value());
        EXPECT_FALSE(ads().bannerRect(540, 960).has_value());
        // Nothing is left in flight, so the next case starts without loads from this one.
        EXPECT_EQ(ads().pendingLoads(), 0u);
    }
}

TEST_F(AdvertisingTest, BannerRaisesItsEventsAfterTheLoadDelayAndSitsAtTheBottom) {
    ads().SetSettings(SimulatedAdSettings{.loadDelaySeconds = 1.0, .paid = AdValue{2500, "EUR"}});
    std::unique_ptr<BannerView> banner =
        ads().CreateBannerView(kBannerUnit, AdSize::Banner(), AdPosition::Bottom);
    banner->LoadAd(AdRequest{});
    // The game attaches its handlers right after asking for the load.
    std::vector<std::string> events;
    banner->onLoaded.Add([&] { events.push_back("loaded"); });
    banner->onLoadFailed.Add([&](const std::optional<AdError>&) { events.push_back("failed"); });
    banner->onPaid.Add([&](const AdValue& v) {
        events.push_back("paid " + std::to_string(v.value) + " " + v.currencyCode);
    });
    banner->onImpressionRecorded.Add([&] { events.push_back("impression"); });
    banner->onClicked.Add([&] { events.push_back("clicked"); });
    banner->onFullScreenContentOpened.Add([&] { events.push_back("opened"); });
    banner->onFullScreenContentClosed.Add([&] { events.push_back("closed"); });

    // Just short of the one-second delay, so no event may have come yet.
    f.RunFor(0.9);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(ads().bannerRect(540, 960).has_value());
    ASSERT_TRUE(PumpUntil([&] { return !events.empty(); }));
    // The pump stops at the first frame with an event, so all three must arrive in that same frame
    // and in this order.
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "impression", "paid 2500 EUR"}));
    ASSERT_TRUE(banner->GetResponseInfo().has_value());

    const std::optional<ScreenRect> rect = ads().bannerRect(540, 960);
    ASSERT_TRUE(rect.has_value());
    // Centred: (540 - 320) / 2 = 110. A bottom banner has y = 0, so y counts upwards from the
    // lower edge.
    EXPECT_EQ(rect->x, 110);
    EXPECT_EQ(rect->y, 0);
    EXPECT_EQ(rect->width, 320);
    EXPECT_EQ(rect->height, 50);

    events.clear();
    EXPECT_TRUE(ads().ClickBanner());
    f.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"clicked", "opened", "closed"}));

    banner->Destroy();
    EXPECT_FALSE(ads().bannerRect(540, 960).has_value());
    EXPECT_FALSE(ads().ClickBanner());
}

TEST_F(AdvertisingTest, DestroyTwiceIsHarmlessAndDestroyedAdvertsDoNothing) {
    std::unique_ptr<BannerView> banner =
        ads().CreateBannerView(kBannerUnit, AdSize::Banner(), AdPosition::Bottom);
    int bannerEvents = 0;
    banner->onLoaded.Add([&] { ++bannerEvents; });
    banner->onLoadFailed.Add([&](const std::optional<AdError>&) { ++bannerEvents; });
    banner->Destroy();
    banner->Destroy();
    // A load asked of a destroyed banner is not even queued, as the pending count of 0 shows.
    banner->LoadAd(AdRequest{});
    EXPECT_EQ(ads().pendingLoads(), 0u);

    std::shared_ptr<RewardedAd> ad = LoadRewarded();
    ad->Destroy();
    ad->Destroy();
    EXPECT_FALSE(ad->CanShowAd());
    int rewards = 0;
    // Showing a destroyed advert opens no panel and drops the callback.
    ad->Show([&](const Reward&) { ++rewards; });
    EXPECT_FALSE(ads().rewardedPanel().visible);

    // Six seconds cover both the quarter-second load delay and the five-second countdown, so a
    // late event would have come by now.
    f.RunFor(6.0);
    EXPECT_EQ(bannerEvents, 0);
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdvertisingTest, DroppingAnAdvertWhileItsCallbackIsPendingIsSafe) {
    // A banner whose load is in flight, freed before the answer arrives.
    auto banner = ads().CreateBannerView(kBannerUnit, AdSize::Banner(), AdPosition::Bottom);
    int bannerEvents = 0;
    banner->onLoaded.Add([&] { ++bannerEvents; });
    banner->LoadAd(AdRequest{});
    // The handler above stays attached to a banner that no longer exists; its answer falls due
    // during the frames that follow.
    banner.reset();

    // A rewarded advert watched to the end, freed after the worker raised the reward and before
    // the main thread ran it.
    std::shared_ptr<RewardedAd> ad = LoadRewarded();
    int rewards = 0;
    ad->Show([&](const Reward&) { ++rewards; });
    ASSERT_TRUE(ads().Answer(AdAnswer::Reward));
    // Proves the reward is queued but has not run; otherwise dropping the advert next would test
    // nothing.
    EXPECT_FALSE(f.engine.mainThread().empty());
    ad.reset();

    f.RunFor(2.0);
    EXPECT_EQ(bannerEvents, 0);
    EXPECT_EQ(rewards, 0);

    // A network replaced while its callbacks wait in the queue takes them with it.
    bool initialised = false;
    f.engine.sdk().ads().Initialize([&](const InitializationStatus&) { initialised = true; });
    // No frame has run since Initialize, so its callback cannot have been delivered when the old
    // network is replaced.
    f.engine.sdk().SetAds(
        std::make_unique<SimulatedAdNetwork>(f.platform.clock(), f.engine.mainThread(), f.log));
    f.Step(2);
    EXPECT_FALSE(initialised);
}

// Loads a rewarded advert once the SDK is up, the way the game's advert components do.
class AdvertUser : public Component {
public:
    explicit AdvertUser(int& answers) : answers_(answers) {}
    void Awake() override {
        // The lambda holds a bare pointer to this component, so Guarded must drop the call once
        // the component is gone.
        sdk().ads().Initialize(Guarded(*this, [this](const InitializationStatus&) {
            ++answers_;
            sdk().ads().LoadRewardedAd(
                kRewardedUnit, AdRequest{},
                Guarded(*this, [this](std::shared_ptr<RewardedAd> ad, const std::optional<AdError>&) {
                    ++answers_;
                    held = ad;
                }));
        }));
    }
    std::shared_ptr<RewardedAd> held;

private:
    // Lives in the test and must outlast the component, so the count can still be read after the
    // scene is gone: 1 after the initialisation, 2 after the load's answer.
    int& answers_;
};

TEST_F(AdvertisingTest, GuardedCallbacksAreDroppedOnceTheirComponentIsGone) {
    int answers = 0;
    f.engine.scenes().Register("Other", [](Scene&) {});
    f.Build([&](Scene& s) { s.CreateObject("Adverts").AddComponent<AdvertUser>(answers); }, "First");
    // The scene is left before the SDK has finished initialising.
    f.engine.scenes().LoadNow("Other");
    f.RunFor(2.0);
    EXPECT_EQ(answers, 0);

    // Left between the initialisation and the load's answer.
    f.Build([&](Scene& s) { s.CreateObject("Adverts").AddComponent<AdvertUser>(answers); }, "Second");
    // One frame delivers the initialisation, whose callback asks for the load: one answer counted
    // and one load pending.
    f.Step();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(ads().pendingLoads(), 1u);
    f.engine.scenes().LoadNow("Other");
    // Well past the load delay of 0.25 seconds. The count stays at 1 where an unguarded callback
    // would have made it 2.
    f.RunFor(2.0);
    EXPECT_EQ(answers, 1);
}

}  // namespace
}  // namespace glumo
