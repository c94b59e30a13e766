#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.hpp"
#include "engine/ui/Rect.hpp"

namespace glumo {

// The layout of a widget inside its parent's rectangle: anchors (fractions of the parent), a
// pivot (a fraction of its own rectangle), the pivot's offset from the anchors and a size added
// to the anchors' span. It places its object's Transform (x and y of the local position), and
// takes a move made through the Transform as a move of its anchored position. World space under a
// canvas is window pixels, y up.
class RectTransform : public Component {
public:
    using FamilyRoot = RectTransform;
    static constexpr ComponentFamily kFamily = ComponentFamily::RectTransform;

    RectTransform() = default;
    RectTransform(const RectTransform& other) = default;

    // The anchors' corners in the parent (0..1 on each axis); both at one point pin the widget there.
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 pivot);

    // The pivot's position relative to the anchors' reference point.
    [[nodiscard]] glm::vec2 anchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 position);
    // The size beyond the span of the anchors (the whole size when both anchors meet).
    [[nodiscard]] glm::vec2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(glm::vec2 size) { sizeDelta_ = size; }
    // Sets the rectangle's width, keeping the anchors.
    void SetWidth(float width);

    // The rectangle in the object's own space: the pivot is at (0, 0).
    [[nodiscard]] Rect rect() const;
    // The corners in world space: lower left, upper left, upper right, lower right.
    [[nodiscard]] std::array<glm::vec3, 4> WorldCorners() const;
    // Whether a point in world space (window pixels, y up) falls on the rectangle, with the
    // object's rotation and scale taken into account.
    [[nodiscard]] bool ContainsWorldPoint(glm::vec2 point) const;

    // Layout side: brings the Transform in line with the anchored position after the parent's
    // rectangle changed, or the anchored position in line with a move made through the Transform.
    void Sync();
    // The same, and rect(), given the parent's rectangle as rect() would find it (the parent's
    // rect(), or an empty one without a parent RectTransform): a layout walking down the tree
    // works each rectangle out once instead of once for every widget below it.
    void Sync(const Rect& parent);
    [[nodiscard]] Rect RectIn(const Rect& parent) const;

private:
    [[nodiscard]] Rect ParentRect() const;
    [[nodiscard]] glm::vec2 AnchorReference(const Rect& parent) const;
    [[nodiscard]] glm::vec2 LocalXY() const;
    [[nodiscard]] bool MovedOutside() const;
    void Place(const Rect& parent);

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 sizeDelta_{100.0f};
    glm::vec2 anchored_{0.0f};
    glm::vec2 written_{0.0f};  // the local x and y this component last gave the Transform
    bool synced_ = false;
};

}  // namespace glumo
