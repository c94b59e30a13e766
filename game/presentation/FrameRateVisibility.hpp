#pragma once

#include "engine/core/Component.hpp"

namespace glumo {
class Text;
}

namespace glumo::game {

// Shows the frame-rate text only while the player has asked for it (--show-fps, F3 in the
// window): the text's widget is enabled or disabled every frame, so the rate keeps being worked
// out by its own component either way and is current the moment it shows.
class FrameRateVisibility : public Component {
public:
    Text* fpsText = nullptr;  // the frame-rate text; set in the scene

    // Every frame: the text shows exactly while the application's frame-rate flag is on.
    void Update() override;
};

}  // namespace glumo::game
