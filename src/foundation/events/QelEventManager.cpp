/*
 * Keeps the listeners of each event id in one global map and calls them when that id is
 * dispatched. Registering refuses a duplicate, and dispatching works on a copy of the list, so
 * listeners may add or remove others, or themselves, while they run. Listeners whose owner is gone
 * are not announced by anyone: they are skipped when met and swept out when their id is next
 * registered, dispatched or removed from.
 */
#include "foundation/events/QelEventManager.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/Global.h"
#include "foundation/log/Qel.h"

namespace {

struct EventObj {
    Tag _tag;
    QelEventManager::Listener _callback;
};

/// An id is present only while it has a listener.
using Registry = std::map<std::string, std::vector<EventObj>, std::less<>>;
Global<Registry> _listerners;

// Removes the matching listeners and the dead ones, then the id itself if none remain. Returns the
// entry to look at next, since the given one may have been erased; the end iterator passes
// through, so a failed `find` can be handed in directly.
template <class Predicate>
Registry::iterator RemoveWhere(Registry::iterator entry, Predicate matches) {
    if (entry == _listerners->end()) return entry;
    std::erase_if(entry->second, [&](const EventObj& listener) {
        return !listener._callback.IsAlive() || matches(listener);
    });
    return entry->second.empty() ? _listerners->erase(entry) : std::next(entry);
}

template <class Predicate>
bool HasListener(std::string_view id, Predicate matches) {
    const auto entry = _listerners->find(id);
    return entry != _listerners->end() && std::ranges::any_of(entry->second, [&](const EventObj& listener) {
               return listener._callback.IsAlive() && matches(listener);
           });
}

// The predicate refers to the caller's tag, so it must not outlive that tag.
auto Tagged(const Tag& tag) {
    return [&tag](const EventObj& listener) { return listener._tag.Matches(tag); };
}

void DropDestroyed(std::string_view id) {
    RemoveWhere(_listerners->find(id), [](const EventObj&) { return false; });
}

}  // namespace

void QelEventManager::addEventListener(std::string_view id, Listener callback, Tag tag) {
    // A duplicate has both the same callback and the same tag. Tags are compared with `==`, as
    // `Matches` would never see two untagged listeners as equal. The same callback under another
    // tag is registered again and is called twice.
    if (HasListener(
            id, [&](const EventObj& other) { return other._callback == callback && other._tag == tag; })) {
        Qel::LogFormat("QelEventManager addEventListener 이미 등록된 거네.. {}", id);
        return;
    }
    DropDestroyed(id);
    (*_listerners)[std::string(id)].push_back({std::move(tag), std::move(callback)});
}

void QelEventManager::addOneShotListener(std::string_view id, Lifetime owner, std::function<void()> action,
                                         Tag tag) {
    // Copies of a listener share this closure, so emptying `action` also silences a copy that a
    // dispatch in progress has yet to call. The removal comes before the action runs, so an action
    // that raises the same event does not run again.
    const auto once = [action = std::move(action)](ZEvent& event) mutable {
        if (!action) return;
        removeEventListener(event);
        std::exchange(action, nullptr)();
    };
    addEventListener(id, Listener(owner, once), std::move(tag));
}

void QelEventManager::dispatchEvent(std::string_view id, ZEvent record) {
    const auto entry = _listerners->find(id);
    if (entry == _listerners->end()) return;
    record._eventID = id;
    // One record serves the whole round: a change that a listener makes to its data is seen by
    // those after it, while the tag and callback are set anew for each.
    for (const EventObj& listener : std::vector(entry->second)) {
        record._tag = listener._tag;
        record._callback = listener._callback;
        listener._callback(record);
    }
    // Looks the id up again, because a listener may have erased the entry.
    DropDestroyed(id);
}

void QelEventManager::removeEventListener(const ZEvent& record) {
    removeEventListener(record._eventID, record._callback);
}

void QelEventManager::removeEventListener(std::string_view id, const Listener& callback) {
    const auto entry = _listerners->find(id);
    if (entry == _listerners->end()) {
        Qel::LogFormat("can`t find listener!! {}", id);
        return;
    }
    // Takes out only the first equal callback; one registered under a second tag stays until it is
    // removed in turn.
    const auto first = std::ranges::find(entry->second, callback, &EventObj::_callback);
    if (first != entry->second.end()) entry->second.erase(first);
    DropDestroyed(id);
}

void QelEventManager::removeEventListenerByTag(std::string_view id, const Tag& tag) {
    RemoveWhere(_listerners->find(id), Tagged(tag));
}

void QelEventManager::removeEventListenerByTag(const Tag& tag) {
    // There is no increment, because `RemoveWhere` already gives the next entry. An empty tag
    // matches nothing, so it clears out only dead listeners.
    for (auto entry = _listerners->begin(); entry != _listerners->end();)
        entry = RemoveWhere(entry, Tagged(tag));
}

void QelEventManager::clearEventListener(std::string_view id) {
    _listerners->erase(std::string(id));
}

bool QelEventManager::isHaveEventListener(std::string_view id, const Tag& tag) {
    return HasListener(id, Tagged(tag));
}

int QelEventManager::positionOf(std::string_view id, const Tag& tag) {
    const auto entry = _listerners->find(id);
    if (entry == _listerners->end()) return -1;
    int position = 0;
    for (const EventObj& listener : entry->second) {
        // Dead listeners take no position: with a dead one, then A, then B, the answer for B is 1.
        if (!listener._callback.IsAlive()) continue;
        if (listener._tag.Matches(tag)) return position;
        ++position;
    }
    return -1;
}

bool QelEventManager::isHaveEventListener(std::string_view id, const Listener& callback) {
    return HasListener(id, [&](const EventObj& listener) { return listener._callback == callback; });
}

void QelEventManager::Log() {
    std::string summary = "\n Current event listener!\n";
    for (const auto& [id, listeners] : *_listerners) {
        // The count includes dead listeners that have not been swept out yet.
        const std::string line = fmt::format("    {} count :{}", id, listeners.size());
        Qel::Log(line);
        summary += line + "\n";
    }
    Qel::Log(summary);
}
