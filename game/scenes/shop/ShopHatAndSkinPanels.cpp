#include <array>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/common/SaveKeys.hpp"
#include "game/content/Palette.hpp"
#include "game/scenes/kit/UiKit.hpp"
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
constexpr glm::vec4 kNothing{1.0f, 1.0f, 1.0f, 0.2f};
// A dot of each item's main colour beside its name.
constexpr std::array<glm::vec4, 7> kHatLooks{{{1.0f, 0.88f, 0.3f, 1.0f},
                                              {0.95f, 0.45f, 0.65f, 1.0f},
                                              {0.35f, 0.25f, 0.75f, 1.0f},
                                              {0.86f, 0.16f, 0.16f, 1.0f},
                                              {0.93f, 0.80f, 0.45f, 1.0f},
                                              {0.55f, 0.35f, 0.18f, 1.0f},
                                              {0.93f, 0.80f, 0.45f, 1.0f}}};
constexpr std::array<glm::vec4, 3> kSkinLooks{
    {{0.95f, 0.50f, 0.08f, 1.0f}, {1.0f, 0.62f, 0.10f, 1.0f}, {0.96f, 0.96f, 0.94f, 1.0f}}};
constexpr std::array<const char*, 7> kHatTags{"h1dolar", "h2dolar", "h3dolar", "h4dolar",
                                              "h5dolar", "h6dolar", "h7dolar"};
constexpr std::array<const char*, 3> kSkinTags{"d1", "d2", "d3"};

// The middle of a column of rows from `top` to `bottom` (frame positions), placed under the title.
glm::vec2 ColumnOrigin(float x, float top, float bottom, float scale) {
    const float middle = (top + bottom) * 0.5f;
    return glm::vec2(0.0f, kUnderTitle) - glm::vec2(x, middle) * scale;
}

}  // namespace

void BuildHatPanel(Scene& scene, ShopSceneParts& parts) {
    parts.hatpanel =
        &shopui::DeckPanel(scene, parts.deck->gameObject(), shopnames::kHatpanel, shoptexts::kHats,
                           palette::kButtonGreen, shopnames::kHatmenukapa, parts.hatClose);
    const float top = catalogue::kNoHatFrame.y;
    const float bottom = catalogue::kHatFrameYs.back();
    GameObject& column = shopui::CatalogueArea(
        scene, *parts.hatpanel, shopnames::kHatColumn,
        ColumnOrigin(catalogue::kHatFrameX, top, bottom, kHatColumnScale), kHatColumnScale);

    parts.hatkenarlik =
        &shopui::RowFrame(scene, column, shopnames::kHatkenarlik, catalogue::kNoHatFrame, kHatRow);
    parts.noHatButton = &shopui::ItemRow(scene, column, shopnames::kNoneHattiklandi, catalogue::kNoHatFrame,
                                         kHatRow, shoptexts::kNoHat, kNothing, kHatFont);
    for (std::size_t i = 0; i < catalogue::kHatButtons.size(); ++i) {
        const glm::vec2 at = catalogue::HatFrame(i);
        parts.hatButtons.push_back(&shopui::ItemRow(scene, column, catalogue::kHatButtons[i], at, kHatRow,
                                                    shoptexts::kHatNames[i], kHatLooks[i], kHatFont));
        parts.hatTags[i] =
            &shopui::RowPriceTag(scene, column, kHatTags[i], at, kHatRow, kHatPrice, kHatFont - 4);
    }
}

void BuildSkinPanel(Scene& scene, ShopSceneParts& parts) {
    parts.skinspanel =
        &shopui::DeckPanel(scene, parts.deck->gameObject(), shopnames::kSkinspanel, shoptexts::kSkins,
                           kSkinsPlum, shopnames::kSkinsmenuKAPAMA, parts.skinsClose);
    const glm::vec2 none = catalogue::NoSkinFrame();
    GameObject& column = shopui::CatalogueArea(
        scene, *parts.skinspanel, shopnames::kSkinColumn,
        ColumnOrigin(catalogue::kSkinFrameX, none.y, catalogue::kSkinFrameYs.back(), kSkinColumnScale),
        kSkinColumnScale);

    parts.skinKENARlik = &shopui::RowFrame(scene, column, shopnames::kSkinKENARlik, none, kSkinRow);
    parts.noSkinButton = &shopui::ItemRow(scene, column, shopnames::kNoneSkin, none, kSkinRow,
                                          shoptexts::kNoSkin, kNothing, kSkinFont);
    for (std::size_t i = 0; i < catalogue::kSkinButtons.size(); ++i) {
        const glm::vec2 at = catalogue::SkinFrame(i);
        parts.skinButtons.push_back(&shopui::ItemRow(scene, column, catalogue::kSkinButtons[i], at, kSkinRow,
                                                     shoptexts::kSkinNames[i], kSkinLooks[i], kSkinFont));
        parts.skinTags[i] =
            &shopui::RowPriceTag(scene, column, kSkinTags[i], at, kSkinRow, kSkinPrice, kSkinFont - 4);
    }
}

}  // namespace glumo::game
