/*
 * Opens the quit prompt, closes it on a no and ends the application on a yes; each press reads the
 * sound switch afresh, so its click follows the latest setting.
 */
#include "game/menus/QuitPrompt.hpp"

#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/common/PlayIfOn.hpp"
#include "game/common/SaveKeys.hpp"

namespace glumo::game {

void QuitPrompt::Ask() {
    PlayIfOn(click, store().Get(keys::kMusic));
    if (prompt != nullptr) prompt->SetActive(true);
}

void QuitPrompt::Yes() {
    PlayIfOn(click, store().Get(keys::kMusic));
    application().Quit();
}

void QuitPrompt::No() {
    PlayIfOn(click, store().Get(keys::kMusic));
    if (prompt != nullptr) prompt->SetActive(false);
}

}  // namespace glumo::game
