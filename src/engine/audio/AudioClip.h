#pragma once

#include <filesystem>
#include <optional>
#include <string>

class Data;

/// One of the game's baked sounds, by name ("Button"). Nothing is loaded until it plays.
class AudioClip {
public:
    AudioClip() = default;
    explicit AudioClip(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    explicit operator bool() const { return !name_.empty(); }
    auto operator<=>(const AudioClip&) const = default;

    bool Exists() const { return File().has_value(); }
    std::optional<std::filesystem::path> File() const;
    /// In seconds, with or without a sound device; 0 for a clip that is missing or damaged.
    float Length() const;

    /// As a field, a clip is written as its name.
    void Read(const Data& data);

private:
    std::string name_;
};
