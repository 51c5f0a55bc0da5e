#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Global.h"

class IBaseEventListener {
public:
    virtual ~IBaseEventListener() = default;
};

/// Hears the events of one type. It is unregistered when it is destructed, if it has not left before.
template <class T>
class IEventListener : public IBaseEventListener {
public:
    IEventListener() = default;
    IEventListener(const IEventListener&) {}
    IEventListener& operator=(const IEventListener&) { return *this; }
    ~IEventListener() override;

    virtual void HandleEvent(T event) = 0;
};

/// The typed event bus of a level: an event reaches the listeners of exactly its type, in registration order.
class EventManager {
public:
    template <class T>
    static void RegisterListener(IEventListener<T>* listener) {
        RegisteredListeners<T>->push_back(listener);
    }

    /// Removes one registration of the listener.
    template <class T>
    static void UnregisterListener(IEventListener<T>* listener) {
        auto& listeners = *RegisteredListeners<T>;
        if (const auto found = std::ranges::find(listeners, listener); found != listeners.end())
            listeners.erase(found);
    }

    /// A listener that leaves meanwhile is not called; one that joins hears the next event.
    template <class T>
    static void RaiseEvent(T event) {
        const auto& listeners = *RegisteredListeners<T>;
        for (IEventListener<T>* listener : std::vector(listeners)) {
            if (std::ranges::find(listeners, listener) != listeners.end()) listener->HandleEvent(event);
        }
    }

private:
    template <class>
    friend class IEventListener;

    template <class T>
    static inline Global<std::vector<IEventListener<T>*>> RegisteredListeners;
};

template <class T>
IEventListener<T>::~IEventListener() {
    std::erase(*EventManager::RegisteredListeners<T>, this);
}
