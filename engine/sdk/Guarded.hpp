#pragma once

#include <memory>
#include <utility>

#include "engine/core/Weak.hpp"

namespace glumo {

// Wraps an SDK callback so that it does nothing once `owner` is destroyed: a component passes
// Guarded(*this, [this] { ... }) and a callback that arrives after its scene was left is dropped.
// The check runs where the callback runs, which for every SDK here is the main thread.
template <class F>
[[nodiscard]] auto Guarded(const Tracked& owner, F callback) {
    return [owner = owner.Lifetime(), callback = std::move(callback)](auto&&... args) mutable {
        if (!owner.expired()) callback(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace glumo
