// The queue of bubbles that have left their cells, and act once the board has scrolled.

#include "board/BubbleFactory.h"
#include "board/boosters/Blast.h"
#include "board/boosters/BoosterBubble.h"
#include "board/bubbles/ColorBubble.h"
#include "board/effects/FxPool.h"
#include "board/turn/KindRules.h"
#include "foundation/log/Qel.h"
#include "foundation/sound/SoundNames.h"
#include "foundation/sound/SoundPlayer.h"
#include "play/rules/GameLogic.h"

namespace Corvalis {

void GameLogic::QueueForAfterScroll(Bubble& bubble) {
    bubble.SetColliderEnabled(false);
    bubble.SetSpring(false);
    Lift(bubble);
    AddScrollAfterAction(bubble);
}

bool GameLogic::AddScrollAfterAction(Bubble& bubble) {
    if (IsInScrollAfterAction(&bubble)) {
        Qel::LogError("AddScrollAfterAction : Already added!");
        return false;
    }
    scrollAfterActionBubble.emplace_back(&bubble);
    PerformScroll();
    return true;
}

bool GameLogic::IsInScrollAfterAction(const Bubble* bubble) const {
    return Holds(scrollAfterActionBubble, bubble);
}

bool GameLogic::OnScrollAfterAction() {
    if (scrollAfterActionBubble.empty()) return true;
    // In the order in which the model queued them, and only what it queued.
    auto next = scrollAfterActionBubble.end();
    for (size_t i = 0; i < modelEvents_.size() && next == scrollAfterActionBubble.end(); ++i) {
        const TurnEvent& event = modelEvents_[i];
        if (event.what != TurnEvent::What::Queued || drawPlayed_[i]) continue;
        next = std::ranges::find_if(scrollAfterActionBubble,
                                    [&](const Bubble* bubble) { return bubble->GetCell() == event.cell; });
        if (next != scrollAfterActionBubble.end()) drawPlayed_[i] = true;
    }
    if (next == scrollAfterActionBubble.end()) {
        // What the model did not queue has left its cell all the same: it goes, for nothing.
        for (Bubble* left : std::exchange(scrollAfterActionBubble, {}))
            DestroyReadyBubble(*left, kQuickReturn);
        return true;
    }
    OnAfterScrollAct();
    Bubble* head = *next;
    scrollAfterActionBubble.erase(next);
    // Whatever the effect comes to, another scroll follows, and with it the rest of the queue.
    PerformScroll();

    // What it does is its line's in the kinds' table: its booster's, or else its cover's.
    auto* booster = dynamic_cast<BoosterBubble*>(head);
    auto* color = dynamic_cast<ColorBubble*>(head);
    const AfterScrollAct act =
        booster ? RuleOf(booster->Type).afterScroll : RuleOf(head->coverType).afterScroll;
    if (act == AfterScrollAct::FliesAsSpark && color) {
        StartRoutine(ActivateSparkCover(color, color->GetCell(), [this] { OnScrollAfterAction(); }));
    } else if (act == AfterScrollAct::ClearsRow && color) {
        ActivateFlashJolt(*color);
    } else {
        if (act == AfterScrollAct::SendsSparks && booster) SendSparks(*booster);
        // A fireball sends its copies as it is destroyed.
        DestroyBubble(head);
    }
    return false;
}

void GameLogic::SendSparks(BoosterBubble& source) {
    // As many as its rule sends, each to where the model sent it.
    for (int i = 0; i < RuleOf(source.Type).sparks; ++i) {
        ColorBubble& spark = bubbleFactory->CreateColorBubble(ColorBubbleType::Yellow);
        // It was never on the board, and counts for no colour's goal.
        spark.Type = ColorBubbleType::NONE;
        spark.PlaceAt(source.Position());
        bubbleFactory->AddCover(spark, CoverType::Spark, 0);
        StartRoutine(ActivateSparkCover(&spark, source.GetCell(), {}));
    }
}

void GameLogic::ActivateFlashJolt(ColorBubble& bubble) {
    if (SceneObject* flash = fxPool->GetBoosterBubbleParticle(BoosterBubbleType::Lightning))
        flash->SetPosition(bubble.Position());
    SoundPlayer::PlaySoundFx(Sound::kGamePopLightning);
    DestroyTiles(Blast::Aimed(*level, bubble.GetCell()), kBlast);
    RemoveCover(bubble, true);
    DestroyBubble(&bubble, false);
}

}  // namespace Corvalis
