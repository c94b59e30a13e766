#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Services.hpp"

namespace glumo {

// Every live object of the game: the objects of the loaded scene plus those marked to survive
// loads. Owns them; runs their hooks in creation order; destroys at the end of the frame.
class Scene {
public:
    // Its objects reach the engine's services through services, which must outlive the scene.
    explicit Scene(const Services& services) : services_(services) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The engine's services as the scene's builder and its objects reach them; never the engine.
    [[nodiscard]] const Services& services() const { return services_; }

    // A new object, active, at the root (or under parent).
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // A copy of original with its children and copyable components, under parent (or at the
    // root). References between components are copied as they are, not remapped.
    GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
    // Marks the object and its children for destruction at the end of the frame.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Keeps the object's root across scene loads.
    void DontDestroyOnLoad(GameObject& object);

    // The first active object with that name, in creation order; nullptr when none.
    [[nodiscard]] GameObject* Find(std::string_view name) const;
    // Like Find, inactive objects included.
    [[nodiscard]] GameObject* FindIncludingInactive(std::string_view name) const;
    [[nodiscard]] std::vector<GameObject*> FindWithTag(std::string_view tag) const;
    [[nodiscard]] std::vector<GameObject*> objects() const;
    // Calls fn(const GameObject&) for every object in creation order, those marked for destruction
    // included; allocates nothing.
    template <class Fn>
    void ForEachObject(Fn&& fn) const {
        for (const auto& object : objects_) fn(static_cast<const GameObject&>(*object));
    }

private:
    // The engine runs the frame's passes and the shutdown; the scene manager a load; objects
    // and components keep their hooks in line with their activation. Game code does none of it.
    friend class Engine;
    friend class SceneManager;
    friend class GameObject;
    friend class Component;

    // Hook passes over every live component, in creation order.
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    // Calls Hook on every live, started component of the list; a template, so the call stays a
    // plain virtual one.
    template <void (Component::*Hook)()>
    static void RunPass(const std::vector<Component*>& list);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();
    // Calls fn for each component that is enabled on an active object.
    void ForEachLive(const std::function<void(Component&)>& fn);

    // Scene loading, driven by the scene manager.
    void BeginBuild();  // destroys everything not marked to survive, then holds hooks back
    void EndBuild();    // runs Awake/OnEnable on what the builder made, in creation order
    void FlushDestroys();
    void DestroyAll();

    // Object side: brings the components of a subtree in line with its activation.
    void RefreshSubtree(GameObject& root);
    void Register(Component& component);
    void Refresh(Component& component);

    void MarkDestroyed(GameObject& object);
    void Retire(Component& component);
    void CopyInto(const GameObject& original, GameObject& copy);
    void CollectSubtree(GameObject& root, std::vector<Component*>& out) const;

    const Services& services_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;  // creation order
    // The components not yet started, and those whose class has each per-step hook: each a
    // subsequence of components_, in its order.
    std::vector<Component*> unstarted_;
    std::vector<Component*> fixedUpdates_;
    std::vector<Component*> updates_;
    std::vector<Component*> lateUpdates_;
    bool startsDue_ = false;  // a component not yet started has become live since the last pass
    unsigned long long nextOrder_ = 1;
    bool building_ = false;
    int holdDepth_ = 0;  // > 0 while Instantiate assembles a copy
    bool pendingDestroys_ = false;
    // A component list for each level of nested RefreshSubtree calls (a hook may activate
    // another object), kept so that toggling an object in a steady frame allocates nothing.
    std::vector<std::unique_ptr<std::vector<Component*>>> subtreeLists_;
    std::size_t refreshDepth_ = 0;
};

}  // namespace glumo
