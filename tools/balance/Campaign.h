#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// What a level allows and asks of the player.
struct Allowance {
    int shots = 0;
    std::array<int, 3> stars{};

    bool operator==(const Allowance&) const = default;
};

/// The text map of a shipped level.
struct CampaignMap {
    int number = 0;
    std::filesystem::path file;
    std::string text;

    bool IsSpecialStage() const;
    /// The text of its level file.
    std::string Compile() const;
    /// Changes whenever the way it plays does: comments, spacing, shots and stars are no part of it.
    std::string Fingerprint() const;

    Allowance GetAllowance() const;
    /// Changes `text` alone, not the file.
    void SetAllowance(const Allowance& allowance);
};

/// A path in the source tree.
std::filesystem::path SourcePath(std::string_view relativePath);

/// The levels in order, and then the special stages.
std::vector<CampaignMap> ReadCampaign();
