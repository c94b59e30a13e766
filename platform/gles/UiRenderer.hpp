#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>

#include "engine/ui/Rect.hpp"
#include "engine/ui/Text.hpp"
#include "platform/gles/Overlays.hpp"
#include "platform/gles/TextAtlas.hpp"
#include "platform/gles/TextLayout.hpp"
#include "platform/gles/UiBatch.hpp"
#include "platform/gles/UiDrawList.hpp"

namespace glumo {

class Button;
class GlCalls;
class Image;
class Log;

// Draws the interface over the world: the draw list's graphics back to front (images with their
// shape and fill, text from the glyph atlas, each tinted by the button it belongs to, darker while
// pressed), a frame around the button that has the keyboard focus, then the overlays: the banner
// strip, the share notice, the notice about saved progress (a damaged file restored, progress
// that cannot be saved) and the rewarded advert's full-screen panel with its countdown and close
// "X".
class UiRenderer {
public:
    UiRenderer(Log& log, GlCalls& calls, std::future<FontLocator::Faces> faces = {});

    // Draws over the bound framebuffer of that size.
    void Draw(const UiDrawList& list, const Overlays& overlays, glm::ivec2 size);
    [[nodiscard]] TextAtlas& atlas() { return atlas_; }

private:
    void AddImage(const Image& image, glm::vec4 tint);
    void AddLabel(const Text& text, glm::vec4 tint);
    // A frame around the button that keys and pads have focused.
    void AddFocusRing(const Button& button);
    void AddOverlays(const Overlays& overlays, glm::vec2 screen);
    // Lays out text in a box given in some local space (y up) and adds its glyphs; toWorld takes
    // that space to window pixels, pixelsPerUnit says how many pixels one local unit covers.
    void AddText(std::string_view text, const Rect& box, const glm::mat4& toWorld, glm::vec2 pixelsPerUnit,
                 float fontUnits, TextAlignment alignment, bool bold, glm::vec4 colour);

    TextAtlas atlas_;
    UiBatch batch_;
    // Kept from label to label, so laying out a counter allocates nothing once they have grown.
    std::u32string decoded_;
    TextLayout::Lines lines_;
};

}  // namespace glumo
