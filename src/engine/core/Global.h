#pragma once

#include <functional>
#include <memory>

/// Puts all process-wide state back as it was when the process began, so that the game can start again.
void ResetGlobals();

namespace detail {
void ForgetOnNextReset(std::function<void()> forget);
}

/// Process-wide state: made on first use, and forgotten by ResetGlobals in the reverse order of making.
template <class T>
class Global {
public:
    constexpr Global() = default;

    T& operator*() {
        if (!value_) {
            value_ = std::make_unique<T>();
            detail::ForgetOnNextReset([this] { value_.reset(); });
        }
        return *value_;
    }
    T* operator->() { return &**this; }

private:
    std::unique_ptr<T> value_;
};

/// For plain static fields. Declared beside them, it runs at every ResetGlobals:
/// `const ResetHook reset{[] { Widget::ActiveCount = 0; }};`
struct ResetHook {
    explicit ResetHook(void (*reset)());
};
