#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/Weak.hpp"

namespace glumo {

class Scene;

// A named, tagged object of the scene with a transform and an ordered list of components.
// The scene owns it; everything else holds plain pointers or a Weak<GameObject>.
class GameObject : public Tracked {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    [[nodiscard]] const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    [[nodiscard]] bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    [[nodiscard]] bool activeSelf() const { return active_; }
    // Own flag and every parent's.
    [[nodiscard]] bool activeInHierarchy() const;
    // Changing the flag runs Awake/OnEnable or OnDisable on everything it wakes or hides.
    void SetActive(bool active);

    [[nodiscard]] Transform& transform() { return transform_; }
    [[nodiscard]] const Transform& transform() const { return transform_; }
    [[nodiscard]] GameObject* parent() const;
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    // A direct child by name, or a path of names joined by '/'; nullptr when missing.
    [[nodiscard]] GameObject* FindChild(std::string_view path) const;
    [[nodiscard]] GameObject* GetChild(std::size_t index) const;
    [[nodiscard]] std::size_t childCount() const { return transform_.childCount(); }

    [[nodiscard]] Scene& scene() const { return scene_; }
    [[nodiscard]] bool destroyed() const { return destroyed_; }

    // Adds a component built from the arguments. In a running scene it wakes at once.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);

    template <class T>
    [[nodiscard]] T* GetComponent() const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const;
    // This object's component, else the first found depth-first among its children.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    using Cloner = Component* (*)(const Component&, GameObject&);
    void Attach(std::unique_ptr<Component> component, Cloner clone);

    Scene& scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool active_ = true;
    bool destroyed_ = false;
    bool survivesLoads_ = false;
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Cloner> cloners_;  // parallel to components_; nullptr: not copyable
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    raw->hooks_ = Component::HooksOf<T>();
    if constexpr (requires { typename T::FamilyRoot; }) raw->family_ = T::FamilyRoot::kFamily;
    Cloner clone = nullptr;
    if constexpr (std::is_copy_constructible_v<T>) {
        clone = [](const Component& original, GameObject& target) -> Component* {
            return target.AddComponent<T>(static_cast<const T&>(original));
        };
    }
    Attach(std::move(component), clone);
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    if constexpr (requires { typename T::FamilyRoot; }) {
        if constexpr (std::is_same_v<T, typename T::FamilyRoot>) {
            // Every member of the family is a T: the byte says it all.
            for (const auto& c : components_) {
                if (c->family_ == T::kFamily && !c->destroyed_) return static_cast<T*>(c.get());
            }
            return nullptr;
        }
    }
    for (const auto& c : components_) {
        if (auto* typed = dynamic_cast<T*>(c.get()); typed != nullptr && !c->destroyed_) return typed;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
        if (auto* typed = dynamic_cast<T*>(c.get()); typed != nullptr && !c->destroyed_) {
            found.push_back(typed);
        }
    }
    return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (Transform* child : transform_.children()) {
        if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

}  // namespace glumo
