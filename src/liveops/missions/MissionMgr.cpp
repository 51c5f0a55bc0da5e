#include "liveops/missions/MissionMgr.h"

#include <charconv>

#include "backend/records/UserInfoMgr.h"
#include "board/Kinds.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Random.h"
#include "liveops/rewards/RewardPopup.h"
#include "platform/Preferences.h"
#include "play/rules/GameLogic.h"

using Corvalis::ColorBubbleType;
using Corvalis::GameLogic;

namespace {

constexpr int kStarRow = 0;
constexpr int kItemRow = 2;
constexpr auto kStarKey = "First_Star";
constexpr auto kItemKey = "Third_Item";
constexpr int kSingleColors = 6;
/// The pending progress, a line of key and amount for each mission.
constexpr std::string_view kPendingKey = "mission_changes";

std::map<std::string, int>& Stored() {
    return UserInfoMgr::UserInfo().mission_infos;
}

/// "" while the record has no mission of that kind.
std::string KeyOf(int row) {
    for (const auto& [key, progress] : Stored()) {
        if (MissionMgr::RowOf(key) == row) return key;
    }
    return "";
}

}  // namespace

std::optional<int> MissionMgr::RowOf(std::string_view key) {
    for (int row = 0; row < std::ssize(kKinds); ++row) {
        if (key.starts_with(kKinds[row].prefix)) return row;
    }
    return std::nullopt;
}

std::string_view MissionMgr::ColorOf(std::string_view key) {
    return RowOf(key) == kColorRow ? key.substr(kKinds[kColorRow].prefix.size()) : "";
}

void MissionMgr::StorePending() const {
    std::string text;
    for (const auto& [key, change] : change_mission_infos) {
        if (change != 0) text += fmt::format("{} {}\n", key, change);
    }
    text.empty() ? Preferences::DeleteKey(kPendingKey) : Preferences::SetString(kPendingKey, text);
}

void MissionMgr::LoadPending() {
    const std::string text = Preferences::GetString(kPendingKey);
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = std::string_view(text).substr(start, end - start);
        const size_t space = line.find(' ');
        int change = 0;
        if (space != std::string_view::npos &&
            std::from_chars(line.data() + space + 1, line.data() + line.size(), change).ec == std::errc() &&
            change > 0)
            change_mission_infos[std::string(line.substr(0, space))] += change;
        start = end + 1;
    }
}

void MissionMgr::InitMission() {
    if (!CheckMissionChange()) LoadPending();
    if (Stored().empty()) {
        Stored() = {
            {kStarKey, 0}, {MakeRandomTargetColorBubbleType(kKinds[kColorRow].prefix), 0}, {kItemKey, 0}};
        UserInfoMgr::saveLocal();
    }
    // A login or a reset may have brought a record with another colour.
    std::erase_if(change_mission_infos, [](const auto& change) { return !Stored().contains(change.first); });
    for (const auto& [key, progress] : Stored()) change_mission_infos.try_emplace(key, 0);
}

std::string MissionMgr::MakeRandomTargetColorBubbleType(std::string_view prefix) {
    const std::string current = KeyOf(kColorRow);
    std::string_view color;
    do {
        color = EnumName(static_cast<ColorBubbleType>(Random::Missions().Range(0, kSingleColors)));
    } while (color == ColorOf(current));
    return fmt::format("{}{}", prefix, color);
}

void MissionMgr::OnLevelWon(int newStars) {
    InitMission();
    SetStarMissionChange(newStars);
    SetColorBubbleMissionChange();
    SetItemMissionChange();
}

void MissionMgr::AddChange(int row, int amount) {
    const std::string key = KeyOf(row);
    if (key.empty() || amount <= 0 || UserInfoMgr::isSpecialStage()) return;
    change_mission_infos[key] += amount;
    StorePending();
}

void MissionMgr::SetStarMissionChange(int starCount) {
    AddChange(kStarRow, starCount);
}

void MissionMgr::SetColorBubbleMissionChange() {
    const GameLogic* level = GameLogic::Inst;
    const auto color = EnumFromName<ColorBubbleType>(ColorOf(KeyOf(kColorRow)));
    if (!level || !color) return;
    const auto index = static_cast<size_t>(*color);
    if (index < level->ColorBubDestroyCount.size()) AddChange(kColorRow, level->ColorBubDestroyCount[index]);
}

void MissionMgr::SetItemMissionChange() {
    if (const GameLogic* level = GameLogic::Inst) AddChange(kItemRow, level->BoosterUses());
}

bool MissionMgr::CheckMissionChange() const {
    return std::ranges::any_of(change_mission_infos, [](const auto& change) { return change.second != 0; });
}

int MissionMgr::GetChangeCount(const std::string& key) const {
    const auto found = change_mission_infos.find(key);
    return found == change_mission_infos.end() ? 0 : found->second;
}

bool MissionMgr::IsCompleted(const std::string& key) const {
    const auto row = RowOf(key);
    const int change = GetChangeCount(key);
    return row && change != 0 && Stored().contains(key) && Stored()[key] + change >= kKinds[*row].goal;
}

void MissionMgr::SetMissionCount() {
    for (const auto& [key, progress] : std::map(Stored())) {
        const bool isCompleted = IsCompleted(key);
        Stored()[key] = isCompleted ? 0 : progress + GetChangeCount(key);
        if (!isCompleted || RowOf(key) != kColorRow) continue;
        const std::string next = MakeRandomTargetColorBubbleType(kKinds[kColorRow].prefix);
        Stored().erase(key);
        Stored()[next] = 0;
    }
    change_mission_infos.clear();
    StorePending();
    InitMission();
}

void MissionMgr::OpenRewardPopup() {
    if (RewardList.empty()) return;
    RewardPopup::Pop(Bind(this, [this](RewardPopup* popup) {
        try {
            popup->SetInfoList(RewardList, UserInfoMgr::UserInfo().subscribed_vip);
        } catch (const std::exception& error) {
            Qel::LogErrorFormat("MissionMgr error {}", error.what());
        }
    }));
}
