#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Routine.hpp"
#include "engine/core/Services.hpp"
#include "engine/core/Weak.hpp"

namespace glumo {

class Application;
class Clock;
class Collision;
class Collider;
class GameObject;
class Input;
class Log;
class OwnedTweens;
class Physics;
class PlatformServices;
class Random;
class RenderWorld;
class Scene;
class SceneManager;
class SettingsStore;
struct Services;
class Time;
class Transform;
class UiSystem;

// The engine's components that hot loops pick out of an object's list by a byte rather than by a
// dynamic_cast. A class opens a family by declaring `using FamilyRoot = TheClass;` and
// `static constexpr ComponentFamily kFamily`; its subclasses belong to it too.
enum class ComponentFamily : unsigned char { None, Graphic, RectTransform, Button };

// A behaviour attached to a GameObject. The engine calls the hooks below, all empty by default:
//   Awake      once, the first time the object is active in the hierarchy
//   OnEnable   each time the component becomes enabled on an active object
//   Start      once, before the first FixedUpdate or Update
//   FixedUpdate / Update / LateUpdate   per fixed step / per frame, while enabled and active
//   OnDisable  each time it stops being enabled and active (also before OnDestroy)
//   OnDestroy  when destroyed, if it was ever awake
// A scene builder wires the whole graph first; the "created" hooks then run in creation order.
class Component : public Tracked {
public:
    Component() = default;
    virtual ~Component();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collision& /*collision*/) {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}

    [[nodiscard]] GameObject& gameObject() const { return *owner_; }
    [[nodiscard]] Transform& transform() const { return *transform_; }

    [[nodiscard]] bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    [[nodiscard]] bool isActiveAndEnabled() const { return live_; }
    // The family its class belongs to (see ComponentFamily).
    [[nodiscard]] ComponentFamily family() const { return family_; }

    // The engine's services, reached from one place; each type comes from its own header, and the
    // accessors of the folders built on engine/core are defined there, beside their service.
    [[nodiscard]] Time& time() const { return services_->time; }
    // The platform's real clock, read live: for pacing frames only. What the game does reads real
    // time through time(), which stands still within a frame, so that a replay sees the same.
    [[nodiscard]] Clock& clock() const;
    [[nodiscard]] Random& random() const;
    [[nodiscard]] SettingsStore& store() const;
    [[nodiscard]] Log& log() const;
    [[nodiscard]] Application& application() const;
    [[nodiscard]] SceneManager& scenes() const;
    [[nodiscard]] Scene& scene() const;
    [[nodiscard]] Input& input() const;
    [[nodiscard]] Physics& physics() const;
    [[nodiscard]] RenderWorld& render() const;
    [[nodiscard]] UiSystem& ui() const;
    [[nodiscard]] PlatformServices& sdk() const;
    // The engine's tweens, each one made here tied to this component: it dies with it (see
    // OwnedTweens, in engine/tween, which also defines this). engine().tweens() makes unbound ones.
    [[nodiscard]] OwnedTweens tweens() const;

    // Starts a routine owned by this component; it runs at once up to its first wait and dies
    // with the component or when the object is deactivated.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);

protected:
    // All of the services at once, for the engine's own components (a collider joins the physics
    // world, a camera the render world) in the folders built on engine/core.
    [[nodiscard]] const Services& services() const { return *services_; }

    // Copies carry the component's settings, never its owner or lifecycle.
    Component(const Component& other) : Tracked(other), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;

private:
    friend class GameObject;
    friend class Scene;

    // Which of the per-step hooks a class overrides, so that the scene's passes walk only the
    // components that do something in them (most components of a scene are widgets with none).
    enum Hook : unsigned char { kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4, kAllHooks = 7 };
    // A hook the class cannot be seen to inherit untouched (overridden, or out of reach) counts
    // as overridden.
    template <class T>
    static constexpr unsigned char HooksOf() {
        unsigned char hooks = 0;
        if constexpr (!requires {
                          requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
                      })
            hooks |= kFixedUpdateHook;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; })
            hooks |= kUpdateHook;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; })
            hooks |= kLateUpdateHook;
        return hooks;
    }

    GameObject* owner_ = nullptr;
    // The owner's transform and its scene's services, kept at hand: components reach them
    // every frame, and neither changes while the component lives.
    Transform* transform_ = nullptr;
    const Services* services_ = nullptr;
    unsigned long long order_ = 0;  // creation order across the scene
    bool enabled_ = true;
    bool awake_ = false;
    bool live_ = false;  // OnEnable has run and OnDisable has not
    bool started_ = false;
    bool pendingDestroy_ = false;
    bool destroyed_ = false;
    unsigned char hooks_ = kAllHooks;
    ComponentFamily family_ = ComponentFamily::None;
};

}  // namespace glumo
