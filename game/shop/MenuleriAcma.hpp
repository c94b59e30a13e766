#pragma once

#include <string>
#include <tuple>

#include "engine/core/Component.hpp"
#include "engine/core/FieldTable.hpp"

namespace glumo {
class AudioSource;
class GameObject;
}  // namespace glumo

namespace glumo::game {

// Switches the shop between its main screen (four category buttons and the back button) and its
// four panels, at once, with a click when the sound is on. An open handler hides the main screen
// and shows its panel; a close handler does the reverse. Buy panels are left as they are.
class MenuleriAcma : public Component {
public:
    GameObject* skinsbtn = nullptr;     // the skins category button
    std::string kontrol;                // the sound switch as last read
    AudioSource* tiklamaSFX = nullptr;  // the click
    GameObject* colorbtn = nullptr;     // the colours category button
    GameObject* hatbtn = nullptr;       // the hats category button
    GameObject* colorPanel = nullptr;   // the colour panel
    GameObject* gembtn = nullptr;       // the gems category button
    GameObject* gempanel = nullptr;     // the gem panel
    GameObject* hatpanel = nullptr;     // the hat panel
    GameObject* bactomenu = nullptr;    // the back button
    GameObject* skinspanel = nullptr;   // the skins panel

    void colormenuac();
    void colormenukapa();
    void gembuyac();
    void gembuykapa();
    void Hatmenuac();
    void Hatmenukapa();
    void skinsmenuacma();
    void skinsmenuKAPAMA();

private:
    // Click first, then the main screen away and the panel up.
    void Open(GameObject* panel);
    // The main screen back and the panel away, then the click. The skins panel brings the back
    // and skins buttons back before it goes.
    void Close(GameObject* panel, bool mainScreenFirst);
    void Click();
};

// MenuleriAcma's fields, declared once: the state dump, the wiring checks and the scene tests read them.
constexpr auto Fields(FieldsOf<MenuleriAcma>) {
    using namespace fields;
    return std::make_tuple(
        Reference("skinsbtn", &MenuleriAcma::skinsbtn), Value("kontrol", &MenuleriAcma::kontrol),
        Reference("tiklamaSFX", &MenuleriAcma::tiklamaSFX), Reference("colorbtn", &MenuleriAcma::colorbtn),
        Reference("hatbtn", &MenuleriAcma::hatbtn), Reference("colorPanel", &MenuleriAcma::colorPanel),
        Reference("gembtn", &MenuleriAcma::gembtn), Reference("gempanel", &MenuleriAcma::gempanel),
        Reference("hatpanel", &MenuleriAcma::hatpanel), Reference("bactomenu", &MenuleriAcma::bactomenu),
        Reference("skinspanel", &MenuleriAcma::skinspanel));
}

}  // namespace glumo::game
