#pragma once

#include <cstdint>
#include <cstring>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Component.hpp"
#include "engine/core/FieldTable.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Weak.hpp"

namespace glumo {
class Random;
class Scene;
class SceneManager;
class SettingsStore;
class Time;
}  // namespace glumo

namespace glumo::replay {

// A 64-bit hash of values, from their bits and bytes only, so every build and compiler agrees.
class Hash {
public:
    void U64(std::uint64_t v) {
        std::uint64_t z = state_ ^ (v + 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        state_ = z ^ (z >> 31);
    }
    void F32(float v) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        U64(bits);
    }
    void F64(double v) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        U64(bits);
    }
    void Text(std::string_view text) {
        std::uint64_t word = text.size();
        U64(word);
        for (std::size_t i = 0; i < text.size(); i += 8) {
            word = 0;
            const std::size_t n = std::min<std::size_t>(8, text.size() - i);
            for (std::size_t k = 0; k < n; ++k)
                word |= static_cast<std::uint64_t>(static_cast<unsigned char>(text[i + k])) << (8 * k);
            U64(word);
        }
    }
    [[nodiscard]] std::uint64_t value() const { return state_; }

private:
    std::uint64_t state_ = 0x243F6A8885A308D3ULL;
};

// What a walk of the game's state tells, in a fixed order: groups (an object, then "engine" and
// "settings"), each followed by its fields' hashes.
class StateVisitor {
public:
    virtual ~StateVisitor() = default;
    virtual void Group(std::string_view name) = 0;
    // `owner` names where the field lives: "object", "transform", "Rigidbody" or a component class.
    virtual void Field(std::string_view owner, std::string_view field, std::uint64_t hash) = 0;
};

namespace detail {
template <class T>
inline constexpr bool kOwning = false;
template <class T>
inline constexpr bool kOwning<std::shared_ptr<T>> = true;
template <class T>
inline constexpr bool kOwning<std::unique_ptr<T>> = true;
template <class T>
inline constexpr bool kWeak = false;
template <class T>
inline constexpr bool kWeak<Weak<T>> = true;
}  // namespace detail

// A field's value into the hash, by the same rules as the state dump shows it: a reference by the
// name of the object it points at (addresses differ from run to run), an object the component holds
// by whether it holds one, a list entry by entry.
template <class T>
void HashValue(Hash& hash, const T& value) {
    if constexpr (std::is_same_v<T, float>) {
        hash.F32(value);
    } else if constexpr (std::is_same_v<T, double>) {
        hash.F64(value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        hash.U64(static_cast<std::uint64_t>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        hash.Text(value);
    } else if constexpr (std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> ||
                         std::is_same_v<T, glm::vec4> || std::is_same_v<T, glm::quat>) {
        for (int i = 0; i < T::length(); ++i) hash.F32(value[i]);
    } else if constexpr (std::is_pointer_v<T>) {
        using Target = std::remove_cv_t<std::remove_pointer_t<T>>;
        if (value == nullptr) {
            hash.U64(0);
        } else if constexpr (std::is_same_v<Target, GameObject>) {
            hash.Text(value->name());
        } else {
            static_assert(std::is_base_of_v<Component, Target>,
                          "a referenced field is hashed by its object's name");
            hash.Text(value->gameObject().name());
        }
    } else if constexpr (detail::kOwning<T>) {
        hash.U64(value != nullptr ? 1 : 0);
    } else if constexpr (detail::kWeak<T>) {
        HashValue(hash, value.get());
    } else {
        hash.U64(static_cast<std::uint64_t>(std::size(value)));
        for (const auto& entry : value) HashValue(hash, entry);
    }
}

// Walks what the game is: every object (the fields of each component whose class has a field
// table registered, its physics body, then its name, tag and components, active flag and local
// transform), then the engine's frame count, time, time scale, random state and scene, then
// every saved setting. The walk allocates nothing once the registry is built.
class StateHash {
public:
    struct Parts {
        const Scene& scene;
        const Time& time;
        const Random& random;
        const SettingsStore& store;
        const SceneManager& scenes;
    };
    using FieldsFn = void (*)(const Component& component, std::string_view owner, StateVisitor& visitor);

    // Physics bodies are hashed from the start; the game's classes are registered by the app.
    explicit StateHash(Parts parts);

    // Hashes the fields of every component of class T by its field table, under `name`.
    template <class T>
    void Register(std::string_view name) {
        Add(typeid(T), name, [](const Component& component, std::string_view owner, StateVisitor& visitor) {
            ForEachField(static_cast<const T&>(component), [&](const auto& field, const auto& value) {
                Hash hash;
                HashValue(hash, value);
                visitor.Field(owner, field.name, hash.value());
            });
        });
    }
    // The same with a hashing function of one's own.
    void Add(std::type_index type, std::string_view name, FieldsFn fields) {
        tables_[type] = {name, fields};
        byAddress_.clear();
    }

    void Walk(StateVisitor& visitor) const;

private:
    struct Table {
        std::string_view name;
        FieldsFn fields = nullptr;
    };
    void WalkObject(const GameObject& object, StateVisitor& visitor) const;
    // The class's table, or nullptr; a cheap look-up by the type's address after the first.
    [[nodiscard]] const Table* TableFor(const Component& component) const;

    Parts parts_;
    std::unordered_map<std::type_index, Table> tables_;
    mutable std::unordered_map<const std::type_info*, const Table*> byAddress_;
};

}  // namespace glumo::replay
