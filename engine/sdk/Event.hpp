#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Weak.hpp"

namespace glumo {

// An SDK event with any number of handlers, raised on the main thread. A handler added with an
// owner is dropped once the owner is destroyed, so a scene that is gone is never called back.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // Adds a handler that stays as long as the event; an empty handler is ignored.
    void Add(Handler handler) {
        if (handler) handlers_.push_back(Entry{std::move(handler), {}, false});
    }
    // Adds a handler that is dropped once `owner` (a component, usually) is destroyed.
    void Add(const Tracked& owner, Handler handler) {
        if (handler) handlers_.push_back(Entry{std::move(handler), owner.Lifetime(), true});
    }

    // Calls every live handler in the order added. Handlers may add handlers (they wait for the
    // next raise) or destroy the object that holds the event.
    void Raise(Args... args) {
        std::erase_if(handlers_, [](const Entry& e) { return e.guarded && e.owner.expired(); });
        const std::vector<Entry> snapshot = handlers_;
        for (const Entry& e : snapshot) {
            if (!e.guarded || !e.owner.expired()) e.handler(args...);
        }
    }

    // Handlers added and not yet dropped (owners destroyed since the last raise still count).
    [[nodiscard]] std::size_t size() const { return handlers_.size(); }

private:
    struct Entry {
        Handler handler;
        std::weak_ptr<char> owner;
        bool guarded = false;
    };
    std::vector<Entry> handlers_;
};

}  // namespace glumo
