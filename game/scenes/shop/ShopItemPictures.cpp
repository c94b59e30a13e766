/*
 * Builds small shop pictures by stacking flat UI shapes inside a square box. HatPicture and
 * SkinPicture fetch the style's colours from content, then add one set of shapes per style;
 * NothingPicture adds a single faint ring. The shapes go through Shape, which turns shares of the
 * side into UI units, so one set of numbers fits a box of whatever size. Order matters: a shape
 * made later lies over the earlier ones, so bodies and brims come before bands, ribs and shines.
 */
#include "game/scenes/shop/ShopItemPictures.hpp"

#include <glm/vec2.hpp>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/scenes/kit/UiKit.hpp"

namespace glumo::game::shopui {

namespace {

using content::HatStyle;
using content::ItemColours;
using content::SkinStyle;

// One shape of a picture: at a point and of a size given as shares of the picture's side, from
// its middle (y up), turned by `degrees`.
Image& Shape(Scene& scene, GameObject& box, float side, glm::vec2 at, glm::vec2 size, const glm::vec4& colour,
             ImageShape shape, float degrees = 0.0f) {
    // Both the offset and the size are multiplied by the side: with a side of 90, a point {0,
    // -0.18} lies 16.2 below the middle and a width of 0.5 becomes 45.
    Image& image =
        ui::Panel(scene, box, "shape", ui::At({0.5f, 0.5f}, at * side, size * side), colour, shape);
    // Lets a press on the picture reach the row button under it.
    image.raycastTarget = false;
    // The rounding follows the shape's height, so it scales with the picture: a crown 0.4 high in
    // a side of 100 gets a radius of 12.
    image.cornerRadius = size.y * side * 0.3f;
    if (degrees != 0.0f) image.transform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
    return image;
}

// Scales the three colour channels and leaves alpha alone, so a shaded part stays as opaque as the
// main colour.
glm::vec4 Darker(const glm::vec4& colour, float by) {
    return {colour.r * by, colour.g * by, colour.b * by, colour.a};
}

// A crown on a brim, a band round the crown's foot: straw, cowboy and banded straw hats.
void BrimmedHat(Scene& scene, GameObject& box, float side, const ItemColours& c, float brimWidth) {
    // The brim spans -0.28 to -0.08 and the crown starts at -0.15, so they overlap and no gap
    // shows between them. The darker shade sets the brim apart from the crown.
    Shape(scene, box, side, {0.0f, -0.18f}, {brimWidth, 0.2f}, Darker(c.main, 0.85f), ImageShape::Ellipse);
    Shape(scene, box, side, {0.0f, 0.05f}, {0.5f, 0.4f}, c.main, ImageShape::RoundedRectangle);
    // Slightly wider than the crown, 0.52 against 0.5, so the band covers the crown's edges on
    // both sides.
    Shape(scene, box, side, {0.0f, -0.08f}, {0.52f, 0.1f}, c.trim, ImageShape::Rectangle);
}

}  // namespace

void HatPicture(Scene& scene, GameObject& box, float side, HatStyle style) {
    const ItemColours c = content::HatColours(style);
    // There is no default case: a style without a case of its own draws nothing and leaves the box
    // empty.
    switch (style) {
        case HatStyle::Halo: {
            Image& ring = Shape(scene, box, side, {0.0f, 0.05f}, {0.95f, 0.42f}, c.main, ImageShape::Ring);
            ring.ringThickness = 0.4f;
            // Its shine, where the light catches the gold.
            Shape(scene, box, side, {-0.22f, 0.18f}, {0.16f, 0.07f}, {1.0f, 1.0f, 0.9f, 0.9f},
                  ImageShape::Ellipse);
            break;
        }
        case HatStyle::Flower:
            Shape(scene, box, side, {0.0f, -0.12f}, {0.95f, 0.18f}, c.leaf, ImageShape::RoundedRectangle);
            // Three blossoms side by side, each a petal disc with a smaller centre made right
            // after it, so the centre stays on top.
            for (const float x : {-0.3f, 0.0f, 0.3f}) {
                Shape(scene, box, side, {x, 0.05f}, {0.32f, 0.32f}, c.main, ImageShape::Ellipse);
                Shape(scene, box, side, {x, 0.05f}, {0.12f, 0.12f}, c.trim, ImageShape::Ellipse);
            }
            break;
        case HatStyle::Wizard:
            // A cone: a square stood on its corner, its lower half behind the brim.
            Shape(scene, box, side, {0.0f, 0.02f}, {0.5f, 0.5f}, c.main, ImageShape::Rectangle, 45.0f);
            // Made after the cone so that it hides the cone's foot. Half the turned square's
            // diagonal is about 0.35, which puts the tip near 0.37, inside the box's edge at 0.5.
            Shape(scene, box, side, {0.0f, -0.22f}, {0.95f, 0.22f}, Darker(c.main, 0.75f),
                  ImageShape::Ellipse);
            Shape(scene, box, side, {0.04f, 0.1f}, {0.13f, 0.13f}, c.trim, ImageShape::Rectangle, 45.0f);
            break;
        case HatStyle::Santa:
            Shape(scene, box, side, {-0.05f, 0.02f}, {0.7f, 0.55f}, c.main, ImageShape::Ellipse);
            Shape(scene, box, side, {0.0f, -0.2f}, {0.9f, 0.2f}, c.trim, ImageShape::RoundedRectangle);
            Shape(scene, box, side, {0.32f, 0.26f}, {0.2f, 0.2f}, c.leaf, ImageShape::Ellipse);
            break;
        case HatStyle::Straw:
            BrimmedHat(scene, box, side, c, 0.95f);
            break;
        case HatStyle::Cowboy:
            BrimmedHat(scene, box, side, c, 1.0f);
            break;
        case HatStyle::StrawWithBand:
            BrimmedHat(scene, box, side, c, 0.85f);
            break;
    }
}

void SkinPicture(Scene& scene, GameObject& box, float side, SkinStyle style) {
    const ItemColours c = content::SkinColours(style);
    switch (style) {
        case SkinStyle::Pumpkin:
            Shape(scene, box, side, {0.0f, -0.05f}, {0.9f, 0.75f}, c.main, ImageShape::Ellipse);
            for (const float x : {-0.2f, 0.2f}) {
                Shape(scene, box, side, {x, -0.05f}, {0.12f, 0.7f}, c.trim, ImageShape::Ellipse);
            }
            // The stalk reaches from 0.27 to 0.49: its foot overlaps the body, whose top is at
            // 0.325, and its tip stays inside the box.
            Shape(scene, box, side, {0.0f, 0.38f}, {0.1f, 0.22f}, c.leaf, ImageShape::Rectangle);
            break;
        case SkinStyle::Orange:
            Shape(scene, box, side, {0.0f, -0.05f}, {0.82f, 0.82f}, c.main, ImageShape::Ellipse);
            for (const glm::vec2 dimple :
                 {glm::vec2(-0.18f, 0.05f), glm::vec2(0.15f, -0.2f), glm::vec2(0.1f, 0.15f)}) {
                Shape(scene, box, side, dimple, {0.07f, 0.07f}, c.trim, ImageShape::Ellipse);
            }
            Shape(scene, box, side, {0.14f, 0.39f}, {0.28f, 0.1f}, c.leaf, ImageShape::Ellipse, 20.0f);
            break;
        case SkinStyle::Baseball: {
            Shape(scene, box, side, {0.0f, 0.0f}, {0.86f, 0.86f}, c.main, ImageShape::Ellipse);
            // Two tall narrow rings, mirrored about the middle, make the curved seams.
            for (const float x : {-0.27f, 0.27f}) {
                Image& seam = Shape(scene, box, side, {x, 0.0f}, {0.34f, 0.7f}, c.trim, ImageShape::Ring);
                seam.ringThickness = 0.14f;
            }
            break;
        }
    }
}

void NothingPicture(Scene& scene, GameObject& box, float side) {
    Image& ring =
        Shape(scene, box, side, {0.0f, 0.0f}, {0.62f, 0.62f}, {1.0f, 1.0f, 1.0f, 0.3f}, ImageShape::Ring);
    ring.ringThickness = 0.18f;
}

}  // namespace glumo::game::shopui
