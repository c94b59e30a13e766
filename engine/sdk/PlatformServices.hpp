#pragma once

#include <memory>

#include "engine/sdk/AdNetwork.hpp"
#include "engine/sdk/AndroidBridge.hpp"
#include "engine/sdk/PushClient.hpp"
#include "engine/sdk/UrlOpener.hpp"

namespace glumo {

class Clock;
class DesktopAndroidBridge;
class InputJournal;
class Log;
class MainThreadQueue;
class SimulatedAdNetwork;
class SimulatedPushClient;

// The platform's services, held by the engine: the advertising SDK, the push client, the
// Android bridge and the web-address opener. A bare engine gets the simulated and desktop ones,
// so it runs headless; the app or a test installs others before the first scene is loaded.
class PlatformServices {
public:
    // The clock, the queue and the log must outlive the services.
    PlatformServices(Clock& clock, MainThreadQueue& mainThread, Log& log);
    ~PlatformServices();
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;

    [[nodiscard]] AdNetwork& ads() { return *ads_; }
    [[nodiscard]] PushClient& push() { return *push_; }
    [[nodiscard]] AndroidBridge& android() { return *android_; }
    [[nodiscard]] UrlOpener& web() { return web_; }

    // Replace a service. Handlers and objects of the old one are dropped with it.
    void SetAds(std::unique_ptr<AdNetwork> ads);
    void SetAndroid(std::unique_ptr<AndroidBridge> android);

    // The simulated and desktop services while they are installed (for tests, the automation
    // script and the desktop renderer); null once replaced.
    [[nodiscard]] SimulatedAdNetwork* simulatedAds() const { return simulatedAds_; }
    [[nodiscard]] SimulatedPushClient* simulatedPush() const { return simulatedPush_; }
    [[nodiscard]] DesktopAndroidBridge* desktopAndroid() const { return desktopAndroid_; }

    // The simulated advert network and push client tell the journal what they are given.
    void SetJournal(InputJournal* journal);

    // Frame step 1, before queued callbacks run: lets the SDKs raise what is due.
    void Tick();

private:
    std::unique_ptr<AdNetwork> ads_;
    std::unique_ptr<PushClient> push_;
    std::unique_ptr<AndroidBridge> android_;
    UrlOpener web_;
    SimulatedAdNetwork* simulatedAds_ = nullptr;
    SimulatedPushClient* simulatedPush_ = nullptr;
    DesktopAndroidBridge* desktopAndroid_ = nullptr;
};

}  // namespace glumo
