/*
 * Eight button handlers each hand one panel field to a shared helper, so the list of main screen
 * objects to switch is kept in one place for each direction. Open() hides no other panel, so
 * moving from one panel to the next relies on the first being closed.
 */
#include "game/shop/MenuleriAcma.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/common/PlayIfOn.hpp"
#include "game/common/SaveKeys.hpp"
#include "game/common/SetActive.hpp"

namespace glumo::game {

void MenuleriAcma::colormenuac() {
    Open(colorPanel);
}
void MenuleriAcma::colormenukapa() {
    Close(colorPanel, false);
}
void MenuleriAcma::gembuyac() {
    Open(gempanel);
}
void MenuleriAcma::gembuykapa() {
    Close(gempanel, false);
}
void MenuleriAcma::Hatmenuac() {
    Open(hatpanel);
}
void MenuleriAcma::Hatmenukapa() {
    Close(hatpanel, false);
}
void MenuleriAcma::skinsmenuacma() {
    Open(skinspanel);
}
void MenuleriAcma::skinsmenuKAPAMA() {
    Close(skinspanel, true);
}

void MenuleriAcma::Open(GameObject* panel) {
    Click();
    SetActive(colorbtn, false);
    SetActive(hatbtn, false);
    SetActive(gembtn, false);
    SetActive(panel, true);
    SetActive(bactomenu, false);
    SetActive(skinsbtn, false);
}

// The flag changes only when the panel goes, before or after the back and skins buttons return;
// the final state is the same either way.
void MenuleriAcma::Close(GameObject* panel, bool mainScreenFirst) {
    SetActive(colorbtn, true);
    SetActive(hatbtn, true);
    SetActive(gembtn, true);
    if (!mainScreenFirst) SetActive(panel, false);
    SetActive(bactomenu, true);
    SetActive(skinsbtn, true);
    if (mainScreenFirst) SetActive(panel, false);
    Click();
}

void MenuleriAcma::Click() {
    // Read afresh for each click, so a changed sound setting counts from the next click.
    kontrol = store().Get(keys::kMusic);
    PlayIfOn(tiklamaSFX, kontrol);
}

}  // namespace glumo::game
