#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "game/scenes/kit/UiKit.hpp"

namespace glumo {
class Button;
class GameObject;
class Image;
class Scene;
class Text;
}  // namespace glumo

namespace glumo::game::shopui {

// The names of a price tag's gem and text.
inline constexpr const char* kTagGem = "tagGem";
inline constexpr const char* kTagText = "tagText";

// The shop's own widgets, built from the kit's: the gem diamond, price tags, panels with a title and
// a close button, and a round close button.

// A gem: a square stood on its corner, in the gem's colour. Lets touches through.
Image& GemIcon(Scene& scene, GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
               float size);
// A gold price tag with a gem and the price. Lets touches through, so a tap on it reaches the item.
GameObject& PriceTag(Scene& scene, GameObject& parent, std::string name, const ui::Place& place,
                     std::int32_t price, int fontSize);
// A round red close button with an "X".
Button& CloseButton(Scene& scene, GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                    float size);
// A deck-sized panel with its title along the top and a close button in the top-right corner,
// hidden. Its close button comes back through `close`.
GameObject& DeckPanel(Scene& scene, GameObject& deck, std::string name, const char* title,
                      const glm::vec4& accent, const char* closeName, Button*& close);
// A container for a column or grid laid out in the catalogue's units, scaled up by `scale`, with
// its origin at `position` in the parent's middle (canvas units).
GameObject& CatalogueArea(Scene& scene, GameObject& parent, std::string name, glm::vec2 position,
                          float scale);

}  // namespace glumo::game::shopui
