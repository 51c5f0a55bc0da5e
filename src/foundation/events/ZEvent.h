#pragma once

#include <any>
#include <optional>
#include <string>

#include "foundation/events/Callback.h"
#include "foundation/events/Tag.h"

/// What a listener of the string-keyed bus receives.
struct ZEvent {
    /// The listener being called, and the tag it registered with.
    Callback<ZEvent&> _callback;
    std::string _eventID;
    std::any _data;
    Tag _tag;

    ZEvent() = default;
    // The requires clause keeps copies and moves away from it; the check knows only enable_if.
    // NOLINTBEGIN(bugprone-forwarding-reference-overload)
    /// An object or component travels as a pointer, any text as a std::string, all else as it is.
    template <class T>
        requires(!std::same_as<std::remove_cvref_t<T>, ZEvent>)
    explicit ZEvent(T&& data) {
        if constexpr (std::is_convertible_v<T, Referent*>) {
            _data = static_cast<Referent*>(data);
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            _data = std::string(data);
        } else {
            _data = std::forward<T>(data);
        }
    }
    // NOLINTEND(bugprone-forwarding-reference-overload)

    /// The object that the event carries, when it is a T.
    template <class T>
    T* Object() const {
        return dynamic_cast<T*>(Value<Referent*>().value_or(nullptr));
    }
    /// The value that the event carries, when it is a T.
    template <class T>
    std::optional<T> Value() const {
        const T* value = std::any_cast<T>(&_data);
        return value ? std::optional(*value) : std::nullopt;
    }
};
