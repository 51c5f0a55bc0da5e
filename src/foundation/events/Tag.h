#pragma once

#include <string>
#include <variant>

#include "engine/core/Ref.h"

/// Marks a listener, a delayed call or a poll so that it can be removed later: nothing, a number, a text or
/// an object. An object stands for its instance number, so `this` and `InstanceId()` are the same tag.
class Tag {
public:
    Tag() = default;
    Tag(std::nullptr_t) {}
    Tag(int number) : value_(number) {}
    Tag(const char* text) : value_(text) {}
    Tag(std::string_view text) : value_(std::string(text)) {}
    Tag(std::string text) : value_(std::move(text)) {}
    Tag(const Referent* object) {
        if (object) value_ = object->InstanceId();
    }

    bool operator==(const Tag&) const = default;
    /// Equal, and not empty: what has no tag is never found by one.
    bool Matches(const Tag& other) const { return value_.index() != 0 && *this == other; }

private:
    std::variant<std::monostate, int, std::string> value_;
};
