/*
 * Lays out the pause panel under the run's canvas: a full-screen dimmed panel with a title and
 * three buttons stacked below it. Building sets only looks, places and the Escape key; the
 * pointers left in RunSceneParts let later steps attach what the buttons do.
 */
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "game/content/Palette.hpp"
#include "game/scenes/kit/UiKit.hpp"
#include "game/scenes/run/RunObjectNames.hpp"
#include "game/scenes/run/RunSceneAreas.hpp"
#include "game/scenes/run/RunSceneParts.hpp"

namespace glumo::game {

void BuildPauseScreen(Scene& scene, GameObject& canvas, RunSceneParts& parts) {
    namespace palette = content::palette;
    // The buttons sit at y 40, -180 and -400, which is 220 apart, so a height of 170 leaves a gap
    // of 50 between neighbours; a taller button needs wider steps.
    constexpr glm::vec2 kButton{560.0f, 170.0f};

    // The dimmed panel takes every touch, so nothing behind it is pressed while paused.
    Image& panel =
        ui::Panel(scene, canvas, names::kPausedpanel, ui::Fill(), palette::kDim, ImageShape::Rectangle);
    panel.gameObject().SetActive(false);
    parts.pausedpanel = &panel.gameObject();
    ui::Label(scene, panel.gameObject(), names::kPausedTitle,
              ui::At(ui::kMiddle, {0.0f, 300.0f}, {800.0f, 160.0f}), "paused", 110, palette::kTextLight);
    parts.resumeButton =
        &ui::MakeButton(scene, panel.gameObject(), names::kDevam, ui::At(ui::kMiddle, {0.0f, 40.0f}, kButton),
                        palette::kButtonGreen, "resume", 72);
    parts.resumeButton->back = true;  // Escape resumes, as it paused
    parts.pauseMenuButton =
        &ui::MakeButton(scene, panel.gameObject(), names::kBacktoooomenu,
                        ui::At(ui::kMiddle, {0.0f, -180.0f}, kButton), palette::kButtonGrey, "menu", 72);
    // BuildRunSceneParts dereferences this pointer for the settings panel, so it must be set
    // before that call.
    parts.pauseSettings =
        &ui::MakeButton(scene, panel.gameObject(), names::kPauseSettings,
                        ui::At(ui::kMiddle, {0.0f, -400.0f}, kButton), palette::kButtonBlue, "settings", 72);
}

}  // namespace glumo::game
