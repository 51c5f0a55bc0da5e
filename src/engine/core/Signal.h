#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"

using Action = std::function<void()>;

/// A list of callbacks, each skipped once its owner is destroyed. Pass nullptr as the owner of an unbound
/// one.
template <class... Arguments>
class Signal {
public:
    void Add(Lifetime owner, std::function<void(Arguments...)> callback) {
        std::erase_if(listeners_, [](const Listener& listener) { return !listener.owner.IsAlive(); });
        listeners_.push_back({owner.UntilDestroyed(), std::move(callback)});
    }
    void Remove(const Referent* owner) {
        std::erase_if(listeners_,
                      [owner](const Listener& listener) { return listener.owner.IsBoundTo(owner); });
    }
    void Clear() { listeners_.clear(); }
    bool IsEmpty() const { return listeners_.empty(); }

    /// Calls those who were listening when it began, so a callback may change the list.
    void Invoke(Arguments... arguments) const {
        for (const Listener& listener : std::vector(listeners_)) {
            if (listener.owner.IsAlive()) listener.callback(arguments...);
        }
    }

private:
    struct Listener {
        Lifetime owner;
        std::function<void(Arguments...)> callback;
    };
    std::vector<Listener> listeners_;
};
