#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace detail {

/// What handles check themselves against. A slot is reused, with a new generation, once its referent is gone.
struct Slot {
    uint32_t generation = 1;
    uint32_t use = 1;
};
inline std::vector<Slot> slots(1);

[[noreturn]] void ThrowEmptyRef(const char* signature);

}  // namespace detail

/// Anything that a Ref or a Lifetime can watch: scene objects, components, and plain objects that listen.
class Referent {
public:
    Referent();
    Referent(const Referent&) = delete;
    Referent& operator=(const Referent&) = delete;
    virtual ~Referent();

    /// A number that no other referent has.
    int InstanceId() const { return instanceId_; }
    bool IsDestroyed() const { return detail::slots[slot_].generation != generation_; }

protected:
    /// Empties every Ref to this, ahead of the destructor.
    void Expire();
    /// Ends every Lifetime taken so far; Refs stay valid.
    void EndLifetimes() { detail::slots[slot_].use += IsDestroyed() ? 0 : 1; }

private:
    template <class>
    friend class Ref;
    friend class Lifetime;

    uint32_t slot_;
    uint32_t generation_;
    int instanceId_;
};

/// A pointer that reads as empty once its target is destroyed. Anything that keeps hold of an object past the
/// current frame holds one of these. Going through an empty one throws, and the engine logs that as a fault.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (!target) return;
        slot_ = static_cast<const Referent*>(target)->slot_;
        generation_ = static_cast<const Referent*>(target)->generation_;
    }
    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Ref(const Ref<Derived>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return target_ && detail::slots[slot_].generation == generation_ ? target_ : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target) detail::ThrowEmptyRef(__PRETTY_FUNCTION__);
        return target;
    }

private:
    T* target_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

/// What a callback is bound to. It ends when its owner is destroyed or goes back to its pool, so that timers
/// and tweens never reach into a pooled object's next use. Made from nullptr it is unbound, and never ends.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(std::nullptr_t) {}
    Lifetime(const Referent* owner) {
        if (!owner) return;
        slot_ = owner->slot_;
        generation_ = owner->generation_;
        use_ = detail::slots[slot_].use;
    }
    /// An empty Ref gives a lifetime that has already ended.
    template <class T>
    Lifetime(const Ref<T>& owner) : Lifetime(owner.Get()) {
        if (!owner) generation_ = 0;
    }

    /// The same, but lasting through the owner's stays in a pool. Listeners are bound this way.
    Lifetime UntilDestroyed() const {
        Lifetime whole = *this;
        whole.use_ = kEveryUse;
        return whole;
    }

    bool IsAlive() const {
        const detail::Slot& slot = detail::slots[slot_];
        return slot.generation == generation_ && (use_ == kEveryUse || slot.use == use_);
    }
    bool IsBoundTo(const Referent* owner) const {
        return owner && owner->slot_ == slot_ && owner->generation_ == generation_;
    }

private:
    static constexpr uint32_t kEveryUse = 0;

    uint32_t slot_ = 0;
    uint32_t generation_ = 1;
    uint32_t use_ = kEveryUse;
};

/// Wraps a callback so that it does nothing once `lifetime` has ended: `Bind(this, [this](bool ok) { ... })`.
template <class Function>
auto Bind(Lifetime lifetime, Function function) {
    return [ lifetime, function = std::move(function) ](auto&&... arguments) mutable -> void
               requires std::invocable<Function&, decltype(arguments)...>
    {
        if (lifetime.IsAlive()) function(std::forward<decltype(arguments)>(arguments)...);
    };
}
