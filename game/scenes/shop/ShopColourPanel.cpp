#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/common/SaveKeys.hpp"
#include "game/content/Palette.hpp"
#include "game/scenes/kit/UiKit.hpp"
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
using ui::At;

constexpr const char* kSwatchFace = "swatch";
constexpr glm::vec4 kSwatchRim{1.0f, 1.0f, 1.0f, 0.35f};
constexpr float kRim = 3.0f;  // catalogue units of light rim around each swatch, so black shows
// Where the grid's middle falls in the catalogue's units, and where it stands under the title.
constexpr glm::vec2 kGridMiddle{4.0f, 12.4f};
constexpr float kUnderTitle = -92.0f;

// The price tags hold the names of RenkSatinal's fields, in catalogue order from "mavi2" on.
constexpr std::array<const char*, 26> kTagNames{nullptr, "m1st",  "m2st",  "m3st",   "k1st",  "k2st", "k3st",
                                                "k4st",  "t1st",  "t2st",  "t3st",   "t4st",  "y1st", "y2st",
                                                "y3st",  "y4st",  "s1st",  "s2st",   "s3st",  "s4st", "mo1st",
                                                "mo2st", "mo3st", "mo4st", "beyazS", "siyahS"};

}  // namespace

void BuildColourPanel(Scene& scene, ShopSceneParts& parts) {
    parts.colorPanel =
        &shopui::DeckPanel(scene, parts.deck->gameObject(), shopnames::kColorPanel, shoptexts::kColours,
                           palette::kButtonBlue, shopnames::kColormenukapa, parts.colorClose);
    GameObject& grid = shopui::CatalogueArea(scene, *parts.colorPanel, shopnames::kColourGrid,
                                             glm::vec2(0.0f, kUnderTitle) - kGridMiddle * kColourGridScale,
                                             kColourGridScale);

    // Each button stands on its colour's frame position, so the frame lands on it exactly.
    const auto colours = Colours();
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const glm::vec2 at = catalogue::kColourFrames[i];
        Image& rim = ui::Panel(scene, grid, colours[i].name, At(ui::kMiddle, at, {kSwatch, kSwatch}),
                               kSwatchRim, ImageShape::Ellipse);
        ui::Panel(scene, rim.gameObject(), kSwatchFace,
                  At(ui::kMiddle, {0.0f, 0.0f}, glm::vec2(kSwatch - kRim)), colours[i].tint,
                  ImageShape::Ellipse)
            .raycastTarget = false;
        parts.colourButtons.push_back(rim.gameObject().AddComponent<Button>());
    }
    Image& frame = ui::Panel(scene, grid, shopnames::kKenarlik,
                             At(ui::kMiddle, catalogue::kColourFrames[0], {kColourFrame, kColourFrame}),
                             kFrame, ImageShape::Ring);
    frame.ringThickness = 0.16f;
    frame.raycastTarget = false;
    parts.kenarlik = frame.gameObject().GetComponent<RectTransform>();

    // The tags hang just under their swatch, covering none.
    for (std::size_t i = 1; i < colours.size(); ++i) {
        const glm::vec2 at = catalogue::kColourFrames[i] -
                             glm::vec2(0.0f, kSwatch * 0.5f + kColourTagGap + kColourTag.y * 0.5f);
        parts.colourTags[i] =
            &shopui::PriceTag(scene, grid, kTagNames[i], At(ui::kMiddle, at, kColourTag), kColourPrice, 7);
    }
}

}  // namespace glumo::game
