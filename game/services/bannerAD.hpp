#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.hpp"
#include "game/services/AdSettings.hpp"

namespace glumo {
class BannerView;
}

namespace glumo::game {

// Shows the standard banner advert along the bottom of the screen for as long as its scene lasts.
// Every way out of a scene takes it down first with Destroyad(); the next scene makes its own.
class bannerAD : public Component {
public:
    // The banner ad unit of the game.
    static constexpr const char* kAdUnitId = AdSettings::kBannerAdUnitId;

    std::string reklamid = kAdUnitId;        // the banner ad-unit identifier
    std::unique_ptr<BannerView> bannerView;  // the banner now up, or none

    bannerAD();
    ~bannerAD() override;

    // Starts the advertising SDK; once it is ready the banner is loaded. A scene left before
    // that never hears back.
    void Awake() override;

    // Replaces any banner with a new standard banner at the bottom, loads an advert into it and
    // listens to its events.
    void bannerload();
    // Takes the banner down, if there is one; a second call does nothing.
    void Destroyad();

private:
    // The seven events of the banner, each written to the log.
    void ListenToAdEvents();
};

}  // namespace glumo::game
