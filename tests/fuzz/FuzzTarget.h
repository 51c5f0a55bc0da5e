#pragma once

#include <string>
#include <string_view>
#include <vector>

/// One kind of input that reaches the game from outside.
struct FuzzTarget {
    std::string_view name;
    /// Sound inputs to start from.
    std::vector<std::string> (*seeds)();
    /// Gives an input to its reader. A DataError is a refusal; any other exception is a finding.
    void (*read)(const std::string& input);
    /// Lets the whole game run on an input, and throws when it misbehaves. Null when reading is all there is.
    void (*play)(const std::string& input) = nullptr;

    /// Throws for an unknown name.
    static const FuzzTarget& Named(std::string_view name);

    // These two start an engine of their own.
    std::vector<std::string> Seeds() const;
    /// Why the input is refused; empty when it is accepted.
    std::string Refusal(const std::string& input) const;
};

// PlayerTargets.cpp
extern const FuzzTarget kRecordTarget, kReplyTarget, kSettingsTarget;
// ContentTargets.cpp
extern const FuzzTarget kLevelTarget, kTablesTarget, kControlTarget, kBundleTarget;
