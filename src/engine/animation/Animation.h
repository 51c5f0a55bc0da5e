#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Clip.h"

/// Names `Resources/Animations/<name>.json`: the clips of an Animator, read once and shared. It may be empty.
class Animation {
public:
    struct Contents {
        /// The objects that the clips move, by name; "" is the animator's own.
        std::vector<std::string> parts;
        std::vector<Clip> clips;
        /// The clip that plays when the animator is enabled, or "".
        std::string start;
    };

    Animation() = default;
    /// Throws a DataError when the file is missing or wrong. "" gives the empty one.
    explicit Animation(std::string name);

    const std::string& Name() const { return name_; }
    const Contents& Get() const;

    /// As a field, it is written as its name.
    void Read(const Data& data);

private:
    std::string name_;
    std::shared_ptr<const Contents> contents_;
};
