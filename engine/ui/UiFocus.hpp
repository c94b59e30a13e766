#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Weak.hpp"

namespace glumo {

class Button;
class GameObject;
class InputJournal;
class UiSystem;

// Where a key or a pad moves the focus: through the buttons in reading order, or to the nearest
// one in a direction.
enum class FocusMove { Next, Previous, Up, Down, Left, Right };

// Buttons without a mouse. The focus visits the buttons a finger could press now on the screen in
// front: a button counts when it is interactable and a touch at its middle would reach it, and the
// screen in front is the layer, among those holding such a button, that is drawn last. A layer is
// the outermost object under a canvas whose graphic takes touches (a panel), or the canvas itself.
// A press clicks the focused button; back clicks the button of the front layer marked `back`.
// The focus shows once a key or pad is used, and that first key acts too: it moves the focus from,
// or presses, the button where the focus was or else where the screen's focus starts (a button
// marked `focusStart`, or the first in reading order). It hides when a finger is used; while it
// shows, a focused button that leaves the screen hands the focus to where the new screen starts.
// Commands are queued on the main thread and carried out in frame step 1, after the touches.
class UiFocus {
public:
    explicit UiFocus(UiSystem& ui) : ui_(ui) {}
    UiFocus(const UiFocus&) = delete;
    UiFocus& operator=(const UiFocus&) = delete;

    // Platform side: moves the focus, showing it first if it was hidden.
    void Move(FocusMove move);
    // Clicks the focused button (a hidden focus shows on the button it clicks).
    void Press();
    // Clicks the front layer's back button, if it has one.
    void Back();
    // A finger was used: the focus stops showing (it comes back where it was).
    void Hide() { hide_ = true; }

    // Engine side: each command from now on is also told to the journal (nullptr: none).
    void SetJournal(InputJournal* journal) { journal_ = journal; }
    // Engine side: frame step 1. Carries out the queued commands.
    void Process();

    // The focused button while the focus shows and it can still be pressed; nullptr otherwise.
    [[nodiscard]] Button* shown() const;
    // The buttons the focus visits now, in reading order (top to bottom, then left to right), as
    // of the last layout.
    [[nodiscard]] std::vector<Button*> Targets() const;
    // The front layer's back button as of the last layout; nullptr when it has none.
    [[nodiscard]] Button* BackButton() const;

private:
    enum class Kind { Move, Press, Back };
    struct Command {
        Kind kind;
        FocusMove move;
    };
    struct Reachable {
        Button* button;
        int layerDepth;
        glm::vec2 middle;
    };

    // Interactable buttons a touch at their middle reaches, with their layer's depth.
    [[nodiscard]] std::vector<Reachable> ReachableButtons() const;
    [[nodiscard]] int LayerDepth(const GameObject& button) const;
    // Carries one command out; true when it clicked a button.
    bool Carry(const Command& command);
    // Where the focus starts among these targets: the one marked to, else the first; none when empty.
    [[nodiscard]] static Button* StartOf(const std::vector<Button*>& targets);

    UiSystem& ui_;
    InputJournal* journal_ = nullptr;
    std::vector<Command> queued_;
    Weak<Button> focused_;
    bool visible_ = false;
    bool hide_ = false;
};

}  // namespace glumo
