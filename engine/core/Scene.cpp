/*
 * Keeps component hooks in line with object activation and defers destruction to a flush. Creation
 * and activation changes lead to Refresh, which runs Awake, OnEnable and OnDisable and sets the
 * live_ flag that the frame passes test. Destroy just sets flags; FlushDestroys later runs the
 * last hooks, purges the component lists and frees the objects. While building_ or holdDepth_ is
 * set, Refresh returns early, and EndBuild or Instantiate catches up afterwards.
 */
#include "engine/core/Scene.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/Routine.hpp"

namespace glumo {

Scene::~Scene() {
    // The last hooks run here, while the lists they may reach through the scene still exist.
    DestroyAll();
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *objects_.back();
    if (parent != nullptr) object.transform().SetParent(&parent->transform(), false);
    return object;
}

GameObject& Scene::Instantiate(const GameObject& original, GameObject* parent) {
    // Holds Refresh back so that no Awake sees a half-filled copy. A count rather than a flag lets
    // an inner Instantiate end without releasing an outer one.
    ++holdDepth_;
    GameObject& copy = CreateObject(original.name(), parent);
    CopyInto(original, copy);
    --holdDepth_;
    RefreshSubtree(copy);
    return copy;
}

void Scene::CopyInto(const GameObject& original, GameObject& copy) {
    copy.SetTag(original.tag());
    // Written directly: the hooks follow from RefreshSubtree once the whole copy stands.
    copy.active_ = original.active_;
    copy.transform().localPosition = original.transform().localPosition;
    copy.transform().localRotation = original.transform().localRotation;
    copy.transform().localScale = original.transform().localScale;
    for (std::size_t i = 0; i < original.components_.size(); ++i) {
        const Component& component = *original.components_[i];
        if (component.destroyed_) continue;
        // cloners_ runs parallel to components_, index for index; an empty entry means the
        // component is left out of the copy.
        if (GameObject::Cloner clone = original.cloners_[i]) clone(component, copy);
    }
    for (Transform* child : original.transform().children()) {
        GameObject& childCopy = CreateObject(child->gameObject().name(), &copy);
        CopyInto(child->gameObject(), childCopy);
    }
}

// The object stays allocated until FlushDestroys. Until then the lookups by name or tag skip it,
// but its components that are still live keep receiving the frame passes.
void Scene::Destroy(GameObject& object) {
    MarkDestroyed(object);
    pendingDestroys_ = true;
}

void Scene::MarkDestroyed(GameObject& object) {
    object.destroyed_ = true;
    for (Transform* child : object.transform().children()) MarkDestroyed(child->gameObject());
}

void Scene::Destroy(Component& component) {
    // Not destroyed_: that flag is set by Retire, once the last hooks have run.
    component.pendingDestroy_ = true;
    pendingDestroys_ = true;
}

void Scene::DontDestroyOnLoad(GameObject& object) {
    // The mark goes on the root because BeginBuild tests the root of each object, so whatever
    // hangs under a marked root at load time is kept.
    object.transform().root()->gameObject().survivesLoads_ = true;
}

GameObject* Scene::Find(std::string_view name) const {
    for (const auto& object : objects_) {
        if (object->name() == name && !object->destroyed_ && object->activeInHierarchy()) {
            return object.get();
        }
    }
    return nullptr;
}

GameObject* Scene::FindIncludingInactive(std::string_view name) const {
    for (const auto& object : objects_) {
        if (object->name() == name && !object->destroyed_) return object.get();
    }
    return nullptr;
}

std::vector<GameObject*> Scene::FindWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    for (const auto& object : objects_) {
        if (object->CompareTag(tag) && !object->destroyed_) found.push_back(object.get());
    }
    return found;
}

std::vector<GameObject*> Scene::objects() const {
    std::vector<GameObject*> all;
    all.reserve(objects_.size());
    for (const auto& object : objects_) all.push_back(object.get());
    return all;
}

