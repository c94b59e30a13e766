#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "game/scenes/kit/Wardrobe.hpp"

namespace glumo {
class Camera;
class MeshRenderer;
class RectTransform;
}  // namespace glumo

namespace glumo::game {

// A display ball that turns slowly on the spot, dressed by name in a colour, a hat and a skin,
// wearing them as a run does: a skin covers the ball and takes the hat in its own fitting.
// Menus and the shop show the player's look with it, and the shop lets a player try items on.
class BallPreview : public Component {
public:
    static constexpr float kDefaultDegreesPerSecond = 30.0f;

    float degreesPerSecond = kDefaultDegreesPerSecond;  // the turn about the vertical axis, scaled time
    MeshRenderer* ball = nullptr;                       // the ball itself, tinted; hidden under a skin
    std::vector<GameObject*> hats;                      // the plain hats, in the shop's order
    std::vector<kit::DressedSkin> skins;                // the skins with their fitted hats, shop order
    // Optional, both or neither: the ball then stands in front of `view`, `depth` away, over the
    // middle of the widget `spot`, its diameter `spotShare` of the spot's smaller side, so it sits
    // in the place a screen's layout leaves for it whatever the window's shape. The ball must be
    // at the root.
    RectTransform* spot = nullptr;
    Camera* view = nullptr;
    float depth = 8.0f;
    float spotShare = 0.5f;
    float spotLift = 0.0f;  // the ball's centre stands this share of the spot's side above its middle

    // Builds the ball of that radius named `name` under parent (or at the root) at a local position,
    // in the first colour, without hat or skin, with its own material.
    static BallPreview& Build(Scene& scene, std::string name, GameObject* parent,
                              const glm::vec3& localPosition, float radius);

    // Turns the ball.
    void Update() override;
    // Stands the ball over its spot, after everything else has moved this frame.
    void LateUpdate() override;

    // Tints the ball in a colour of the shop by its name; any other name leaves the tint as it is.
    void ShowColour(std::string_view colour);
    // Puts on a shop hat by name; any other name ("none", "") takes the hat off.
    void ShowHat(std::string_view hat);
    // Puts on a shop skin by name; any other name ("") takes the skin off.
    void ShowSkin(std::string_view skin);
    // Dresses the ball as saved: "renk", "HAT" and "skin".
    void ShowSaved();

    // What is worn now: the colour last shown, the hat and skin names ("" for none).
    [[nodiscard]] const std::string& colour() const { return colour_; }
    [[nodiscard]] const std::string& hat() const { return hat_; }
    [[nodiscard]] const std::string& skin() const { return skin_; }

private:
    void Dress();

    float radius_ = 1.0f;
    std::string colour_;
    std::string hat_;
    std::string skin_;
};

}  // namespace glumo::game
