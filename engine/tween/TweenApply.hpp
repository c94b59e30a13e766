#pragma once

// Internal to engine/tween.

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace glumo {

// What a tween does with its eased progress: a callable bool(float) kept in the tween's own
// storage, never on the heap, so that starting a tween in a steady frame allocates nothing. The
// manager's own lambdas fit; a larger one fails to compile.
class TweenApply {
public:
    static constexpr std::size_t kCapacity = 96;

    TweenApply() = default;
    TweenApply(std::nullptr_t) {}  // NOLINT: implicit on purpose, like std::function
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, TweenApply> && std::is_invocable_r_v<bool, F&, float>)
        TweenApply(F function) {  // NOLINT: implicit on purpose, like std::function
        Emplace(std::move(function));
    }
    TweenApply(TweenApply&& other) noexcept { TakeFrom(other); }
    TweenApply& operator=(TweenApply&& other) noexcept {
        if (this != &other) {
            Reset();
            TakeFrom(other);
        }
        return *this;
    }
    TweenApply& operator=(std::nullptr_t) {
        Reset();
        return *this;
    }
    TweenApply(const TweenApply&) = delete;
    TweenApply& operator=(const TweenApply&) = delete;
    ~TweenApply() { Reset(); }

    explicit operator bool() const { return ops_ != nullptr; }
    // Calls it; it must be set.
    bool operator()(float progress) { return ops_->call(storage_, progress); }

private:
    struct Ops {
        bool (*call)(void* self, float progress);
        void (*moveTo)(void* self, void* to);  // moves self into raw storage `to`, then ends self
        void (*destroy)(void* self);
    };

    template <class F>
    static constexpr Ops kOps{
        [](void* self, float progress) -> bool { return (*static_cast<F*>(self))(progress); },
        [](void* self, void* to) {
            ::new (to) F(std::move(*static_cast<F*>(self)));
            static_cast<F*>(self)->~F();
        },
        [](void* self) { static_cast<F*>(self)->~F(); },
    };

    template <class F>
    void Emplace(F function) {
        static_assert(sizeof(F) <= kCapacity, "a tween's state must fit TweenApply::kCapacity");
        static_assert(alignof(F) <= alignof(std::max_align_t));
        static_assert(std::is_nothrow_move_constructible_v<F>);
        ::new (static_cast<void*>(storage_)) F(std::move(function));
        ops_ = &kOps<F>;
    }
    void TakeFrom(TweenApply& other) {
        if (other.ops_ == nullptr) return;
        other.ops_->moveTo(other.storage_, storage_);
        ops_ = other.ops_;
        other.ops_ = nullptr;
    }
    void Reset() {
        if (ops_ != nullptr) ops_->destroy(storage_);
        ops_ = nullptr;
    }

    alignas(std::max_align_t) unsigned char storage_[kCapacity];
    const Ops* ops_ = nullptr;
};

}  // namespace glumo
