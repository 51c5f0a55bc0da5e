#include "playtest/bot/RunningModel.h"

#include "backend/records/UserInfoMgr.h"
#include "board/bubbles/ColorBubble.h"
#include "board/levels/LevelInfo.h"
#include "engine/core/Random.h"
#include "play/launcher/PlayerBubbles.h"
#include "play/rules/GameLogic.h"

using namespace Corvalis;

TurnTallies TalliesOfRunningLevel() {
    const GameLogic& rules = *GameLogic::Inst;
    TurnTallies tallies;
    tallies.score = rules.GameState.Score;
    tallies.scoreCombo = rules.ScoreCombo();
    tallies.fireballCombo = rules.FireballCombo();
    for (const auto& [type, count] : rules.GameState.ExplodedBubbles)
        tallies.colors.at(static_cast<size_t>(type)) = count;
    tallies.anyColorGone = !rules.ColorBubDestroyCount.empty();
    for (const auto& [type, count] : rules.GameState.CollectedBlockers) {
        if (type != BlockerBubbleType::None) tallies.blockers.at(static_cast<size_t>(type)) = count;
    }
    tallies.leaves = rules.GameState.CollectedLeaves;
    tallies.friends = rules.CollectableCount;
    tallies.shotsLeft = PlayerBubbles::Inst->NumBubblesLeft();
    tallies.totalShots = rules.totalShootCount;
    tallies.popCount = rules.popBubbleCount;
    tallies.fallCount = rules.fallBubbleCount;
    tallies.turnMatchCount = rules.TurnMatchCount();
    return tallies;
}

TurnModel ModelOfRunningLevel() {
    const GameLogic& rules = *GameLogic::Inst;
    const auto& config = UserInfoMgr::SrvInfo().gameConfig;
    TurnModel model = TurnModel::FromBoard(*rules.level, *rules.levelInfo, TalliesOfRunningLevel(),
                                           {config.DefaultBubbleScore, config.DropScore, config.BonusScore});
    const ColorBubble* primary = PlayerBubbles::Inst->PrimaryBubble();
    const ColorBubble* secondary = PlayerBubbles::Inst->SecondaryBubble();
    model.launcher = {primary ? primary->Type : ColorBubbleType::NONE,
                      secondary ? secondary->Type : ColorBubbleType::NONE};
    return model;
}

KeepChance::KeepChance() : saved_(Random::Rules()) {}

KeepChance::~KeepChance() {
    Random::Rules() = saved_;
}
