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

/// Takes one from the player's stock if this jolt was chosen, and tells how many it took.
int SpendChosenJolt(CoverType jolt) {
    auto& stock = UserInfoMgr::UserInfo().num_starting_boosters;
    const auto count = stock.find(std::string(EnumName(jolt)));
    if (Preferences::GetInt(PlayKey::StartingBooster(jolt)) != 1 || count == stock.end() ||
        count->second <= 0)
        return 0;
    --count->second;
    UserInfoMgr::saveLocal();
    return 1;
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
    const int rainbowJolts = SpendChosenJolt(CoverType::Spark) + extra;
    const int flashJolts = SpendChosenJolt(CoverType::FlashJolt) + extra;
    StartRoutine(eMakeJoltNcollectItem(rainbowJolts, flashJolts));
}

Routine GameLogic::eMakeJoltNcollectItem(int rainbowJolts, int flashJolts) {
    LockInput();
    const int jolts = rainbowJolts + flashJolts;
    const auto hosts = ChooseHosts(*level, jolts + (AreDiamondsDue() ? kDiamonds : 0));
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
