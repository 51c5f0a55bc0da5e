/*
 * Turns the running game's level, tallies, score settings and launcher into a TurnModel that can
 * be played on apart from it, and lets a scope put the rules' random generator back as it found
 * it.
 */
#include "playtest/bot/RunningModel.h"

#include "backend/records/UserInfoMgr.h"
#include "board/bubbles/ColorBubble.h"
#include "board/levels/LevelInfo.h"
#include "engine/core/Random.h"
#include "play/launcher/PlayerBubbles.h"
#include "play/rules/GameLogic.h"

using namespace Corvalis;

TurnTallies TalliesOfRunningLevel() {
    return GameLogic::Inst->RunningTallies();
}

TurnModel ModelOfRunningLevel() {
    const GameLogic& rules = *GameLogic::Inst;
    const auto& config = UserInfoMgr::SrvInfo().gameConfig;
    TurnModel model = TurnModel::FromBoard(*rules.level, *rules.levelInfo, TalliesOfRunningLevel(),
                                           {config.DefaultBubbleScore, config.DropScore, config.BonusScore});
    const ColorBubble* primary = PlayerBubbles::Inst->PrimaryBubble();
    const ColorBubble* secondary = PlayerBubbles::Inst->SecondaryBubble();
    // An empty launcher slot is passed on as NONE.
    model.launcher = {primary ? primary->Type : ColorBubbleType::NONE,
                      secondary ? secondary->Type : ColorBubbleType::NONE};
    model.pace = rules.RunningPace();
    return model;
}

KeepChance::KeepChance() : saved_(Random::Rules()) {}

KeepChance::~KeepChance() {
    // Undoes every draw made during the guard's life, on early returns too; nested guards unwind
    // in reverse order.
    Random::Rules() = saved_;
}
