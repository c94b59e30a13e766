/*
 * Queues focus commands from keys and pads, then carries them out once a frame against a fresh
 * layout. Move, Press and Back append to the queue; Process lays the screen out and hands the
 * commands to Carry in order, stopping after one that clicks. The candidates are worked out anew
 * from the draw list: ReachableButtons finds the buttons a touch would hit, LayerDepth ranks their
 * layers, and Targets keeps and orders those of the front one. What lasts between frames is the
 * queue, the weakly held focused button and the two visibility flags.
 */
#include "engine/ui/UiFocus.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "engine/core/GameObject.hpp"
#include "engine/core/InputJournal.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"

namespace glumo {

namespace {

bool TakesTouches(const GameObject& object) {
    for (const auto& component : object.components()) {
        if (component->family() != ComponentFamily::Graphic) continue;
        const auto* graphic = static_cast<const Graphic*>(component.get());
        if (graphic->raycastTarget && graphic->isActiveAndEnabled()) return true;
    }
    return false;
}

glm::vec2 Towards(FocusMove move) {
    switch (move) {
        case FocusMove::Up:
            return {0.0f, 1.0f};
        case FocusMove::Down:
            return {0.0f, -1.0f};
        case FocusMove::Left:
            return {-1.0f, 0.0f};
        case FocusMove::Right:
            return {1.0f, 0.0f};
        case FocusMove::Next:
        case FocusMove::Previous:
            break;
    }
    return {0.0f, 0.0f};
}

}  // namespace

void UiFocus::Move(FocusMove move) {
    if (journal_ != nullptr)
        journal_->Note(InputEvent::Number(InputEvent::Kind::FocusMove, static_cast<std::int32_t>(move)));
    queued_.push_back({Kind::Move, move});
}
void UiFocus::Press() {
    if (journal_ != nullptr) journal_->Note(InputEvent::Plain(InputEvent::Kind::FocusPress));
    // The move is a filler: Carry reads it for Kind::Move alone.
    queued_.push_back({Kind::Press, FocusMove::Next});
}
void UiFocus::Back() {
    if (journal_ != nullptr) journal_->Note(InputEvent::Plain(InputEvent::Kind::FocusBack));
    queued_.push_back({Kind::Back, FocusMove::Next});
}

Button* UiFocus::shown() const {
    Button* button = focused_.get();
    return visible_ && button != nullptr && button->IsInteractable() ? button : nullptr;
}

// Each higher panel overwrites the one found below it, so the outermost wins; the root is the
// fallback, not a panel. With a draw list of background, panel, label, the label inside the panel,
// a button in the panel gets 1 and one directly under the canvas gets 0.
int UiFocus::LayerDepth(const GameObject& button) const {
    // The outermost panel above the button, or the canvas when there is none.
    const GameObject* layer = nullptr;
    const GameObject* root = &button;
    for (const GameObject* o = button.parent(); o != nullptr; o = o->parent()) {
        if (o->parent() != nullptr && TakesTouches(*o)) layer = o;
        root = o;
    }
    if (layer == nullptr) layer = root;
    // A layer is as deep as the first graphic drawn under it (its own, for a panel).
    const auto& list = ui_.drawList();
    for (std::size_t i = 0; i < list.size(); ++i) {
        for (const GameObject* o = &list[i]->gameObject(); o != nullptr; o = o->parent()) {
            if (o == layer) return static_cast<int>(i);
        }
    }
    return -1;
}

std::vector<UiFocus::Reachable> UiFocus::ReachableButtons() const {
    std::vector<Reachable> found;
    for (Graphic* graphic : ui_.drawList()) {
        Button* button = Button::NearestTo(graphic->gameObject());  // the one its touches go to
        if (button == nullptr || !button->IsInteractable()) continue;
        // A button with several graphics, such as a frame and a label, turns up once for each of
        // them but is listed once.
        if (std::any_of(found.begin(), found.end(), [&](const Reachable& r) { return r.button == button; }))
            continue;
        const auto* rect = button->gameObject().GetComponent<RectTransform>();
        if (rect == nullptr) continue;
        const auto corners = rect->WorldCorners();
        const glm::vec2 middle = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
        if (ui_.ButtonAt(middle) != button) continue;  // covered, or off its own rectangle
        found.push_back({button, LayerDepth(button->gameObject()), middle});
    }
    return found;
}

std::vector<Button*> UiFocus::Targets() const {
    std::vector<Reachable> reachable = ReachableButtons();
    // The front layer is picked before focusable is looked at, so a front layer with only
    // unfocusable buttons gives an empty list instead of letting the focus into a layer behind it.
    int front = std::numeric_limits<int>::min();
    for (const Reachable& r : reachable) front = std::max(front, r.layerDepth);
    std::erase_if(reachable,
                  [front](const Reachable& r) { return r.layerDepth != front || !r.button->focusable; });
    // Rows from the top, each read left to right; middles closer than a third of the smaller
    // button's height share a row.
    std::stable_sort(reachable.begin(), reachable.end(),
                     [](const Reachable& a, const Reachable& b) { return a.middle.y > b.middle.y; });
    std::vector<Button*> ordered;
    // Rows are cut in a second pass because "close enough" is not transitive and cannot serve as a
    // sort order. Each button is measured against the row's first, not its neighbour: with heights
    // of 90 the limit is 30, so middles at 500, 480 and 460 give the row 500, 480 and a new row at
    // 460.
    for (std::size_t start = 0; start < reachable.size();) {
        std::size_t end = start + 1;
        // The scale brings the local height into the units of the middles. The RectTransform
        // exists, as ReachableButtons dropped buttons without one.
        const auto height = [](const Reachable& r) {
            return r.button->gameObject().GetComponent<RectTransform>()->rect().size.y *
                   std::abs(r.button->transform().lossyScale().y);
        };
        while (end < reachable.size() &&
               reachable[start].middle.y - reachable[end].middle.y <
                   std::min(height(reachable[start]), height(reachable[end])) / 3.0f) {
            ++end;
        }
        std::stable_sort(reachable.begin() + static_cast<std::ptrdiff_t>(start),
                         reachable.begin() + static_cast<std::ptrdiff_t>(end),
                         [](const Reachable& a, const Reachable& b) { return a.middle.x < b.middle.x; });
        for (std::size_t i = start; i < end; ++i) ordered.push_back(reachable[i].button);
        start = end;
    }
    return ordered;
}

// Ignores focusable, so back can click a button the focus never visits. If several are marked, the
// first in draw order wins.
Button* UiFocus::BackButton() const {
    const std::vector<Reachable> reachable = ReachableButtons();
    int front = std::numeric_limits<int>::min();
    for (const Reachable& r : reachable) front = std::max(front, r.layerDepth);
    for (const Reachable& r : reachable) {
        if (r.layerDepth == front && r.button->back) return r.button;
    }
    return nullptr;
}

void UiFocus::Process() {
    // Hiding comes before the queue, so a key used in the same frame as a finger shows the focus
    // again.
    if (hide_) visible_ = false;
    hide_ = false;
    if (queued_.empty() && !visible_) return;
    ui_.Layout();  // hit tests need this frame's layout
    std::size_t done = 0;
    while (done < queued_.size()) {
        // A click may change the screen; what follows waits for the next frame's layout.
        if (Carry(queued_[done++])) break;
    }
    // Drops just the commands carried out; those behind a click, and any its handler queued, stay
    // for the next call.
    queued_.erase(queued_.begin(), queued_.begin() + static_cast<std::ptrdiff_t>(done));
    // A hidden focus is left alone, which lets it come back where it was.
    if (!visible_ || !queued_.empty()) return;
    const std::vector<Button*> targets = Targets();
    if (std::find(targets.begin(), targets.end(), focused_.get()) == targets.end()) {
        focused_ = Weak<Button>(StartOf(targets));
    }
}

Button* UiFocus::StartOf(const std::vector<Button*>& targets) {
    const auto marked =
        std::find_if(targets.begin(), targets.end(), [](const Button* b) { return b->focusStart; });
    if (marked != targets.end()) return *marked;
    return targets.empty() ? nullptr : targets.front();
}

bool UiFocus::Carry(const Command& command) {
    if (command.kind == Kind::Back) {
        Button* back = BackButton();
        if (back != nullptr) back->Click();
        return back != nullptr;
    }
    const std::vector<Button*> targets = Targets();
    auto at = std::find(targets.begin(), targets.end(), focused_.get());
    // The first key shows the focus where it was, or where the screen starts it, and acts from there.
    visible_ = true;
    if (at == targets.end()) {
        focused_ = Weak<Button>(StartOf(targets));
        at = std::find(targets.begin(), targets.end(), focused_.get());
        // With no targets the focus counts as visible but rests on nothing; Process places it once
        // a target appears.
        if (at == targets.end()) return false;
    }
    // The command is a reference into queued_, which a click handler may grow, so it is not read
    // after the click.
    if (command.kind == Kind::Press) {
        (*at)->Click();
        return true;
    }
    const auto index = static_cast<std::size_t>(at - targets.begin());
    if (command.move == FocusMove::Next) {
        focused_ = Weak<Button>(targets[(index + 1) % targets.size()]);
        return false;
    }
    if (command.move == FocusMove::Previous) {
        // The size is added first because index is unsigned and 0 - 1 would wrap: with three
        // targets, index 0 goes to (0 + 3 - 1) % 3 = 2.
        focused_ = Weak<Button>(targets[(index + targets.size() - 1) % targets.size()]);
        return false;
    }
    // The nearest button that way, a sideways step counting twice as far as a straight one.
    const auto middle = [](const Button* button) {
        const auto corners = button->gameObject().GetComponent<RectTransform>()->WorldCorners();
        return (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
    };
    const glm::vec2 way = Towards(command.move);
    const glm::vec2 from = middle(*at);
    Button* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Button* target : targets) {
        const glm::vec2 d = middle(target) - from;
        const float along = d.x * way.x + d.y * way.y;
        // Skips buttons behind, level with, or at most one unit ahead of the current one.
        if (target == *at || along <= 1.0f) continue;
        // Going right, a button 100 ahead and 60 aside scores 100 + 2 * 60 = 220 and loses to one
        // 200 straight ahead, which scores 200. Equal scores keep the earlier in reading order.
        const float score = along + 2.0f * std::abs(d.x * way.y - d.y * way.x);
        if (score < bestScore) {
            bestScore = score;
            best = target;
        }
    }
    // Unlike Next and Previous, a direction does not wrap: at the edge the focus stays.
    if (best != nullptr) focused_ = Weak<Button>(best);
    return false;
}

}  // namespace glumo
