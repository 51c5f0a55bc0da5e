#pragma once

#include <vector>

#include "foundation/events/Callback.h"

/// Listeners that can be taken off again one by one.
template <class... Arguments>
class CallbackList {
public:
    using Listener = Callback<Arguments...>;

    void Add(Listener listener) {
        std::erase_if(listeners_, [](const Listener& other) { return !other.IsAlive(); });
        listeners_.push_back(std::move(listener));
    }
    void Remove(const Listener& listener) { std::erase(listeners_, listener); }

    /// Calls those who were listening when it began.
    void Invoke(Arguments... arguments) const {
        for (const Listener& listener : std::vector(listeners_)) listener(arguments...);
    }

private:
    std::vector<Listener> listeners_;
};