// The passes walk by index over the count at their start: whatever a hook adds runs next time.
void Scene::RunStarts() {
    // Nothing became live since the last pass: nothing can start.
    if (!startsDue_) return;
    // Cleared before the hooks run, so that a Start that brings another component to life can
    // raise it again for the next pass.
    startsDue_ = false;
    const std::size_t count = unstarted_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Indexed afresh each turn, since a Start that registers components may reallocate the
        // list.
        Component& c = *unstarted_[i];
        if (c.live_ && !c.started_) {
            // Set before the call: if Start switches its component off and on, Refresh then sees
            // it as started and asks for no further pass.
            c.started_ = true;
            c.Start();
        }
    }
    // What a Start added waits, unstarted, for the next pass.
    std::erase_if(unstarted_, [](const Component* c) { return c->started_; });
}

template <void (Component::*Hook)()>
void Scene::RunPass(const std::vector<Component*>& list) {
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component& c = *list[i];
        // Tested at the moment of the call, so a component that an earlier hook of this pass
        // disabled is skipped.
        if (c.live_ && c.started_) (c.*Hook)();
    }
}

void Scene::RunFixedUpdates() {
    RunPass<&Component::FixedUpdate>(fixedUpdates_);
}
void Scene::RunUpdates() {
    RunPass<&Component::Update>(updates_);
}
void Scene::RunLateUpdates() {
    RunPass<&Component::LateUpdate>(lateUpdates_);
}

void Scene::ForEachLive(const std::function<void(Component&)>& fn) {
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // started_ is not asked for, so these messages can reach a component before its Start.
        if (components_[i]->live_) fn(*components_[i]);
    }
}

