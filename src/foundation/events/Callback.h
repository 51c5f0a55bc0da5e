#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Ref.h"

/// A function with an owner, which can be compared and so be found again. Two made from the same method of
/// the same object are equal; a closure equals only its own copies. The function may leave out the arguments.
template <class... Arguments>
class Callback {
public:
    Callback() = default;

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(Owner* owner, Method method) : Callback(Lifetime(owner), std::bind_front(method, owner)) {
        static_assert(sizeof method <= sizeof method_);
        std::memcpy(method_.data(), &method, sizeof method);
        target_ = static_cast<const Referent*>(owner)->InstanceId();
        type_ = &typeid(Method);
    }

    template <class Function>
        requires(!std::is_member_function_pointer_v<Function>)
    Callback(Lifetime owner, Function function) : owner_(owner.UntilDestroyed()), type_(&typeid(Function)) {
        function_ = std::make_shared<std::function<void(Arguments...)>>(
            [function = std::move(function)]([[maybe_unused]] Arguments... arguments) mutable {
                if constexpr (std::is_invocable_v<Function&, Arguments...>) {
                    function(arguments...);
                } else {
                    function();
                }
            });
    }

    /// Set, and its owner not destroyed.
    bool IsAlive() const { return function_ && owner_.IsAlive(); }
    explicit operator bool() const { return function_ != nullptr; }
    const std::type_info& Type() const { return *type_; }

    void operator()(Arguments... arguments) const {
        if (IsAlive()) (*std::shared_ptr(function_))(arguments...);
    }
    bool operator==(const Callback& other) const {
        return target_ != 0 ? target_ == other.target_ && method_ == other.method_
                            : function_ == other.function_;
    }

private:
    Lifetime owner_;
    std::shared_ptr<std::function<void(Arguments...)>> function_;
    int target_ = 0;
    std::array<std::byte, 2 * sizeof(void*)> method_{};
    const std::type_info* type_ = &typeid(void);
};
