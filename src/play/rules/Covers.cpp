// The covers that come off or take a touch, and the bubbles and blockers that change, as the model's events
// of the turn say: each is shown on the bubble of its cell. Nothing here decides whether a cover comes off
// or what a blocker becomes; the kinds' classes give the look and the sound.

#include <algorithm>

#include "board/BubbleFactory.h"
#include "board/boosters/BoosterBubble.h"
#include "board/bubbles/BlockerBubble.h"
#include "board/bubbles/ColorBubble.h"
#include "board/covers/BubbleCover.h"
#include "board/covers/CreatureCovers.h"
#include "board/covers/HelmatCover.h"
#include "board/covers/IceCover.h"
#include "board/grid/Level.h"
#include "board/turn/KindRules.h"
#include "foundation/sound/SoundNames.h"
#include "foundation/sound/SoundPlayer.h"
#include "play/rules/GameLogic.h"

namespace Corvalis {

void GameLogic::PlayPeeled(const TurnEvent& peeled) {
    // A booster plays what its rule peeled with its aim, and a hit that a cover took in its bubble's place
    // plays its peel as it lands. What acts once a turn peels as the settled board calls it.
    if (peeled.to != kNoCell || peeled.isHit || peeled.isOnceATurn) return;
    ShowPeel(peeled);
}

void GameLogic::ShowPeel(const TurnEvent& peeled) {
    Bubble* bubble = level->GetTile(peeled.cell);
    if (!bubble || !bubble->cover || bubble->coverType != peeled.cover) return;
    // A cover of touches takes one; it leaves once it is out of them and its clip has ended.
    if (RuleOf(peeled.cover).touches > 0) return bubble->cover->OnTouch();
    RemoveCover(*bubble, false);
}

void GameLogic::PlayChanged(const TurnEvent& changed) {
    // A booster's recolours play at their moment, in order with the mines' (`RecolourDue`).
    if (IsBoostersRecolour(changed)) return RecolourDue(static_cast<size_t>(&changed - modelEvents_.data()));
    if (changed.isHit || changed.isOnceATurn || changed.to != kNoCell) return;
    Bubble* bubble = level->GetTile(changed.cell);
    if (!bubble) return;
    // What chance changed is played where it belongs: a mine's recolours with its pop.
    if (changed.isChance) return;
    if (changed.cover == CoverType::Helmet) return PlayHelmet(changed);
    if (auto* white = dynamic_cast<BoosterBubble*>(bubble); white && RuleOf(white->Type).takesShotColor)
        return PlayWhite(changed);
    // A beetle sitting on its leaf hides it for a while, and the cover stays.
    if (auto* beetle = bubble->GetCover<BeetleCover>(); beetle && changed.cover == CoverType::Beetle) {
        if (beetle->isBeetle()) beetle->RemoveLeaf();
        return;
    }
    // A void that takes a colour is filled as the bubble beside it pops (`TransformVoidBubbles`).
    if (auto* mummy = dynamic_cast<BlockerBubble*>(bubble)) {
        if (RuleOf(mummy->Type).touch != BlockerRule::Touch::Unwraps || !mummy->isOpen) return;
        mummy->Unwrap();
        if (RuleOf(mummy->coverType).dropsWhenUnwrapped) mummy->DropCover();
        return;
    }
    // Ice that a search for a group passed melts once the turn has settled.
    if (auto* ice = bubble->GetCover<IceCover>(); ice && changed.cover == CoverType::Ice)
        ice->reserveRemove = true;
    // The slime that a bomb spreads comes with the bomb's pop (`PlaySlimeOf`).
}

void GameLogic::PlayHelmet(const TurnEvent& changed) {
    Bubble* bubble = level->GetTile(changed.cell);
    auto* helmet = bubble ? bubble->GetCover<HelmatCover>() : nullptr;
    const bool open = changed.amount != 0;
    if (helmet && helmet->isOpen != open) helmet->UpdateState(open);
}

void GameLogic::PlayWhite(const TurnEvent& changed) {
    auto* white = dynamic_cast<BoosterBubble*>(level->GetTile(changed.cell));
    if (white && IsHanging(white) && changed.color != ColorBubbleType::NONE)
        TurnToColor(*white, changed.color);
}

void GameLogic::PlayRecoloured(const TurnEvent& recoloured, size_t index) {
    auto* color = dynamic_cast<ColorBubble*>(level->GetTile(recoloured.cell));
    if (recoloured.color == ColorBubbleType::NONE || !color || !IsHanging(color)) return;
    drawPlayed_[index] = true;
    ColorBubble::ChangeBubbleColor(*color, recoloured.color);
}

bool GameLogic::IsRecolour(const TurnEvent& event) const {
    return event.what == TurnEvent::What::Changed && event.isChance && !event.isOnceATurn && !event.isHit &&
           event.cover == CoverType::None && event.color != ColorBubbleType::NONE && event.to != kNoCell;
}

bool GameLogic::IsBoostersRecolour(const TurnEvent& event) const {
    return IsRecolour(event) && std::ranges::any_of(modelEvents_, [&event](const TurnEvent& aim) {
               return aim.what == TurnEvent::What::Aimed && aim.cell == event.to;
           });
}

void GameLogic::StartRecolours() {
    recolourDue_.assign(modelEvents_.size(), false);
    recolourNext_ = 0;
}

void GameLogic::RecolourDue(size_t index) {
    if (index >= recolourDue_.size() || index >= drawPlayed_.size()) return;
    recolourDue_[index] = true;
    PlayRecolours();
}

bool GameLogic::IsHitOwed(Cell cell, size_t before) const {
    for (size_t i = 0; i < before && i < modelEvents_.size(); ++i) {
        const TurnEvent& hit = modelEvents_[i];
        if (hit.cell != cell || (hit.sequence == 0 && !hit.isHit) || DueFrame(i) > DueFrame(before)) continue;
        if (!IsPlayed(i) || std::ranges::find(cursor_.heldBack, i) != cursor_.heldBack.end() ||
            std::ranges::find(cursor_.popsDue, i) != cursor_.popsDue.end())
            return true;
    }
    return false;
}

void GameLogic::PlayRecolours() {
    for (; recolourNext_ < modelEvents_.size() && recolourNext_ < recolourDue_.size(); ++recolourNext_) {
        const TurnEvent& event = modelEvents_[recolourNext_];
        if (!IsRecolour(event)) continue;
        // A hit that the model gave the bubble before waits for the scene to play it, as a hit that a
        // booster's sequence holds back does: a half of two colours that it takes comes first.
        if (!recolourDue_[recolourNext_] || IsHitOwed(event.cell, recolourNext_)) break;
        PlayRecoloured(event, recolourNext_);
    }
}

void GameLogic::PlaySlimeOf(const BlockerBubble& bomb) {
    const Cell cell = bomb.GetCell();
    const auto popped = std::ranges::find_if(modelEvents_, [cell](const TurnEvent& event) {
        return event.what == TurnEvent::What::Popped && event.cell == cell;
    });
    for (auto slimed = popped == modelEvents_.end() ? popped : popped + 1; slimed != modelEvents_.end();
         ++slimed) {
        if (slimed->what != TurnEvent::What::Changed || slimed->cover != CoverType::Slime) break;
        const auto index = static_cast<size_t>(slimed - modelEvents_.begin());
        if (index < cursor_.played.size()) cursor_.played[index] = true;
        auto* color = dynamic_cast<ColorBubble*>(level->GetTile(slimed->cell));
        if (color && !color->cover) bubbleFactory->AddCover(*color, CoverType::Slime, 0);
    }
}

bool GameLogic::TakesHitInPlace(Bubble& bubble) {
    const Cell cell = bubble.GetCell();
    // Only the bubble that hangs in the cell takes its hits: a flash that has left its cell for the
    // after-scroll queue goes when it acts, and leaves them to what came there since.
    if (level->GetTile(cell) != &bubble) return false;
    // The hits of a cell come in the model's order: where it pops this cell's bubble before another comes
    // to take its place and a hit there, this hit is that pop.
    for (size_t i = 0; i < modelEvents_.size() && i < drawPlayed_.size(); ++i) {
        const TurnEvent& event = modelEvents_[i];
        if (drawPlayed_[i] || event.cell != cell) continue;
        if (event.what == TurnEvent::What::Popped) {
            drawPlayed_[i] = true;
            return false;
        }
        if (event.isHit) break;
    }
    const auto isHit = [](const TurnEvent& event) { return event.isHit; };
    if (const auto peel = PlayNoted(TurnEvent::What::Peeled, cell, isHit)) {
        ShowPeel(*peel);
        return true;
    }
    // A two-colour bubble keeps the half that the model left it.
    const auto split = PlayNoted(TurnEvent::What::Changed, cell, isHit);
    if (!split) return false;
    if (auto* color = dynamic_cast<ColorBubble*>(&bubble)) {
        SoundPlayer::PlaySoundFx(Sound::kGamePopBubble);
        ColorBubble::ChangeBubbleColor(*color, split->color);
        color->SetColliderEnabled(true);
    }
    return true;
}

void GameLogic::ResolveTouchedLeafs(Bubble& shot) {
    for (const Cell cell : shot.GetCell().Neighbours()) {
        const auto peel = TakeEvent([cell](const TurnEvent& event) {
            return event.what == TurnEvent::What::Peeled && event.cell == cell && !event.isHit &&
                   !event.isOnceATurn && event.to == kNoCell && RuleOf(event.cover).isLeaf;
        });
        if (peel) ShowPeel(*peel);
    }
}

void GameLogic::ResolvePopLeafs(const BubbleList& matches) {
    for (Bubble* popped : matches) ResolveTouchedLeafs(*popped);
}

}  // namespace Corvalis
