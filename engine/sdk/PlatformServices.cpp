/*
 * Builds the simulated advert network and push client and the desktop Android bridge, and lets the
 * network and the bridge be swapped later. Each is owned through its interface, while a raw
 * pointer keeps its concrete type reachable until a swap clears it.
 */
#include "engine/sdk/PlatformServices.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Services.hpp"
#include "engine/sdk/DesktopAndroidBridge.hpp"
#include "engine/sdk/SimulatedAdNetwork.hpp"
#include "engine/sdk/SimulatedPushClient.hpp"

namespace glumo {

// Defined with its service rather than with Component, so that engine/core never includes the
// folders built on it.
PlatformServices& Component::sdk() const {
    return services().sdk;
}

PlatformServices::PlatformServices(Clock& clock, MainThreadQueue& mainThread, Log& log) : web_(log) {
    auto ads = std::make_unique<SimulatedAdNetwork>(clock, mainThread, log);
    // Taken before the move below, which leaves the local pointer null.
    simulatedAds_ = ads.get();
    ads_ = std::move(ads);
    auto push = std::make_unique<SimulatedPushClient>(mainThread);
    simulatedPush_ = push.get();
    push_ = std::move(push);
    auto android = std::make_unique<DesktopAndroidBridge>(clock, log);
    desktopAndroid_ = android.get();
    android_ = std::move(android);
}

PlatformServices::~PlatformServices() = default;

void PlatformServices::SetAds(std::unique_ptr<AdNetwork> ads) {
    // Null is ignored, so ads() and Tick() keep an object to dereference.
    if (!ads) return;
    simulatedAds_ = nullptr;
    ads_ = std::move(ads);
}

void PlatformServices::SetAndroid(std::unique_ptr<AndroidBridge> android) {
    if (!android) return;
    // Cleared along with the swap, since the assignment below destroys the bridge it points at.
    desktopAndroid_ = nullptr;
    android_ = std::move(android);
}

void PlatformServices::SetJournal(InputJournal* journal) {
    // A network installed through SetAds gets no journal, as this pointer is then null.
    if (simulatedAds_ != nullptr) simulatedAds_->SetJournal(journal);
    if (simulatedPush_ != nullptr) simulatedPush_->SetJournal(journal);
}

void PlatformServices::Tick() {
    ads_->Tick();
}

}  // namespace glumo