void Scene::SendApplicationFocus(bool focused) {
    ForEachLive([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Scene::SendApplicationQuit() {
    ForEachLive([](Component& c) { c.OnApplicationQuit(); });
}

void Scene::BeginBuild() {
    for (const auto& object : objects_) {
        if (!object->transform().root()->gameObject().survivesLoads_) MarkDestroyed(*object);
    }
    // MarkDestroyed leaves this flag alone; without it the flush would do nothing.
    pendingDestroys_ = true;
    FlushDestroys();
    building_ = true;
}

void Scene::EndBuild() {
    building_ = false;
    // Survivors are walked too, but one already in line gets no hook. Components an Awake adds
    // here lie beyond the count and were refreshed by Register.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) Refresh(*components_[i]);
}

// Runs the closing hooks in order: OnDisable if live, then the routines stop, then OnDestroy if
// Awake ever ran. The early return matters because FlushDestroys may gather a component again
// before erasing it.
void Scene::Retire(Component& c) {
    if (c.destroyed_) return;
    if (c.live_) {
        c.live_ = false;
        c.OnDisable();
    }
    services_.routines.StopAll(c);
    if (c.awake_) c.OnDestroy();
    c.destroyed_ = true;
}

void Scene::FlushDestroys() {
    // Destroy hooks may destroy more; keep going until nothing is pending.
    while (pendingDestroys_) {
        pendingDestroys_ = false;
        // Gathered first, because a hook run by Retire may register components and so reallocate
        // components_.
        std::vector<Component*> retiring;
        for (Component* c : components_) {
            if (c->pendingDestroy_ || c->owner_->destroyed_) retiring.push_back(c);
        }
        for (Component* c : retiring) Retire(*c);
        // A hook asked for more destruction: gather again before anything is freed.
        if (pendingDestroys_) continue;

        const auto gone = [](const Component* c) { return c->destroyed_; };
        // The lists of plain pointers are purged before the owning vectors below free the
        // components.
        std::erase_if(components_, gone);
        std::erase_if(unstarted_, gone);
        std::erase_if(fixedUpdates_, gone);
        std::erase_if(updates_, gone);
        std::erase_if(lateUpdates_, gone);
        for (const auto& object : objects_) {
            auto& list = object->components_;
            // Backwards, so an erase does not shift entries still to be visited. A doomed object's
            // list is left whole, as it goes with the object.
            for (std::size_t i = list.size(); i-- > 0;) {
                if (list[i]->destroyed_ && !object->destroyed_) {
                    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                    object->cloners_.erase(object->cloners_.begin() + static_cast<std::ptrdiff_t>(i));
                }
            }
        }
        // Unlink every doomed object while all of them are still alive, then free them.
        for (const auto& object : objects_) {
            // SetParent reaches into the parent's child list, so the parent must not have been
            // freed yet.
            if (object->destroyed_) object->transform().SetParent(nullptr, false);
        }
        std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; });
    }
}

void Scene::DestroyAll() {
    for (const auto& object : objects_) MarkDestroyed(*object);
    pendingDestroys_ = !objects_.empty();
    FlushDestroys();
}

void Scene::CollectSubtree(GameObject& root, std::vector<Component*>& out) const {
    for (const auto& c : root.components_) out.push_back(c.get());
    for (Transform* child : root.transform().children()) CollectSubtree(child->gameObject(), out);
}

void Scene::RefreshSubtree(GameObject& root) {
    if (building_ || holdDepth_ > 0) return;
    // One list per nesting depth: the outermost call uses list 0, a call made from one of its
    // hooks list 1. The lists are held by pointer, so the outer reference survives growth of
    // subtreeLists_.
    if (refreshDepth_ == subtreeLists_.size())
        subtreeLists_.push_back(std::make_unique<std::vector<Component*>>());
    std::vector<Component*>& subtree = *subtreeLists_[refreshDepth_];
    struct Level {
        std::size_t& depth;
        explicit Level(std::size_t& d) : depth(++d) {}
        ~Level() { --depth; }
    } level(refreshDepth_);
    subtree.clear();
    CollectSubtree(root, subtree);
    // Tree order can differ from creation order: a component numbered 3 on a child moved under an
    // object whose component is numbered 7 is collected second but must run first.
    std::sort(subtree.begin(), subtree.end(),
              [](const Component* a, const Component* b) { return a->order_ < b->order_; });
    for (Component* c : subtree) Refresh(*c);
}

// Appending keeps the lists in creation order. The component is filed before Refresh, whose Awake
// may register others that must come after it.
void Scene::Register(Component& component) {
    component.order_ = nextOrder_++;
    components_.push_back(&component);
    unstarted_.push_back(&component);
    if ((component.hooks_ & Component::kFixedUpdateHook) != 0) fixedUpdates_.push_back(&component);
    if ((component.hooks_ & Component::kUpdateHook) != 0) updates_.push_back(&component);
    if ((component.hooks_ & Component::kLateUpdateHook) != 0) lateUpdates_.push_back(&component);
    Refresh(component);
}

void Scene::Refresh(Component& c) {
    if (building_ || holdDepth_ > 0 || c.destroyed_ || c.owner_ == nullptr) return;
    GameObject& object = *c.owner_;
    if (!object.destroyed_ && object.activeInHierarchy() && !c.awake_) {
        // Set before the call, so that a Refresh caused by Awake itself does not run it twice.
        c.awake_ = true;
        c.Awake();
    }
    // Awake may have changed activation; look again.
    const bool active = !object.destroyed_ && !c.destroyed_ && object.activeInHierarchy();
    const bool shouldLive = active && c.enabled_;
    if (shouldLive && !c.live_) {
        // Also set first: if OnEnable deactivates its own object, the nested Refresh finds the
        // component live and runs OnDisable.
        c.live_ = true;
        if (!c.started_) startsDue_ = true;
        c.OnEnable();
    } else if (!shouldLive && c.live_) {
        c.live_ = false;
        c.OnDisable();
    }
    // active leaves enabled_ out, so disabling a component alone does not stop its routines;
    // deactivating its object does.
    if (!active && c.awake_) services_.routines.StopAll(c);
}

}  // namespace glumo
