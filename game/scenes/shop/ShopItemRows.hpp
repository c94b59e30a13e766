#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace glumo {
class Button;
class GameObject;
class RectTransform;
class Scene;
}  // namespace glumo

namespace glumo::game::shopui {

// The hat and skin panels list their items as rows standing on the frame positions, laid out in
// the catalogue's units.

// A row button: a rounded plate with the item's name and, on the left, a square for a small
// picture of it (RowPicture), which ends before the name starts.
Button& ItemRow(Scene& scene, GameObject& column, const char* name, glm::vec2 at, glm::vec2 size,
                const char* title, int fontSize);
// The row's picture square and its side, for ShopItemPictures to draw in.
struct RowPictureBox {
    GameObject* box;
    float side;
};
[[nodiscard]] RowPictureBox RowPicture(Button& row);
inline constexpr const char* kRowPicture = "look";  // the picture square's name
// The selection frame: a gold plate a little larger than a row, made before the rows so it shows
// as a border around the one it stands behind.
RectTransform& RowFrame(Scene& scene, GameObject& column, const char* name, glm::vec2 at, glm::vec2 rowSize);
// A row's price tag, at its right end.
GameObject& RowPriceTag(Scene& scene, GameObject& column, const char* name, glm::vec2 at, glm::vec2 rowSize,
                        int price, int fontSize);

}  // namespace glumo::game::shopui
