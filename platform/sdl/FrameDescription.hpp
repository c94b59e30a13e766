#pragma once

#include <glm/vec2.hpp>

#include "platform/gles/Overlays.hpp"
#include "platform/gles/UiDrawList.hpp"

namespace glumo {

class PlatformServices;
class StoreNotice;
class UiSystem;

// What the renderer is handed of the engine's services for one frame, beside the render world.

// The UI system's draw list as of its last layout, and the focus it shows.
[[nodiscard]] UiDrawList DescribeUi(const UiSystem& ui);
// The simulated advert network's banner and rewarded panel, the desktop's share notice and the
// notice about saved progress, for a window of that many pixels.
[[nodiscard]] Overlays DescribeOverlays(const PlatformServices& sdk, const StoreNotice& notice,
                                        glm::ivec2 size);

}  // namespace glumo
