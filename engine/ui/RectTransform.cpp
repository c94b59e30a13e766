/*
 * Works out a widget's rectangle from its parent's and keeps the Transform's local x and y in step
 * with the anchored position. The setters for anchors, pivot and position call Sync first, then
 * change their field and Place the widget. Place records what it wrote in written_, so a Transform
 * that differs from it was moved by other code. Rectangles are not stored: rect() climbs through
 * the parents on each call.
 */
#include "engine/ui/RectTransform.hpp"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

#include "engine/core/GameObject.hpp"

namespace glumo {

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    // Takes in an outside move while the old anchors still hold; otherwise Place would overwrite
    // it.
    Sync();
    anchorMin_ = min;
    anchorMax_ = max;
    Place(ParentRect());
}

void RectTransform::SetPivot(glm::vec2 pivot) {
    Sync();
    pivot_ = pivot;
    Place(ParentRect());
}

glm::vec2 RectTransform::anchoredPosition() const {
    return (!synced_ || MovedOutside()) ? LocalXY() - AnchorReference(ParentRect()) : anchored_;
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    Sync();
    anchored_ = position;
    Place(ParentRect());
}

void RectTransform::SetWidth(float width) {
    // Solves RectIn for sizeDelta_: with a parent 400 wide and anchors 0.25 to 0.75, a width of
    // 300 stores 300 - 200 = 100.
    sizeDelta_.x = width - ParentRect().size.x * (anchorMax_.x - anchorMin_.x);
}

Rect RectTransform::rect() const {
    return RectIn(ParentRect());
}

Rect RectTransform::RectIn(const Rect& parent) const {
    const glm::vec2 size = parent.size * (anchorMax_ - anchorMin_) + sizeDelta_;
    // Puts the pivot at the origin: size (100, 40) with pivot (0.5, 0) starts at (-50, 0).
    return Rect{-pivot_ * size, size};
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
    const Rect r = rect();
    const glm::mat4 world = transform().WorldMatrix();
    const auto corner = [&](float x, float y) { return glm::vec3(world * glm::vec4(x, y, 0.0f, 1.0f)); };
    const glm::vec2 top = r.max();
    return {corner(r.min.x, r.min.y), corner(r.min.x, top.y), corner(top.x, top.y), corner(top.x, r.min.y)};
}

bool RectTransform::ContainsWorldPoint(glm::vec2 point) const {
    const glm::mat4 world = transform().WorldMatrix();
    // A widget scaled to nothing covers nothing (and has no inverse).
    const float det = glm::determinant(glm::mat2(world[0].x, world[0].y, world[1].x, world[1].y));
    if (!std::isfinite(det) || std::abs(det) < 1e-12f) return false;
    // Undoes position, rotation and scale, so the test can use the plain rectangle in the object's
    // own space.
    const glm::vec4 local = glm::inverse(world) * glm::vec4(point, 0.0f, 1.0f);
    return rect().Contains(glm::vec2(local));
}

void RectTransform::Sync() {
    Sync(ParentRect());
}

void RectTransform::Sync(const Rect& parent) {
    if (!synced_ || MovedOutside()) {
        // First sight, or moved through the Transform: the Transform is right.
        anchored_ = LocalXY() - AnchorReference(parent);
        written_ = LocalXY();
        synced_ = true;
        return;
    }
    Place(parent);
}

Rect RectTransform::ParentRect() const {
    if (GameObject* parent = gameObject().parent()) {
        if (const auto* parentRect = parent->GetComponent<RectTransform>()) return parentRect->rect();
    }
    return Rect{};
}

glm::vec2 RectTransform::AnchorReference(const Rect& parent) const {
    // For a parent from -100 to 100, anchors 0 and 1 and pivot 0.5 give -100 + 200 * 0.5 = 0.
    return parent.min + parent.size * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

glm::vec2 RectTransform::LocalXY() const {
    const glm::vec3& local = transform().localPosition;
    return {local.x, local.y};
}

bool RectTransform::MovedOutside() const {
    // Exact comparison works because written_ holds the very floats last stored or read.
    return synced_ && LocalXY() != written_;
}

void RectTransform::Place(const Rect& parent) {
    const glm::vec2 wanted = AnchorReference(parent) + anchored_;
    glm::vec3& local = transform().localPosition;
    local.x = wanted.x;
    local.y = wanted.y;
    written_ = wanted;
    synced_ = true;
}

}  // namespace glumo
