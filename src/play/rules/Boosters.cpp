// When boosters fire, both those on the board and those that the player shoots. What each one hits is its own
// affair.

#include "board/boosters/Boosters.h"

#include <algorithm>

#include "board/BubblePool.h"
#include "board/boosters/Blast.h"
#include "board/boosters/FireBallBoosterBubble.h"
#include "board/boosters/PurchasableBoosterBubble.h"
#include "board/bubbles/BlockerBubble.h"
#include "board/bubbles/ColorBubble.h"
#include "board/covers/BubbleCover.h"
#include "board/effects/BombDimmed.h"
#include "board/effects/FxPool.h"
#include "board/grid/Level.h"
#include "board/turn/KindRules.h"
#include "engine/core/Random.h"
#include "foundation/sound/SoundNames.h"
#include "foundation/sound/SoundPlayer.h"
#include "play/launcher/PlayerBubbles.h"
#include "play/rules/GameLogic.h"

namespace Corvalis {

namespace {

struct Tremor {
    float strength, seconds;
};
constexpr Tremor kBombTremor{0.1f, 0.3f};
constexpr Tremor kRowTremor{0.15f, 0.3f};
constexpr Tremor kFireBallTremor{0.2f, 0.5f};
constexpr float kFireBallFlyOn = 1;

}  // namespace

std::vector<Ref<BoosterBubble>> GameLogic::BoostersSetOffNow(ActivateType moment, bool withTurned) const {
    // The model found them beside what set them off; a white that it turned is among them where asked.
    std::vector<Ref<BoosterBubble>> boosters;
    for (size_t i = 0; i < modelEvents_.size() && i < drawPlayed_.size(); ++i) {
        const TurnEvent& event = modelEvents_[i];
        if (drawPlayed_[i] || DueFrame(i) > PlayFrame()) continue;
        const bool isTurned = withTurned && event.what == TurnEvent::What::Changed && !event.isChance &&
                              event.cover == CoverType::None && event.color != ColorBubbleType::NONE &&
                              event.to == kNoCell;
        if (event.what != TurnEvent::What::Aimed && event.what != TurnEvent::What::Queued && !isTurned)
            continue;
        auto* booster = dynamic_cast<BoosterBubble*>(level->GetTile(event.cell));
        if (!booster || dynamic_cast<PurchasableBoosterBubble*>(booster) ||
            RuleOf(booster->Type).activation != moment)
            continue;
        if (!Holds(boosters, booster)) boosters.emplace_back(booster);
    }
    return boosters;
}

std::vector<Cell> GameLogic::PreviewAim(PurchasableBoosterBubbleType booster, Cell landing,
                                        const AimInfo& aim) const {
    if (!level || landing.row < 0 || !level->IsValidTile(landing.row, landing.column)) return {};
    // The shot as the model would be told it, on the model that the shot would be resolved on.
    TurnShot shot{.landing = landing, .bought = booster};
    for (const Bubble* shell : aim.crossedEmpties) {
        if (IsHanging(shell)) shot.shells.push_back(shell->GetCell());
    }
    shot.nearAim = NearAim(landing, aim.trajectoryInfo.back().drawPosition);
    TurnModel model = ModelOfBoard();
    if (model.Has(landing) && model.At(landing).Is(BlockerBubbleType::Empty) &&
        std::ranges::find(shot.shells, landing) == shot.shells.end())
        shot.shells.push_back(landing);
    const Random chance = Random::Rules();
    const std::vector<TurnEvent> events = model.Resolve(shot);
    Random::Rules() = chance;
    std::vector<Cell> aimed;
    for (const TurnEvent& event : events) {
        if (event.what == TurnEvent::What::Aimed && event.cell == landing && event.to != kNoCell &&
            std::ranges::find(aimed, event.to) == aimed.end())
            aimed.push_back(event.to);
    }
    return aimed;
}

bool GameLogic::IsSetOffBy(const BoosterBubble& booster,
                           const std::function<bool(const TurnEvent&)>& cause) const {
    const Cell cell = booster.GetCell();
    for (size_t i = 0; i < modelEvents_.size() && i < drawPlayed_.size(); ++i) {
        const TurnEvent& event = modelEvents_[i];
        const bool setsOff = event.what == TurnEvent::What::Aimed || event.what == TurnEvent::What::Queued;
        if (!setsOff || event.cell != cell || drawPlayed_[i] || event.cause < 0) continue;
        if (cause(modelEvents_[static_cast<size_t>(event.cause)])) return true;
    }
    return false;
}

bool GameLogic::IsQueuedNow(const BoosterBubble& booster) const {
    const Cell cell = booster.GetCell();
    for (size_t i = 0; i < modelEvents_.size() && i < drawPlayed_.size(); ++i) {
        const TurnEvent& event = modelEvents_[i];
        if (event.what == TurnEvent::What::Queued && event.cell == cell && !drawPlayed_[i] &&
            DueFrame(i) <= PlayFrame())
            return true;
    }
    return false;
}

float GameLogic::PauseBefore(const TurnEvent& onceATurn) const {
    return std::max(0.0f, onceATurn.at - model_.PassedAt());
}

bool GameLogic::ResolveTouchedBoosterBubbles(Bubble& shot) {
    // A bought booster is not used up here: it has yet to go off, from its own cell.
    const bool isBought = dynamic_cast<PurchasableBoosterBubble*>(&shot) != nullptr;
    bool hasFired = false;
    // Those that the model set off by the shot's touch, as it landed: one that a cover stood in for only
    // peels, as its peel shows.
    for (BoosterBubble* booster : BoostersSetOffNow(ActivateType::Touch, false)) {
        if (!IsHanging(booster)) continue;
        DestroyTiles(booster->Resolve(*level, isBought ? booster : &shot), kBlast);
        hasFired = true;
    }
    return hasFired;
}

/// Tells whether the shot is spent, though still in its cell.
bool GameLogic::ResolveTouchedAfterPopBoosterBubbles(Bubble& shot) {
    bool hasQueued = false;
    // Those that the model queued for after the scroll leave their cells for the queue; the others go off.
    for (BoosterBubble* booster : BoostersSetOffNow(ActivateType::PopTouch, false)) {
        if (!IsHanging(booster)) continue;
        if (IsQueuedNow(*booster)) {
            QueueForAfterScroll(*booster);
            hasQueued = true;
        } else {
            DestroyTiles(booster->Resolve(*level, &shot), kBlast);
        }
    }
    // A shot that has set off what acts after the scroll is spent: nothing pops it, and it falls.
    return hasQueued;
}

void GameLogic::Resolve3MatchedBoosterBubbles(Bubble* shot, BubbleList& matches, ActivateType moment) {
    // The boosters of that moment that the model set off or turned beside the set as it was set off, in its
    // order, whatever the set holds. A white turns as the model turned it (`PlayWhite`).
    const std::vector<Ref<BoosterBubble>> gathered = BoostersSetOffNow(moment, true);
    for (BoosterBubble* booster : gathered) {
        // One that went off in the blast of another before it has played its aim already.
        if (IsHanging(booster) && !RuleOf(booster->Type).takesShotColor &&
            Holds(BoostersSetOffNow(moment, false), booster))
            Resolve3MatchedBoosterBubbles(shot, *booster, matches);
    }
}

void GameLogic::Resolve3MatchedBoosterBubbles(Bubble* shot, BoosterBubble& booster, BubbleList& matches) {
    if (RuleOf(booster.Type).activation == ActivateType::PopTouch) return;
    // It pops as the model's pop of it comes due, with what it aims at.
    const Cell cell = booster.GetCell();
    const BubbleList targets = booster.Resolve(*level, shot);
    for (Bubble* target : targets) {
        // A blocker that nothing breaks stays; the model's peel of its cover plays at its moment.
        const auto* blocker = dynamic_cast<const BlockerBubble*>(target);
        if (!IsHanging(target) || Holds(matches, target) || (blocker && !RuleOf(blocker->Type).isDestroyable))
            continue;
        // A booster among them goes off in turn where the model's aim of this one at it set it off; one that
        // has gone off already is only hit.
        const Cell at = target->GetCell();
        const auto isThisAim = [cell, at](const TurnEvent& aim) {
            return aim.what == TurnEvent::What::Aimed && aim.cell == cell && aim.to == at;
        };
        if (auto* next = dynamic_cast<BoosterBubble*>(target); next && IsSetOffBy(*next, isThisAim)) {
            Resolve3MatchedBoosterBubbles(shot, *next, matches);
        } else {
            matches.emplace_back(target);
        }
    }
}

void GameLogic::TurnToColor(BoosterBubble& white, ColorBubbleType color) {
    const Cell cell = white.GetCell();
    ColorBubble& bubble = BubblePool::Inst->GetColorBubble(color);
    DestroyReadyBubble(white, kQuickReturn);
    AddBubble(bubble, cell.row, cell.column, true);
    bubble.SetSpring(true);
    SoundPlayer::PlaySoundFx(Sound::kGameActWhite);
}

void GameLogic::FireChainedBooster(BoosterBubble& booster) {
    // One that was touched is in its own blast, and must not hit everything a second time.
    if (booster.isActivated) return;
    // A fireball sends its copies off at once; the rest of those that fire when popped blast at once.
    if (RuleOf(booster.Type).sendsCopiesWhenPopped) {
        ActivateFireBallCover(booster);
    } else if (const Cell cell = booster.GetCell(); IsSetOffBy(booster, [cell](const TurnEvent& pop) {
                   return pop.what == TurnEvent::What::Popped && pop.cell == cell;
               })) {
        // Its own pop set it off, as the model says.
        const BubbleList targets = booster.Resolve(*level, &booster);
        DestroyTiles(targets, kBlast);
        // Its sequence holds itself alone, and holds the turn all the same.
        if (targets.empty()) StartRoutine(AfterSequenceOfNothing());
    }
}

void GameLogic::ResolveBoughtBooster(PurchasableBoosterBubble& shot) {
    if (std::exchange(didBubbleCollideWithTop, false)) {
        const BubbleList topRow = Blast::Row(*level, 0);
        if (!topRow.empty()) lastTouchedBubble = topRow.front();
    }
    const BubbleList targets = shot.Resolve(*level, shot, lastTouchedBubble);
    DestroyTiles(targets, kBlast);

    if (auto* fireBall = dynamic_cast<FireBallBoosterBubble*>(&shot)) {
        TakeOffBoard(shot);
        fireBall->GoStraight(kFireBallFlyOn, Bind(fireBall, [this, fireBall] { PopBubble(*fireBall); }));
        BombDimmed::Show(kFireBallTremor.strength, kFireBallTremor.seconds);
    } else {
        ShowBlast(shot, targets);
    }
    playerBubbles->OnSpecialBubbleShot();
}

void GameLogic::ShowBlast(PurchasableBoosterBubble& shot, const BubbleList& targets) {
    const bool clearsRow = shot.Type == PurchasableBoosterBubbleType::HorizontalBomb;
    Vec2 center = shot.Position();
    if (clearsRow && !targets.empty()) center.y = targets.front()->Position().y;
    if (SceneObject* blast = fxPool->GetPurchasibleBoosterBubbleParticle(shot.Type))
        blast->SetPosition(center);
    const Tremor tremor = clearsRow ? kRowTremor : kBombTremor;
    BombDimmed::Show(tremor.strength, tremor.seconds);
}

void GameLogic::CountBoosterUse(PurchasableBoosterBubbleType type) {
    using enum PurchasableBoosterBubbleType;
    switch (type) {
        case Bomb: ++circleBombCount; break;
        case NukeBomb: ++nukeBombCount; break;
        case HorizontalBomb: ++HorizeBombCount; break;
        case FireBall: ++FireBallCount; break;
        case Undo: ++UndoCount; break;
        case MoreBubble: break;
    }
}

}  // namespace Corvalis
