#pragma once

// A component's field table: each public field that others read (the state dump, a wiring check, the
// scene tests) declared once, with its name as spelled in the component, how to read it and its kind.
// A component's header declares the table right after the class, in the order of the fields:
//
//     constexpr auto Fields(FieldsOf<Ball>) {
//         using namespace fields;
//         return std::make_tuple(Required("k", &Ball::k), Reference("shadow", &Ball::shadow),
//                                Value("speed", &Ball::speed));
//     }
//
// A static member or a computed field names its owner: `Value.Of<Shop>("x", &Shop::x)`.
// Adding a field to the table is all it takes for it to be dumped, and, as a required reference,
// checked. The table is typed: a reference must be something `fields::IsSet` can test, and the names
// of one table are checked to be distinct when it is compiled.

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/Weak.hpp"

namespace glumo {

// What a field is to the checks that read the table.
enum class FieldKind {
    Value,      // data, or state the component keeps itself: never checked for being set
    Reference,  // an object or component the scene sets (or the component finds as it starts); the
                // component copes without it, but a scene built complete sets it
    Required,   // a reference the component cannot do its work without: its wiring check names it
};

// One field of `Owner`. `Read` is a pointer to a data member, a pointer to a static member, or a
// function of `const Owner&` that computes what the field shows.
template <class Owner, class Read, FieldKind K>
struct Field {
    static constexpr FieldKind kind = K;

    std::string_view name;
    Read read;

    // The field's value on `owner`: the member itself, or what the function computes.
    constexpr decltype(auto) Of(const Owner& owner) const {
        if constexpr (std::is_member_object_pointer_v<Read>) {
            return (owner.*read);
        } else if constexpr (std::is_pointer_v<Read> && std::is_object_v<std::remove_pointer_t<Read>>) {
            return (*read);
        } else {
            return read(owner);
        }
    }
};

// The tag a component's table is found by: `Fields(FieldsOf<Ball>{})`, looked up beside `Ball`.
template <class Owner>
struct FieldsOf {};

// `Owner`'s field table.
template <class Owner>
constexpr auto TableOf() {
    return Fields(FieldsOf<Owner>{});
}

namespace fields {

// Makes the fields of one kind: `Reference("shadow", &Ball::shadow)` for a data member, and
// `Value.Of<Shop>("x", &Shop::x)` or `Reference.Of<Shop>("tags", [](const Shop& s) { ... })` for a
// static member or a computed field, whose owner is named.
template <FieldKind K>
struct FieldsOfKind {
    // The data member `member` of `Owner`, named `name`.
    template <class Owner, class M>
    constexpr Field<Owner, M Owner::*, K> operator()(std::string_view name, M Owner::*member) const {
        return {name, member};
    }
    // A static member of `Owner` (its address) or a function of `const Owner&`, named `name`.
    template <class Owner, class Read>
    static constexpr Field<Owner, Read, K> Of(std::string_view name, Read read) {
        return {name, read};
    }
};

inline constexpr FieldsOfKind<FieldKind::Value> Value{};
inline constexpr FieldsOfKind<FieldKind::Reference> Reference{};
inline constexpr FieldsOfKind<FieldKind::Required> Required{};

// What each of a list of reference fields holds, from the fields' addresses.
template <class T, std::size_t N>
constexpr std::array<T*, N> Targets(const std::array<T* const*, N>& fields) {
    std::array<T*, N> targets{};
    for (std::size_t i = 0; i < N; ++i) targets[i] = *fields[i];
    return targets;
}

// A computed list of N entries, the i-th one `read(i)`.
template <std::size_t N, class Read>
constexpr auto ListOf(Read read) {
    std::array<decltype(read(std::size_t{0})), N> list{};
    for (std::size_t i = 0; i < N; ++i) list[i] = read(i);
    return list;
}

// Whether a reference points at something. A list is set when it has entries and each one is set.
template <class T>
constexpr bool IsSet(const T* target) {
    return target != nullptr;
}
template <class T>
bool IsSet(const std::shared_ptr<T>& target) {
    return target != nullptr;
}
template <class T>
bool IsSet(const std::unique_ptr<T>& target) {
    return target != nullptr;
}
template <class T>
bool IsSet(const Weak<T>& target) {
    return target.get() != nullptr;
}
template <class T>
bool IsSet(const std::vector<T*>& list) {
    return !list.empty() && std::all_of(list.begin(), list.end(), [](const T* e) { return IsSet(e); });
}
template <class T, std::size_t N>
bool IsSet(const std::array<T*, N>& list) {
    return N > 0 && std::all_of(list.begin(), list.end(), [](const T* e) { return IsSet(e); });
}

// True when no two fields of the table share a name (a dump would show only one of them).
template <class Table>
constexpr bool DistinctNames(const Table& table) {
    return std::apply(
        [](const auto&... field) {
            const std::array<std::string_view, sizeof...(field)> names{field.name...};
            for (std::size_t i = 0; i < names.size(); ++i) {
                for (std::size_t j = i + 1; j < names.size(); ++j) {
                    if (names[i] == names[j]) return false;
                }
            }
            return true;
        },
        table);
}

}  // namespace fields

// Calls `visit(field, value)` for each field of `Owner`'s table, in table order; `field.name` and
// `field.kind` say which field it is.
template <class Owner, class Visit>
void ForEachField(const Owner& owner, Visit&& visit) {
    static_assert(fields::DistinctNames(TableOf<Owner>()), "two fields of one table share a name");
    std::apply([&](const auto&... field) { (visit(field, field.Of(owner)), ...); }, TableOf<Owner>());
}

// The names of `Owner`'s fields, in table order.
template <class Owner>
std::vector<std::string_view> FieldNames() {
    return std::apply([](const auto&... field) { return std::vector<std::string_view>{field.name...}; },
                      TableOf<Owner>());
}

// The required references of `owner` that are unset, in table order: what a wiring check reports.
template <class Owner>
std::vector<std::string_view> MissingRequired(const Owner& owner) {
    std::vector<std::string_view> missing;
    ForEachField(owner, [&missing](const auto& field, const auto& value) {
        if constexpr (std::remove_cvref_t<decltype(field)>::kind == FieldKind::Required) {
            if (!fields::IsSet(value)) missing.push_back(field.name);
        }
    });
    return missing;
}

// Every reference of `owner`, required or not, that is unset, in table order: a scene built complete
// leaves none.
template <class Owner>
std::vector<std::string_view> UnsetReferences(const Owner& owner) {
    std::vector<std::string_view> unset;
    ForEachField(owner, [&unset](const auto& field, const auto& value) {
        if constexpr (std::remove_cvref_t<decltype(field)>::kind != FieldKind::Value) {
            if (!fields::IsSet(value)) unset.push_back(field.name);
        }
    });
    return unset;
}

// The names joined by ", ", for a log line or a test message.
inline std::string JoinNames(const std::vector<std::string_view>& names) {
    std::string joined;
    for (const std::string_view name : names) {
        if (!joined.empty()) joined += ", ";
        joined += name;
    }
    return joined;
}

}  // namespace glumo
