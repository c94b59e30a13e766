#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

namespace glumo {

// A key of the settings store together with the type of value it holds (a 32-bit integer, a float
// or a string). SettingsStore::Get and Set take it, so a key read or written as another type does
// not compile; the stored file knows only the name.
template <class T>
class Key {
    static_assert(std::is_same_v<T, std::int32_t> || std::is_same_v<T, float> ||
                      std::is_same_v<T, std::string>,
                  "the store holds 32-bit integers, floats and strings");

public:
    using Value = T;

    explicit Key(std::string name) : name_(std::move(name)) {}

    [[nodiscard]] const std::string& name() const { return name_; }

private:
    std::string name_;
};

}  // namespace glumo
