/*
 * Loads the shipped level maps as text and answers questions about them by compiling that text.
 * Nothing is cached, so GetAllowance follows whatever SetAllowance last wrote.
 */
#include "balance/Campaign.h"

#include <algorithm>
#include <cstdint>
#include <sstream>

#include <fmt/format.h>

#include "board/levels/LevelJson.h"
#include "levelc/LevelMap.h"
#include "platform/storage/Files.h"

using namespace Corvalis;

namespace {

// A missing folder adds nothing, and subfolders are not entered. File names must start with a
// number, or std::stoi throws.
void AddMaps(const std::filesystem::path& folder, int numberOffset, std::vector<CampaignMap>& maps) {
    if (!std::filesystem::exists(folder)) return;
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(folder)) {
        if (file.extension() != ".level") continue;
        // The developers' test level is nobody's to balance.
        const int number = numberOffset + std::stoi(file.stem().string());
        if (number > 0) maps.push_back({number, file, Files::Read(file)});
    }
}

/// FNV-1a, which is the same with every standard library.
uint32_t Hash(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (const unsigned char byte : text) hash = (hash ^ byte) * 16777619u;
    return hash;
}

}  // namespace

bool CampaignMap::IsSpecialStage() const {
    return number >= LevelInfo::kFirstSpecialStage;
}

std::string CampaignMap::Compile() const {
    return LevelMap::Compile(text, {.fileName = file.string(), .number = number, .isShipped = true});
}

std::string CampaignMap::Fingerprint() const {
    CampaignMap plain = *this;
    // Every map gets the same made-up allowance before hashing, so tuning shots or stars leaves
    // the fingerprint, and the games stored under it, valid.
    plain.SetAllowance({1, {1, 2, 3}});
    return fmt::format("{:08x}", Hash(plain.Compile()));
}

Allowance CampaignMap::GetAllowance() const {
    const LevelInfo level = LevelJson::Read(file.string(), Compile());
    return {level.NumBubbles, {level.Star1Score, level.Star2Score, level.Star3Score}};
}

void CampaignMap::SetAllowance(const Allowance& allowance) {
    // The text is emptied here and refilled line by line in the loop's last clause. With 70 shots,
    // "shots 25" becomes "shots 70"; other lines pass unchanged, and the last one gains a newline
    // if it had none.
    std::istringstream lines(std::exchange(text, {}));
    for (std::string line; std::getline(lines, line); text += line + '\n') {
        if (line.starts_with("shots ")) line = fmt::format("shots {}", allowance.shots);
        if (line.starts_with("stars ")) line = fmt::format("stars {}", fmt::join(allowance.stars, " "));
    }
}

std::filesystem::path SourcePath(std::string_view relativePath) {
    return std::filesystem::path(QUORBLE_SOURCE_DIR) / relativePath;
}

std::vector<CampaignMap> ReadCampaign() {
    std::vector<CampaignMap> maps;
    AddMaps(SourcePath("Resources/Levels"), 0, maps);
    // File 1 here becomes exactly kFirstSpecialStage.
    AddMaps(SourcePath("Resources/Levels/Special"), LevelInfo::kFirstSpecialStage - 1, maps);
    // Directory iteration has no set order.
    std::ranges::sort(maps, {}, &CampaignMap::number);
    return maps;
}
