#pragma once

#include <span>

namespace glumo {

class Button;
class Graphic;

// The interface of one frame as the UI system laid it out, for the renderer to read: valid until
// the end of the frame.
struct UiDrawList {
    // Enabled graphics on active objects, back to front.
    std::span<const Graphic* const> graphics;
    // The button the keyboard focus shows on; none while the focus is hidden.
    const Button* focused = nullptr;
};

}  // namespace glumo
