#pragma once

#include <glm/vec2.hpp>
#include <string_view>
#include <vector>

#include "engine/core/Weak.hpp"
#include "engine/input/Touch.hpp"
#include "engine/ui/Rect.hpp"
#include "engine/ui/UiFocus.hpp"

namespace glumo {

class Button;
class Canvas;
class GameObject;
class Graphic;
class InputJournal;
class Log;
class Scene;

// The widgets on screen: fits canvases to the window, lays out their rectangles, keeps the list of
// graphics in draw order and turns touches into button clicks. Touches are only watched, never
// taken: the game's own touch reading sees every one of them too.
class UiSystem {
public:
    static constexpr glm::vec2 kDefaultScreenSize{1080.0f, 1920.0f};

    UiSystem(Scene& scene, Log& log) : scene_(scene), log_(log) {}
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // The window in pixels; the platform sets it (headless keeps the portrait default).
    [[nodiscard]] glm::vec2 screenSize() const { return screenSize_; }
    // Sizes that are not positive and finite are logged and ignored.
    void SetScreenSize(glm::vec2 pixels);

    // Fits every canvas, brings rectangles in line with their parents, rebuilds the draw list.
    void Layout();
    // Enabled graphics on active objects, back to front, as of the last Layout(); valid until the
    // end of the frame.
    [[nodiscard]] const std::vector<Graphic*>& drawList() const { return drawList_; }

    // Frame step 1: presses, releases and clicks from this frame's touches (lays out first).
    // Gestures of keys and pads never press a button; a finger hides the keyboard focus.
    void ProcessTouches(const std::vector<Touch>& touches);
    // The keyboard and pad focus over the buttons (frame step 1, after the touches).
    [[nodiscard]] UiFocus& focus() { return focus_; }
    [[nodiscard]] const UiFocus& focus() const { return focus_; }
    // Engine side: clicks by name and the focus's commands are told to the journal (nullptr: none).
    void SetJournal(InputJournal* journal) {
        journal_ = journal;
        focus_.SetJournal(journal);
    }
    // Clicks, directly, the first active object of that name that has an interactable button:
    // press and release on it. False, with a log line, when there is none.
    bool ClickByName(std::string_view objectName);

    // The topmost raycast target under a point in window pixels (as of the last Layout()).
    [[nodiscard]] Graphic* Raycast(glm::vec2 point) const;
    // The button a touch at that point would go to, interactable or not; nullptr when none.
    [[nodiscard]] Button* ButtonAt(glm::vec2 point) const;

    // Component side: canvases join when they wake and leave when they are destroyed.
    void Add(Canvas& canvas) { canvases_.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(canvases_, &canvas); }

private:
    struct Press {
        int fingerId = 0;
        Weak<Button> button;
        glm::vec2 position{0.0f};
    };

    // Lays out the object's subtree and adds its graphics; `parent` is the rectangle its
    // RectTransform sits in (see RectTransform::Sync).
    void Collect(GameObject& object, const Rect& parent);
    void RefreshPressed();

    Scene& scene_;
    Log& log_;
    InputJournal* journal_ = nullptr;
    glm::vec2 screenSize_ = kDefaultScreenSize;
    std::vector<Canvas*> canvases_;  // in the order they woke
    std::vector<Canvas*> order_;     // the live ones in drawing order, kept for its storage
    std::vector<Graphic*> drawList_;
    std::vector<Press> presses_;
    std::vector<Weak<Button>> shownPressed_;
    UiFocus focus_{*this};
};

}  // namespace glumo
