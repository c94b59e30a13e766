#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace glumo {
class Button;
class GameObject;
class Scene;
}  // namespace glumo

namespace glumo::game::ui {

// Where a widget sits in its parent: anchors and pivot as fractions, then an offset and a size
// in canvas units (y up).
struct Place {
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 position{0.0f};
    glm::vec2 size{100.0f};
};

// Points of a parent to anchor at, as fractions of its width and height.
inline constexpr glm::vec2 kMiddle{0.5f, 0.5f};
inline constexpr glm::vec2 kTop{0.5f, 1.0f};
inline constexpr glm::vec2 kBottom{0.5f, 0.0f};
inline constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
inline constexpr glm::vec2 kTopRight{1.0f, 1.0f};
inline constexpr glm::vec2 kBottomLeft{0.0f, 0.0f};

// Anchored and pivoted at one point of the parent (0..1 on each axis), offset and sized.
[[nodiscard]] Place At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
// Covering the whole parent.
[[nodiscard]] Place Fill();

// The name of a button's caption child, in every scene.
inline constexpr const char* kCaption = "label";

// The portrait reference resolution every screen of the game is laid out for.
inline constexpr glm::vec2 kReferenceResolution{1080.0f, 1920.0f};

// A root canvas for that portrait reference resolution, drawn in `sortingOrder`, scaled by the
// smaller of the window's ratios to it so that every screen fits whole at any window shape.
GameObject& MakeCanvas(Scene& scene, std::string name, glm::vec2 referenceResolution, int sortingOrder = 0);
// An empty widget (a RectTransform) under parent.
GameObject& Widget(Scene& scene, GameObject& parent, std::string name, const Place& place);
// A widget with a coloured shape. Panels take touches, so they block what lies behind them.
Image& Panel(Scene& scene, GameObject& parent, std::string name, const Place& place, const glm::vec4& colour,
             ImageShape shape = ImageShape::RoundedRectangle);
// A widget with a text that lets touches through.
Text& Label(Scene& scene, GameObject& parent, std::string name, const Place& place, std::string text,
            int fontSize, const glm::vec4& colour, TextAlignment alignment = TextAlignment::MiddleCenter);
// A rounded button with a caption, a child named `captionName`. The caller adds its listener.
Button& MakeButton(Scene& scene, GameObject& parent, std::string name, const Place& place,
                   const glm::vec4& colour, std::string caption, int captionSize, const char* captionName);
// The same with the caption named kCaption.
Button& MakeButton(Scene& scene, GameObject& parent, std::string name, const Place& place,
                   const glm::vec4& colour, std::string caption, int captionSize);

}  // namespace glumo::game::ui
