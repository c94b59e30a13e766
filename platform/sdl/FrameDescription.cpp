/*
 * Gathers what is drawn over the world in one frame: the interface's draw list with its focus, and
 * the overlays. Each overlay field is filled only when its source exists and has something to
 * show, so a field left at its default means that source had nothing for this frame.
 */
#include "platform/sdl/FrameDescription.hpp"

#include "engine/sdk/DesktopAndroidBridge.hpp"
#include "engine/sdk/PlatformServices.hpp"
#include "engine/sdk/SimulatedAdNetwork.hpp"
#include "engine/store/StoreNotice.hpp"
#include "engine/ui/UiSystem.hpp"
#include "platform/gles/OverlayLayout.hpp"

namespace glumo {

UiDrawList DescribeUi(const UiSystem& ui) {
    return {.graphics = ui.drawList(), .focused = ui.focus().shown()};
}

Overlays DescribeOverlays(const PlatformServices& sdk, const StoreNotice& notice, glm::ivec2 size) {
    Overlays overlays;
    const glm::vec2 screen(size);
    // May be null; the banner and the rewarded panel then both stay unset.
    const SimulatedAdNetwork* ads = sdk.simulatedAds();
    if (ads != nullptr) {
        if (const auto banner = ads->bannerRect(static_cast<int>(screen.x), static_cast<int>(screen.y),
                                                OverlayLayout::BannerDensity(screen))) {
            overlays.banner =
                Rect{glm::vec2(static_cast<float>(banner->x), static_cast<float>(banner->y)),
                     glm::vec2(static_cast<float>(banner->width), static_cast<float>(banner->height))};
        }
    }
    if (const DesktopAndroidBridge* bridge = sdk.desktopAndroid()) {
        // The notice is held in a local value, so moving its text out takes nothing from the
        // bridge.
        if (DesktopNotice shown = bridge->notice(); shown.visible)
            overlays.shareNotice = std::move(shown.text);
    }
    if (StoreNotice::Shown shown = notice.current(); shown.visible)
        overlays.storeNotice = std::move(shown.text);
    if (ads != nullptr) {
        if (const RewardedPanelState panel = ads->rewardedPanel(); panel.visible) {
            overlays.rewardedSecondsLeft = panel.remainingSeconds;
        }
    }
    return overlays;
}

}  // namespace glumo
