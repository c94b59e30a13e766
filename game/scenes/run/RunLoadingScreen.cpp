#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "game/content/Palette.hpp"
#include "game/scenes/kit/UiKit.hpp"
#include "game/scenes/run/RunObjectNames.hpp"
#include "game/scenes/run/RunSceneAreas.hpp"
#include "game/scenes/run/RunSceneParts.hpp"

namespace glumo::game {

namespace {

namespace palette = content::palette;
using ui::At;
using ui::kMiddle;

}  // namespace

void BuildLoadingScreen(Scene& scene, GameObject& canvas, RunSceneParts& parts) {
    // It covers everything and takes every touch while the next scene is on its way. The bar
    // starts empty; leaving the run fills it.
    Image& screen = ui::Panel(scene, canvas, names::kLoadobject, ui::Fill(), palette::kLoadingBackground,
                              ImageShape::Rectangle);
    screen.gameObject().SetActive(false);
    parts.loadobject = &screen.gameObject();
    ui::Label(scene, screen.gameObject(), names::kLoadingText, At(kMiddle, {0.0f, 120.0f}, {800.0f, 140.0f}),
              "loading", 80, palette::kTextLight);
    const auto bar = At(kMiddle, {0.0f, -40.0f}, {760.0f, 60.0f});
    ui::Panel(scene, screen.gameObject(), names::kLoadTrack, bar, palette::kBarTrack);
    Image& fill = ui::Panel(scene, screen.gameObject(), names::kLoad, bar, palette::kBarFill);
    fill.fillMethod = FillMethod::Horizontal;
    fill.fillOrigin = FillOrigin::Left;
    fill.SetFillAmount(0.0f);
    parts.load = &fill;
}

}  // namespace glumo::game
