/*
 * Builds the canvas widgets that the screens are made of. `At` and `Fill` describe a place, and
 * `Widget` turns it into an object with a `RectTransform`. `Panel` and `Label` put an image or a
 * text on such a widget, and `MakeButton` combines the two, so layout rules have one home in
 * `Widget`. The results are returned as references for the caller to adjust or bind.
 */
#include "game/scenes/kit/UiKit.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/content/Palette.hpp"

namespace glumo::game::ui {

// With the pivot on the anchor, the offset runs between matching points of widget and parent: at
// `kTop`, a y of -40 puts the widget's top edge 40 below the parent's.
Place At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    return Place{
        .anchorMin = anchor, .anchorMax = anchor, .pivot = anchor, .position = position, .size = size};
}

// The anchors span the parent and the size is an addition to that span, so zero means exactly as
// large as the parent.
Place Fill() {
    return Place{.anchorMin = glm::vec2(0.0f),
                 .anchorMax = glm::vec2(1.0f),
                 .pivot = glm::vec2(0.5f),
                 .position = glm::vec2(0.0f),
                 .size = glm::vec2(0.0f)};
}

// For a 1080 by 1920 reference in a 1920 by 1080 window the ratios are about 1.78 and 0.5625; the
// smaller one applies, and the layout is 607.5 pixels wide.
GameObject& MakeCanvas(Scene& scene, std::string name, glm::vec2 referenceResolution, int sortingOrder) {
    GameObject& root = scene.CreateObject(std::move(name));
    root.AddComponent<RectTransform>();
    auto* canvas = root.AddComponent<Canvas>();
    canvas->referenceResolution = referenceResolution;
    canvas->matchWidthOrHeight = 0.5f;
    // Every screen fits whole in any window: a wide one shows the portrait layout letterboxed.
    canvas->screenMatchMode = Canvas::ScreenMatchMode::Expand;
    canvas->sortingOrder = sortingOrder;
    return root;
}

GameObject& Widget(Scene& scene, GameObject& parent, std::string name, const Place& place) {
    GameObject& widget = scene.CreateObject(std::move(name), &parent);
    auto* rect = widget.AddComponent<RectTransform>();
    // Anchors and pivot go in first, since the size and position that follow are measured against
    // them.
    rect->SetAnchors(place.anchorMin, place.anchorMax);
    rect->SetPivot(place.pivot);
    rect->SetSizeDelta(place.size);
    rect->SetAnchoredPosition(place.position);
    return widget;
}

Image& Panel(Scene& scene, GameObject& parent, std::string name, const Place& place, const glm::vec4& colour,
             ImageShape shape) {
    GameObject& widget = Widget(scene, parent, std::move(name), place);
    auto* image = widget.AddComponent<Image>();
    image->color = colour;
    image->shape = shape;
    return *image;
}

Text& Label(Scene& scene, GameObject& parent, std::string name, const Place& place, std::string text,
            int fontSize, const glm::vec4& colour, TextAlignment alignment) {
    GameObject& widget = Widget(scene, parent, std::move(name), place);
    auto* label = widget.AddComponent<Text>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->color = colour;
    label->alignment = alignment;
    label->bold = true;
    // A label often lies over a button's face; if it took touches, it would keep them from the
    // button.
    label->raycastTarget = false;
    return *label;
}

// The button component shares the object of its face image, and the caption is a child that fills
// it, so hiding or moving the face takes the caption along.
Button& MakeButton(Scene& scene, GameObject& parent, std::string name, const Place& place,
                   const glm::vec4& colour, std::string caption, int captionSize, const char* captionName) {
    Image& face = Panel(scene, parent, std::move(name), place, colour);
    Label(scene, face.gameObject(), captionName, Fill(), std::move(caption), captionSize,
          content::palette::kTextLight);
    return *face.gameObject().AddComponent<Button>();
}

Button& MakeButton(Scene& scene, GameObject& parent, std::string name, const Place& place,
                   const glm::vec4& colour, std::string caption, int captionSize) {
    // The fixed name lets other code find the caption with `FindChild(kCaption)`, as the settings
    // panel does for its switches.
    return MakeButton(scene, parent, std::move(name), place, colour, std::move(caption), captionSize,
                      kCaption);
}

}  // namespace glumo::game::ui
