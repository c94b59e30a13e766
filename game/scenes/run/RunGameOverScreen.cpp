#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/content/Palette.hpp"
#include "game/presentation/GameOverWallet.hpp"
#include "game/run/RunScoreText.hpp"
#include "game/scenes/kit/UiKit.hpp"
#include "game/scenes/run/RunObjectNames.hpp"
#include "game/scenes/run/RunSceneAreas.hpp"
#include "game/scenes/run/RunSceneParts.hpp"

namespace glumo::game {

namespace {

namespace palette = content::palette;
using ui::At;
using ui::kBottom, ui::kMiddle, ui::kTop, ui::kTopRight;
constexpr glm::vec2 kOffer{700.0f, 190.0f};
constexpr glm::vec2 kAction{360.0f, 160.0f};
// The panel is 920 wide: the title's 600 in the middle leave 160 on each side, where the X fits.
constexpr glm::vec2 kTitle{600.0f, 140.0f};
constexpr glm::vec2 kClose{112.0f, 112.0f};

// The gem offer's first text: the first price, in the form later prices take.
constexpr const char* kFirstPriceText = "100 gem \ncontinue";

}  // namespace

void BuildGameOverScreen(Scene& scene, GameObject& canvas, RunSceneParts& parts) {
    Image& screen =
        ui::Panel(scene, canvas, names::kBittiscreen, ui::Fill(), palette::kDim, ImageShape::Rectangle);
    screen.gameObject().SetActive(false);
    parts.bittiscreen = &screen.gameObject();

    // The panel that shakes at a death; everything on the screen rides on it.
    GameObject& panel = ui::Panel(scene, screen.gameObject(), names::kDeadscreen,
                                  At(kMiddle, {0.0f, 60.0f}, {920.0f, 1300.0f}), palette::kPanel)
                            .gameObject();
    parts.deadscreen = &panel;
    // The title keeps to the middle of the panel, clear of the close X in its corner.
    ui::Label(scene, panel, names::kGameOverTitle, At(kTop, {0.0f, -50.0f}, kTitle), "game over", 92,
              palette::kTextLight);
    // This run's score, and the best beneath it.
    Text& runScore = ui::Label(scene, panel, names::kRunScore, At(kTop, {0.0f, -175.0f}, {820.0f, 100.0f}),
                               "", 72, palette::kTextLight);
    parts.runScore = runScore.gameObject().AddComponent<RunScoreText>();
    parts.runScore->text = &runScore;
    parts.highsc = &ui::Label(scene, panel, names::kHighsc, At(kTop, {0.0f, -265.0f}, {820.0f, 80.0f}), "",
                              56, palette::kTextGem);

    // The two continue offers appear at the first death.
    parts.advertOffer = &ui::MakeButton(scene, panel, names::kRespawnad, At(kTop, {0.0f, -400.0f}, kOffer),
                                        palette::kButtonGold, "watch ad\ncontinue", 56);
    parts.advertOffer->gameObject().SetActive(false);
    parts.gemOffer = &ui::MakeButton(scene, panel, names::kResapwncoin, At(kTop, {0.0f, -630.0f}, kOffer),
                                     palette::kButtonBlue, kFirstPriceText, 56, names::kRespawncointxt);
    parts.gemOffer->gameObject().SetActive(false);
    parts.respawncointxt = parts.gemOffer->gameObject().FindChild(names::kRespawncointxt);
    // The wallet under the gem continue, so the price can be weighed against it.
    Text& wallet = ui::Label(scene, panel, names::kWallet, At(kTop, {0.0f, -835.0f}, {700.0f, 70.0f}), "", 48,
                             palette::kTextGem);
    // "new best!" in the corner the close X leaves free, popping in about its middle.
    const ui::Place badgePlace{.anchorMin = ui::kTopLeft,
                               .anchorMax = ui::kTopLeft,
                               .pivot = kMiddle,
                               .position = {115.0f, -52.0f},
                               .size = {196.0f, 64.0f}};
    Image& badge = ui::Panel(scene, panel, names::kNewBestBadge, badgePlace, palette::kButtonGold);
    badge.raycastTarget = false;
    badge.transform().SetLocalEulerAngles({0.0f, 0.0f, 8.0f});
    ui::Label(scene, badge.gameObject(), names::kNewBestText, ui::Fill(), GameOverWallet::kNewBest, 34,
              palette::kTextLight)
        .raycastTarget = false;
    badge.gameObject().SetActive(false);
    // On the canvas, which is always up, so it knows the best the run started with.
    parts.wallet = canvas.AddComponent<GameOverWallet>();
    parts.wallet->wallet = &wallet;
    parts.wallet->badge = &badge.gameObject();

    parts.retryButton = &ui::MakeButton(scene, panel, names::kTekrar, At(kBottom, {-200.0f, 110.0f}, kAction),
                                        palette::kButtonGreen, "retry", 64);
    // A key on this screen retries, as a player of the genre expects, never watches an advert.
    parts.retryButton->focusStart = true;
    parts.menuButton =
        &ui::MakeButton(scene, panel, names::kBacktomenuobejct, At(kBottom, {200.0f, 110.0f}, kAction),
                        palette::kButtonGrey, "menu", 64);
    parts.closeButton =
        &ui::MakeButton(scene, panel, names::kXbtnobject, At(kTopRight, {-24.0f, -24.0f}, kClose),
                        palette::kButtonRed, "X", 60);
    // Going back turns the continues down, as the X does; the focus never visits this corner.
    parts.closeButton->back = true;
    parts.closeButton->focusable = false;
}

void BuildNoGemsPanel(Scene& scene, GameObject& canvas, RunSceneParts& parts) {
    Image& panel = ui::Panel(scene, canvas, names::kNobinbessyuzERROR,
                             At(kMiddle, {0.0f, 0.0f}, {820.0f, 480.0f}), palette::kButtonRed);
    panel.gameObject().SetActive(false);
    parts.noGemsPanel = &panel.gameObject();
    ui::Label(scene, panel.gameObject(), names::kNoGemsText, At(kTop, {0.0f, -50.0f}, {760.0f, 200.0f}),
              "not enough gems", 72, palette::kTextLight);
    parts.noGemsClose =
        &ui::MakeButton(scene, panel.gameObject(), names::kNoGemsClose,
                        At(kBottom, {0.0f, 60.0f}, {320.0f, 140.0f}), palette::kPanel, "ok", 64);
    parts.noGemsClose->back = true;
}

}  // namespace glumo::game
