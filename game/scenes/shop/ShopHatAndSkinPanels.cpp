/*
 * Builds the hat panel and the skin panel, which follow one pattern: a column of rows with a
 * "nothing" entry first and then one row for each catalogue item, with picture, name and price.
 * Rows, selection frame and price tags all take their places from the catalogue's frame positions,
 * so a frame moved to such a position lands on its row. The buttons, tags and frames are stored in
 * the parts by catalogue index for the code that handles taps and ownership.
 */
#include <array>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/common/SaveKeys.hpp"
#include "game/content/Palette.hpp"
#include "game/scenes/kit/UiKit.hpp"
#include "game/scenes/kit/Wardrobe.hpp"
#include "game/scenes/shop/ShopItemPictures.hpp"
#include "game/scenes/shop/ShopItemRows.hpp"
#include "game/scenes/shop/ShopObjectNames.hpp"
#include "game/scenes/shop/ShopSceneAreas.hpp"
#include "game/scenes/shop/ShopSceneParts.hpp"
#include "game/scenes/shop/ShopTexts.hpp"
#include "game/scenes/shop/ShopTuning.hpp"
#include "game/scenes/shop/ShopWidgets.hpp"
#include "game/shop/ShopFrames.hpp"

namespace glumo::game {

namespace {

namespace palette = content::palette;
using namespace shoptuning;

constexpr float kUnderTitle = -80.0f;
constexpr int kHatFont = 20;
constexpr int kSkinFont = 22;
// Read by the same index as the hat buttons, so the order counts, and an eighth hat would need an
// eighth name here.
constexpr std::array<const char*, 7> kHatTags{"h1dolar", "h2dolar", "h3dolar", "h4dolar",
                                              "h5dolar", "h6dolar", "h7dolar"};
constexpr std::array<const char*, 3> kSkinTags{"d1", "d2", "d3"};

// The middle of a column of rows from `top` to `bottom` (frame positions), placed under the title.
glm::vec2 ColumnOrigin(float x, float top, float bottom, float scale) {
    // The offset cancels the column's scaled middle, so that point ends up at (0, -80) whatever
    // the scale. With x 2, top 20, bottom -10 and scale 10 the middle is 5 and the origin (-20,
    // -130); the point (2, 5) then lands at (-20 + 20, -130 + 50) = (0, -80).
    const float middle = (top + bottom) * 0.5f;
    return glm::vec2(0.0f, kUnderTitle) - glm::vec2(x, middle) * scale;
}

}  // namespace

void BuildHatPanel(Scene& scene, ShopSceneParts& parts) {
    parts.hatpanel =
        &shopui::DeckPanel(scene, parts.deck->gameObject(), shopnames::kHatpanel, shoptexts::kHats,
                           palette::kButtonGreen, shopnames::kHatmenukapa, parts.hatClose);
    // The column reaches from the "no hat" entry to the last hat, so one more hat at the end of
    // the catalogue recentres it without a change here.
    const float top = catalogue::kNoHatFrame.y;
    const float bottom = catalogue::kHatFrameYs.back();
    GameObject& column = shopui::CatalogueArea(
        scene, *parts.hatpanel, shopnames::kHatColumn,
        ColumnOrigin(catalogue::kHatFrameX, top, bottom, kHatColumnScale), kHatColumnScale);

    // The frame starts on the "no hat" entry.
    parts.hatkenarlik =
        &shopui::RowFrame(scene, column, shopnames::kHatkenarlik, catalogue::kNoHatFrame, kHatRow);
    parts.noHatButton = &shopui::ItemRow(scene, column, shopnames::kNoneHattiklandi, catalogue::kNoHatFrame,
                                         kHatRow, shoptexts::kNoHat, kHatFont);
    // RowPicture gives the row's picture box and the side length to draw for, so the picture fits
    // the row without sizes being repeated here.
    const auto none = shopui::RowPicture(*parts.noHatButton);
    shopui::NothingPicture(scene, *none.box, none.side);
    // One index picks the button's name, its position, the label, the hat style and the tag, so
    // all these lists must keep the same order and length.
    for (std::size_t i = 0; i < catalogue::kHatButtons.size(); ++i) {
        const glm::vec2 at = catalogue::HatFrame(i);
        // Appended, not assigned by index, so the list must be empty when the panel is built, or
        // its positions no longer match the catalogue.
        parts.hatButtons.push_back(&shopui::ItemRow(scene, column, catalogue::kHatButtons[i], at, kHatRow,
                                                    shoptexts::kHatNames[i], kHatFont));
        // The hat as the ball would wear it.
        const auto picture = shopui::RowPicture(*parts.hatButtons.back());
        shopui::HatPicture(scene, *picture.box, picture.side, kit::HatStyleAt(i));
        // The "no hat" row gets no tag, so tag 0 belongs to the first hat. Its font is 4 below the
        // row's: 16 beside 20.
        parts.hatTags[i] =
            &shopui::RowPriceTag(scene, column, kHatTags[i], at, kHatRow, kHatPrice, kHatFont - 4);
    }
}

// The same steps as for the hats, with the skins' own scale, row size and fonts; a change to the
// pattern usually belongs in both.
void BuildSkinPanel(Scene& scene, ShopSceneParts& parts) {
    parts.skinspanel =
        &shopui::DeckPanel(scene, parts.deck->gameObject(), shopnames::kSkinspanel, shoptexts::kSkins,
                           kSkinsPlum, shopnames::kSkinsmenuKAPAMA, parts.skinsClose);
    // This one position places the top of the column, the frame and the "no skin" row, which keeps
    // the three together.
    const glm::vec2 none = catalogue::NoSkinFrame();
    GameObject& column = shopui::CatalogueArea(
        scene, *parts.skinspanel, shopnames::kSkinColumn,
        ColumnOrigin(catalogue::kSkinFrameX, none.y, catalogue::kSkinFrameYs.back(), kSkinColumnScale),
        kSkinColumnScale);

    parts.skinKENARlik = &shopui::RowFrame(scene, column, shopnames::kSkinKENARlik, none, kSkinRow);
    parts.noSkinButton =
        &shopui::ItemRow(scene, column, shopnames::kNoneSkin, none, kSkinRow, shoptexts::kNoSkin, kSkinFont);
    const auto nothing = shopui::RowPicture(*parts.noSkinButton);
    shopui::NothingPicture(scene, *nothing.box, nothing.side);
    // Names, styles and tags are read by the skin's index as with the hats; the tag names stop at
    // three.
    for (std::size_t i = 0; i < catalogue::kSkinButtons.size(); ++i) {
        const glm::vec2 at = catalogue::SkinFrame(i);
        parts.skinButtons.push_back(&shopui::ItemRow(scene, column, catalogue::kSkinButtons[i], at, kSkinRow,
                                                     shoptexts::kSkinNames[i], kSkinFont));
        const auto picture = shopui::RowPicture(*parts.skinButtons.back());
        shopui::SkinPicture(scene, *picture.box, picture.side, kit::SkinStyleAt(i));
        // Every skin costs the same, so the tag takes the one price that the buy panel for skins
        // shows too.
        parts.skinTags[i] =
            &shopui::RowPriceTag(scene, column, kSkinTags[i], at, kSkinRow, kSkinPrice, kSkinFont - 4);
    }
}

}  // namespace glumo::game
