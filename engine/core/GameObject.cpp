/*
 * Keeps an object's place in the hierarchy and its component list, and tells the scene when either
 * changes. Links are stored in the transforms, so parent and child lookups go through them and map
 * back to objects. Changes of active flag or parent end in RefreshSubtree, and Attach ends in
 * Register.
 */
#include "engine/core/GameObject.hpp"

#include "engine/core/Scene.hpp"

namespace glumo {

GameObject::GameObject(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)) {}

GameObject::~GameObject() {
    // Components go first, while their object is still whole.
    components_.clear();
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t != nullptr; t = t->parent()) {
        if (!t->gameObject().active_) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    // The flag is stored first because activeInHierarchy reads it for this object and for
    // everything below it.
    scene_.RefreshSubtree(*this);
}

GameObject* GameObject::parent() const {
    return transform_.parent() != nullptr ? &transform_.parent()->gameObject() : nullptr;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    transform_.SetParent(parent != nullptr ? &parent->transform_ : nullptr, worldPositionStays);
    scene_.RefreshSubtree(*this);
}

GameObject* GameObject::FindChild(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : transform_.children()) {
        GameObject& object = child->gameObject();
        if (object.name_ != head) continue;
        if (slash == std::string_view::npos) return &object;
        // Names may repeat among siblings, so a miss below one match moves on to the next: for
        // "A/B", a first A without a B does not end the search.
        if (GameObject* deeper = object.FindChild(path.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

GameObject* GameObject::GetChild(std::size_t index) const {
    Transform* child = transform_.GetChild(index);
    return child != nullptr ? &child->gameObject() : nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component, Cloner clone) {
    Component& c = *component;
    c.owner_ = this;
    c.transform_ = &transform_;
    c.services_ = &scene_.services();
    components_.push_back(std::move(component));
    cloners_.push_back(clone);
    // Registered last: this may wake the component at once, and by then its owner, transform and
    // services must be set.
    scene_.Register(c);
}

}  // namespace glumo
