#pragma once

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

// A non-owning reference that reads as "not set" once its target is destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* target) : ptr_(target) {  // NOLINT: implicit on purpose, like a pointer
        if (target != nullptr) life_ = target->Lifetime();
    }

    [[nodiscard]] T* get() const { return (ptr_ != nullptr && !life_.expired()) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<char> life_;
};

}  // namespace glumo
