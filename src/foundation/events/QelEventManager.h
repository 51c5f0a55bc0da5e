#pragma once

#include <string_view>

#include "foundation/events/EventIds.h"
#include "foundation/events/ZEvent.h"

/// The string-keyed event bus. Listeners run at once, in the order in which they registered; one whose owner
/// has been destroyed is skipped, and dropped.
class QelEventManager {
public:
    using Listener = Callback<ZEvent&>;

    static void addEventListener(std::string_view id, Listener callback, Tag tag = {});
    /// `addEventListener(id, this, &Widget::OnEvent, this)`, or a closure in place of the method. Either
    /// takes a `ZEvent&` or nothing. With nullptr as its owner a closure is unbound.
    template <class Owner, class Function>
        requires(!std::same_as<Owner, Listener>)
    static void addEventListener(std::string_view id, Owner owner, Function function, Tag tag = {}) {
        addEventListener(id, Listener(owner, std::move(function)), std::move(tag));
    }
    /// A listener that removes itself when it is first called.
    static void addOneShotListener(std::string_view id, Lifetime owner, std::function<void()> action,
                                   Tag tag = {});

    /// Calls those who were listening when it began, even if they are removed meanwhile.
    static void dispatchEvent(std::string_view id, ZEvent record = {});

    /// Removes the listener that is being called with this record.
    static void removeEventListener(const ZEvent& record);
    static void removeEventListener(std::string_view id, const Listener& callback);
    static void removeEventListenerByTag(std::string_view id, const Tag& tag);
    static void removeEventListenerByTag(const Tag& tag);
    static void clearEventListener(std::string_view id);

    static bool isHaveEventListener(std::string_view id, const Tag& tag);
    /// Where the first listener of that tag comes among those of the id, which are called in the order in
    /// which they were added; -1 when it has none.
    static int positionOf(std::string_view id, const Tag& tag);
    static bool isHaveEventListener(std::string_view id, const Listener& callback);

    /// Writes the number of listeners of every id to the log.
    static void Log();
};
