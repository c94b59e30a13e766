/*
 * Builds the shop's main screen on the deck: a collection card along the top and four category
 * buttons in two rows below it. BuildShopMainScreen needs parts.deck to be set already, and it
 * stores the buttons, progress bars and count labels in the parts. Category makes the button
 * common to all four, and a small function per kind then adds its icon. Count labels start empty,
 * and the decorative shapes take no touches, so presses reach the button faces.
 */
#include <array>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/content/Palette.hpp"
#include "game/presentation/CircularProgressBar.hpp"
#include "game/presentation/ClassicProgressBar.hpp"
#include "game/scenes/kit/UiKit.hpp"
#include "game/scenes/shop/ShopObjectNames.hpp"
#include "game/scenes/shop/ShopSceneAreas.hpp"
#include "game/scenes/shop/ShopSceneParts.hpp"
#include "game/scenes/shop/ShopTexts.hpp"
#include "game/scenes/shop/ShopTuning.hpp"
#include "game/scenes/shop/ShopWidgets.hpp"

namespace glumo::game {

namespace {

namespace palette = content::palette;
using namespace shoptuning;
using ui::At;

constexpr glm::vec2 kCardSize{1040.0f, 200.0f};
// Two of these and a gap of 30 make up the card's width: 505 + 30 + 505 = 1040.
constexpr glm::vec2 kCategorySize{505.0f, 385.0f};
constexpr float kBadge = 160.0f;
constexpr float kRingThickness = 0.24f;
constexpr glm::vec2 kBarSize{360.0f, 30.0f};
constexpr float kBarNotch = 8.0f;
constexpr const char* kIcon = "icon";
constexpr const char* kCollectionTitle = "collectionTitle";
constexpr const char* kCollectionHint = "collectionHint";

// A ring segment of the collection badge, filled round from the bottom, clockwise.
Image& Arc(Scene& scene, GameObject& parent, const char* name, float size, float thickness,
           const glm::vec4& colour) {
    // All arcs share the same start and direction, so an angle counted clockwise from the bottom
    // means the same place on the track, the fill and the covers.
    Image& arc =
        ui::Panel(scene, parent, name, At(ui::kMiddle, {0.0f, 0.0f}, {size, size}), colour, ImageShape::Ring);
    arc.ringThickness = thickness;
    arc.fillMethod = FillMethod::Radial360;
    arc.fillOrigin = FillOrigin::Bottom;
    arc.fillClockwise = true;
    arc.raycastTarget = false;
    return arc;
}

// The badge: the whole catalogue's share owned, as the segmented arc, with the count inside it.
void BuildCollectionCard(Scene& scene, GameObject& deck, ShopSceneParts& parts) {
    Image& card =
        ui::Panel(scene, deck, shopnames::kCollectionCard, At(ui::kTop, {0.0f, 0.0f}, kCardSize), kCard);
    card.cornerRadius = 36.0f;
    card.raycastTarget = false;
    // The anchor is the card's left edge but the pivot is the badge's middle, so the badge spans
    // 40 to 200 across and has 20 free above and below. The bar and its covers both use this
    // place, which keeps them concentric.
    const ui::Place badge{.anchorMin = {0.0f, 0.5f},
                          .anchorMax = {0.0f, 0.5f},
                          .pivot = ui::kMiddle,
                          .position = {120.0f, 0.0f},
                          .size = {kBadge, kBadge}};
    GameObject& bar = ui::Widget(scene, card.gameObject(), shopnames::kCollectionBar, badge);
    Image& segment = Arc(scene, bar, shopnames::kCollectionSegment, kBadge, kRingThickness, kTrackOnCard);
    Arc(scene, segment.gameObject(), shopnames::kCollectionFill, kBadge, kRingThickness, palette::kBarFill);
    auto* arc = bar.AddComponent<CircularProgressBar>();
    // The covers below are worked out from these same four constants; a value changed here alone
    // would leave them beside the notches they should hide.
    arc->m_NumberOfSegments = kArcSegments;
    arc->m_StartAngle = kArcStart;
    arc->m_EndAngle = kArcEnd;
    arc->m_SizeOfNotch = kArcNotch;
    arc->m_MainColor = kTrackOnCard;
    arc->m_FillColor = palette::kBarFill;
    parts.collectionBar = arc;

    // The bar fills each segment from its start on, past its end once the progress is beyond it;
    // covers in the card's colour over the notches and the gap keep every fill inside its segment.
    const float n = static_cast<float>(kArcSegments);
    // What remains of the arc after its n - 1 notches, shared equally. With 5 segments, for
    // instance, from 30 to 330 degrees and notches of 10, each gets (300 - 40) / 5 = 52 degrees.
    const float segmentDegrees = (kArcEnd - kArcStart - kArcNotch * (n - 1.0f)) / n;
    GameObject& covers = ui::Widget(scene, card.gameObject(), shopnames::kCollectionCover, badge);
    // One cover for each of the n - 1 notches, and the last one for the open gap at the bottom
    // between the arc's end and its start.
    for (int i = 0; i <= kArcSegments - 1; ++i) {
        const bool gap = i == kArcSegments - 1;
        // A little larger and thicker than the ring beneath, so no thin edge of the fill shows
        // around a cover.
        Image& cover =
            Arc(scene, covers, shopnames::kCollectionCover, kBadge + 6.0f, kRingThickness + 0.1f, kCard);
        // The gap runs from the arc's end through the bottom to its start: in an arc from 30 to
        // 330 degrees that is 360 - 330 + 30 = 60, a sixth of the circle.
        cover.SetFillAmount(gap ? (360.0f - kArcEnd + kArcStart) / 360.0f : kArcNotch / 360.0f);
        // Notch i begins after i + 1 segments and i notches. With segments of 52, notches of 10
        // and a start of 30, the covers begin at 82, 144, 206 and 268, and the gap's at 330.
        const float from =
            gap ? kArcEnd : kArcStart + segmentDegrees + static_cast<float>(i) * (segmentDegrees + kArcNotch);
        // Negative because the angles here run clockwise while a positive turn about z runs the
        // other way.
        cover.transform().SetLocalEulerAngles({0.0f, 0.0f, -from});
    }
    // Made after the covers and under the same parent, so the count is drawn over them.
    parts.collectionText =
        &ui::Label(scene, covers, shopnames::kCollectionText, At(ui::kMiddle, {0.0f, 0.0f}, {120.0f, 60.0f}),
                   "", 36, palette::kTextLight);
    ui::Label(scene, card.gameObject(), kCollectionTitle, At({0.0f, 0.5f}, {250.0f, 30.0f}, {740.0f, 90.0f}),
              shoptexts::kCollection, 64, palette::kTextLight, TextAlignment::MiddleLeft);
    ui::Label(scene, card.gameObject(), kCollectionHint, At({0.0f, 0.5f}, {250.0f, -42.0f}, {740.0f, 60.0f}),
              shoptexts::kCollectionHint, 40, kTextDim, TextAlignment::MiddleLeft);
}

// A category button with its caption at the top and, for the item kinds, the kind's owned share as
// a segmented bar with the count above it.
Button& Category(Scene& scene, GameObject& deck, const char* name, glm::vec2 corner, const glm::vec4& colour,
                 const char* caption, ClassicProgressBar** bar, Text** count) {
    // The corner serves as the anchor and also picks the row: an upper button moves down by the
    // card's 200 and a gap of 30, a lower one sits on the deck's bottom edge.
    Image& face =
        ui::Panel(scene, deck, name,
                  At(corner, {0.0f, corner.y > 0.5f ? -kCardSize.y - 30.0f : 0.0f}, kCategorySize), colour);
    face.cornerRadius = 40.0f;
    GameObject& self = face.gameObject();
    Button& button = *self.AddComponent<Button>();
    ui::Label(scene, self, shopnames::kPanelTitle, At(ui::kTop, {0.0f, -30.0f}, {460.0f, 100.0f}), caption,
              70, palette::kTextLight);
    // Without a bar the button ends with its caption and `count` is left untouched. With a bar,
    // `count` must point somewhere too, as it is written without a check.
    if (bar == nullptr) return button;

    // The bar's row is wider than the bar by its notches: it stands to the left by two of them so
    // the row is centred.
    GameObject& track = ui::Widget(scene, self, shopnames::kCategoryBar,
                                   At(ui::kBottom, {-2.0f * kBarNotch, 60.0f}, kBarSize));
    // Track and fill have the same size and rounding, so a full fill covers its track exactly.
    // Their colours match those handed to the progress bar further down.
    Image& segment =
        ui::Panel(scene, track, shopnames::kCategorySegment, At(ui::kMiddle, {0.0f, 0.0f}, kBarSize), kTrack);
    segment.cornerRadius = 10.0f;
    segment.fillMethod = FillMethod::Horizontal;
    segment.raycastTarget = false;
    Image& fill = ui::Panel(scene, segment.gameObject(), shopnames::kCategoryFill,
                            At(ui::kMiddle, {0.0f, 0.0f}, kBarSize), palette::kTextLight);
    fill.cornerRadius = 10.0f;
    fill.fillMethod = FillMethod::Horizontal;
    fill.fillOrigin = FillOrigin::Left;
    fill.raycastTarget = false;
    *bar = track.AddComponent<ClassicProgressBar>();
    (*bar)->m_SizeOfNotch = kBarNotch;
    (*bar)->m_MainColor = kTrack;
    (*bar)->m_FillColor = palette::kTextLight;
    *count = &ui::Label(scene, self, shopnames::kCategoryCount,
                        At(ui::kBottom, {0.0f, 100.0f}, {400.0f, 70.0f}), "", 48, palette::kTextLight);
    return button;
}

// What each category button shows between its caption and its bar.
void ColourDots(Scene& scene, GameObject& button) {
    GameObject& icon = ui::Widget(scene, button, kIcon, At(ui::kMiddle, {0.0f, 10.0f}, {300.0f, 90.0f}));
    const std::array<glm::vec4, 4> dots{palette::kButtonRed, palette::kButtonGold, palette::kButtonGreen,
                                        kSkinsPlum};
    // The dots stand at -105, -35, 35 and 105, symmetric about the middle, with 8 between
    // neighbours. The start of -105 suits four dots; another number needs a new start to stay
    // centred.
    for (std::size_t i = 0; i < dots.size(); ++i) {
        ui::Panel(scene, icon, "dot",
                  At(ui::kMiddle, {-105.0f + 70.0f * static_cast<float>(i), 0.0f}, {62.0f, 62.0f}), dots[i],
                  ImageShape::Ellipse)
            .raycastTarget = false;
    }
}

void HatIcon(Scene& scene, GameObject& button) {
    GameObject& icon = ui::Widget(scene, button, kIcon, At(ui::kMiddle, {0.0f, 10.0f}, {240.0f, 110.0f}));
    ui::Panel(scene, icon, "brim", At(ui::kBottom, {0.0f, 10.0f}, {220.0f, 26.0f}), palette::kWideBarrierDark)
        .raycastTarget = false;
    // Starts at 30 while the brim reaches up to 36, so the two join into one shape of the same
    // colour.
    ui::Panel(scene, icon, "crown", At(ui::kBottom, {0.0f, 30.0f}, {120.0f, 80.0f}),
              palette::kWideBarrierDark)
        .raycastTarget = false;
    // Comes last so that it lies on the crown, just above its foot.
    ui::Panel(scene, icon, "band", At(ui::kBottom, {0.0f, 34.0f}, {120.0f, 18.0f}), palette::kButtonRed)
        .raycastTarget = false;
}

void SkinIcon(Scene& scene, GameObject& button) {
    GameObject& icon = ui::Widget(scene, button, kIcon, At(ui::kMiddle, {0.0f, 10.0f}, {120.0f, 120.0f}));
    ui::Panel(scene, icon, "skin", At(ui::kMiddle, {0.0f, 0.0f}, {110.0f, 100.0f}), palette::kCarrot,
              ImageShape::Ellipse)
        .raycastTarget = false;
    // Sticks out 8 above the icon's box and reaches down over the top of the fruit, so the two
    // look attached.
    ui::Panel(scene, icon, "stalk", At(ui::kTop, {0.0f, 8.0f}, {18.0f, 30.0f}), palette::kLeaf)
        .raycastTarget = false;
}

// Fills the place that the bar and count take on the other buttons, with a fixed text. Its label
// shares the count labels' object name, so that name alone does not tell a count from this offer.
void GemOffer(Scene& scene, GameObject& button) {
    shopui::GemIcon(scene, button, kIcon, ui::kMiddle, {0.0f, 10.0f}, 80.0f);
    ui::Label(scene, button, shopnames::kCategoryCount, At(ui::kBottom, {0.0f, 60.0f}, {440.0f, 90.0f}),
              shoptexts::kFreeGems, 52, palette::kTextLight);
}

}  // namespace

void BuildShopMainScreen(Scene& scene, ShopSceneParts& parts) {
    GameObject& deck = parts.deck->gameObject();
    BuildCollectionCard(scene, deck, parts);
    // Slot 0 of the bars and counts belongs to the colours, 1 to the hats and 2 to the skins;
    // whatever reads the two arrays must keep to this order.
    parts.colorbtn = &Category(scene, deck, shopnames::kColorbtn, ui::kTopLeft, palette::kButtonBlue,
                               shoptexts::kColours, &parts.categoryBars[0], &parts.categoryCounts[0]);
    ColourDots(scene, parts.colorbtn->gameObject());
    parts.hatbtn = &Category(scene, deck, shopnames::kHatbtn, ui::kTopRight, palette::kButtonGreen,
                             shoptexts::kHats, &parts.categoryBars[1], &parts.categoryCounts[1]);
    HatIcon(scene, parts.hatbtn->gameObject());
    parts.skinsbtn = &Category(scene, deck, shopnames::kSkinsbtn, ui::kBottomLeft, kSkinsPlum,
                               shoptexts::kSkins, &parts.categoryBars[2], &parts.categoryCounts[2]);
    SkinIcon(scene, parts.skinsbtn->gameObject());
    // The lower right corner. Gems are not a collection to complete, so this button passes no bar
    // or count and gets no slot in the arrays.
    parts.gembtn = &Category(scene, deck, shopnames::kGembtn, glm::vec2(1.0f, 0.0f), palette::kButtonGold,
                             shoptexts::kGems, nullptr, nullptr);
    GemOffer(scene, parts.gembtn->gameObject());
}

}  // namespace glumo::game
