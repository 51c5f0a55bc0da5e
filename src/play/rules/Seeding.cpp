// The jolts and diamonds that are laid on the board as a level starts.

#include "backend/records/UserInfoMgr.h"
#include "board/BubbleFactory.h"
#include "board/bubbles/ColorBubble.h"
#include "board/effects/FxPool.h"
#include "board/grid/Level.h"
#include "board/grid/ListShuffle.h"
#include "foundation/sound/SoundNames.h"
#include "foundation/sound/SoundPlayer.h"
#include "platform/Preferences.h"
#include "play/PlayKeys.h"
#include "play/rules/GameLogic.h"

namespace Corvalis {

namespace {

constexpr int kJoltsForAdvert = 2;
constexpr int kDiamonds = 3;
constexpr float kPausePerJolt = 0.1f;

/// Whether the player chose this jolt for the level and has one in stock.
bool IsJoltChosen(CoverType jolt) {
    const auto& stock = UserInfoMgr::UserInfo().num_starting_boosters;
    const auto count = stock.find(std::string(EnumName(jolt)));
    return Preferences::GetInt(PlayKey::StartingBooster(jolt)) == 1 && count != stock.end() &&
           count->second > 0;
}

/// Takes the chosen jolt from the player's stock.
void SpendChosenJolt(CoverType jolt) {
    --UserInfoMgr::UserInfo().num_starting_boosters[std::string(EnumName(jolt))];
    UserInfoMgr::saveLocal();
}

int SpendAdvertJolts() {
    if (Preferences::GetInt(PlayKey::kStartingBoostersAd) != 1) return 0;
    Preferences::SetInt(PlayKey::kStartingBoostersAd, 0);
    return kJoltsForAdvert;
}

bool AreDiamondsDue() {
    return !UserInfoMgr::isSpecialStage() && SrvInfo::isActivated(EVENT_TYPE::ET_COLLECT_ITEM, true);
}

/// Up to `count` colour bubbles on screen, at random. Covered ones are stripped when the bare ones are too
/// few.
std::vector<Ref<ColorBubble>> ChooseHosts(const Level& level, int count) {
    if (count == 0) return {};
    std::vector<ColorBubble*> visible = level.GetVisibleBubbles<ColorBubble>();
    ListShuffle::Shuffle(visible);
    std::ranges::stable_partition(visible, [](const ColorBubble* bubble) { return !bubble->cover; });
    visible.resize(std::min<size_t>(visible.size(), count));
    for (ColorBubble* bubble : visible) bubble->DropCover();
    return {visible.begin(), visible.end()};
}

}  // namespace

void GameLogic::SeedStartingBoosters() {
    const int extra = SpendAdvertJolts();
    const bool isRainbowChosen = IsJoltChosen(CoverType::Spark);
    const bool isFlashChosen = IsJoltChosen(CoverType::FlashJolt);
    const int rainbowWanted = (isRainbowChosen ? 1 : 0) + extra;
    const int flashWanted = (isFlashChosen ? 1 : 0) + extra;
    const int wanted = rainbowWanted + flashWanted;
    auto hosts = ChooseHosts(*level, wanted + (AreDiamondsDue() ? kDiamonds : 0));
    // The rainbow jolts are laid first. A chosen jolt is paid for only when every jolt of its kind found a
    // bubble: where the board is too small, the free ones of the advert are those that go without.
    const int laid = std::min<int>(wanted, static_cast<int>(hosts.size()));
    const int rainbowJolts = std::min(rainbowWanted, laid);
    const int flashJolts = laid - rainbowJolts;
    if (isRainbowChosen && rainbowJolts == rainbowWanted) SpendChosenJolt(CoverType::Spark);
    if (isFlashChosen && flashJolts == flashWanted) SpendChosenJolt(CoverType::FlashJolt);
    StartRoutine(eMakeJoltNcollectItem(std::move(hosts), rainbowJolts, flashJolts));
}

Routine GameLogic::eMakeJoltNcollectItem(std::vector<Ref<ColorBubble>> hosts, int rainbowJolts,
                                         int flashJolts) {
    LockInput();
    const int jolts = rainbowJolts + flashJolts;
    for (int i = 0; i < std::ssize(hosts); ++i) {
        if (i >= jolts) {
            hosts[i]->SetCollectType(COLLECT_TYPE::Diamond);
            continue;
        }
        fxPool->ShowFirework(hosts[i]->HangPosition());
        SoundPlayer::PlaySoundFx(Sound::kExplode);
        bubbleFactory->AddCover(*hosts[i], i < rainbowJolts ? CoverType::Spark : CoverType::FlashJolt, 0);
        co_await Seconds(kPausePerJolt);
    }
    UnlockInput();
}

}  // namespace Corvalis
