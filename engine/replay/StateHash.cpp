/*
 * Walks the live state of the game and gives a visitor named groups of fields, each reduced to a
 * hash. Walk goes through the scene's objects first, then the engine's own values, then the
 * settings; WalkObject finds the field table for each component's class through TableFor. Walking
 * is const yet fills the byAddress_ cache, so one StateHash must not be walked from two threads at
 * once.
 */
#include "engine/replay/StateHash.hpp"

#include <variant>

#include "engine/core/Random.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/store/SettingsStore.hpp"

namespace glumo::replay {

namespace {

template <class... T>
std::uint64_t HashOf(const T&... values) {
    Hash hash;
    (HashValue(hash, values), ...);
    return hash.value();
}

// Reached through the table registered for exactly Rigidbody, which makes the static_cast valid.
// The gravity and kinematic flags share the mass field, so a change in either shows up there.
void BodyFields(const Component& component, std::string_view owner, StateVisitor& visitor) {
    const auto& body = static_cast<const Rigidbody&>(component);
    visitor.Field(owner, "velocity", HashOf(body.velocity()));
    visitor.Field(owner, "position", HashOf(body.position()));
    visitor.Field(owner, "mass", HashOf(body.mass(), body.useGravity(), body.isKinematic()));
}

}  // namespace

// Looks up the exact class, so a class derived from Rigidbody does not get Rigidbody's table. A
// class without a table is cached as null, which spares it the second lookup too.
const StateHash::Table* StateHash::TableFor(const Component& component) const {
    const std::type_info* type = &typeid(component);
    if (const auto cached = byAddress_.find(type); cached != byAddress_.end()) return cached->second;
    const auto found = tables_.find(std::type_index(*type));
    const Table* table = found != tables_.end() ? &found->second : nullptr;
    byAddress_.emplace(type, table);  // once per class: a steady frame meets no new one
    return table;
}

void StateHash::WalkObject(const GameObject& object, StateVisitor& visitor) const {
    visitor.Group(object.name());
    Hash identity;
    identity.Text(object.name());
    identity.Text(object.tag());
    identity.U64(object.components().size());
    for (const auto& owned : object.components()) {
        const Component& component = *owned;
        const Table* table = TableFor(component);
        // A component without a table gives no fields of its own, but its presence and enabled
        // flag still count in the identity.
        identity.Text(table != nullptr ? table->name : std::string_view());
        identity.U64(component.enabled() ? 1 : 0);
        if (table != nullptr) table->fields(component, table->name, visitor);
    }
    visitor.Field("object", "name, tag and components", identity.value());
    visitor.Field("object", "active", HashOf(object.activeSelf()));
    const Transform& transform = object.transform();
    visitor.Field("transform", "localPosition", HashOf(transform.localPosition));
    visitor.Field("transform", "localRotation", HashOf(transform.localRotation));
    visitor.Field("transform", "localScale", HashOf(transform.localScale));
}

StateHash::StateHash(Parts parts) : parts_(parts) {
    Add(typeid(Rigidbody), "Rigidbody", BodyFields);
}

void StateHash::Walk(StateVisitor& visitor) const {
    parts_.scene.ForEachObject([&](const GameObject& object) {
        if (!object.destroyed()) WalkObject(object, visitor);
    });
    visitor.Group("engine");
    const Time& time = parts_.time;
    visitor.Field("engine", "frame", HashOf(time.frameCount()));
    visitor.Field("engine", "time", HashOf(time.time(), time.timeScale()));
    visitor.Field("engine", "random", HashOf(parts_.random.Peek()));
    visitor.Field("engine", "scene", HashOf(parts_.scenes.activeSceneName()));
    visitor.Group("settings");
    for (const auto& [key, value] : parts_.store.values()) {
        Hash hash;
        // The type's index goes in first, so an int and a float with the same bits are hashed from
        // different input.
        hash.U64(value.index());
        std::visit([&hash](const auto& v) { HashValue(hash, v); }, value);
        visitor.Field("settings", key, hash.value());
    }
}

}  // namespace glumo::replay
