#pragma once

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace glumo {

// Something whose lifetime others may observe. Copies get a fresh lifetime of their own.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) : life_(std::make_shared<char>()) {}
    Tracked& operator=(const Tracked&) { return *this; }
    ~Tracked() = default;

    [[nodiscard]] std::weak_ptr<char> Lifetime() const { return life_; }

private:
    std::shared_ptr<char> life_ = std::make_shared<char>();
};

namespace detail {
// A dereference of a Weak with no target is a bug in its caller: stop there, saying what happened,
// rather than run on through a dangling pointer.
[[noreturn]] inline void DereferencedUnsetWeak() {
    std::fputs("glumo: a Weak whose target is gone or was never set was dereferenced\n", stderr);
    std::abort();
}
}  // namespace detail

// A non-owning reference that reads as "not set" once its target is destroyed. Dereferencing one
// that is not set (* or ->) aborts with a message, so test it (or get()) first.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* target) : ptr_(target) {  // NOLINT: implicit on purpose, like a pointer
        if (target != nullptr) life_ = target->Lifetime();
    }

    [[nodiscard]] T* get() const { return (ptr_ != nullptr && !life_.expired()) ? ptr_ : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = get();
        if (target == nullptr) detail::DereferencedUnsetWeak();
        return *target;
    }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<char> life_;
};

}  // namespace glumo
