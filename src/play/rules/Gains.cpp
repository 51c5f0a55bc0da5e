// The shots that a turn gives or takes: a plus or a minus as it pops, a counter's count once it has flown to
// the launcher; and the launcher's check of the combo. They are the turn model's, played at their moments.

#include <algorithm>

#include "board/grid/LevelUtils.h"
#include "play/PlayScreen.h"
#include "play/launcher/PlayerBubbles.h"
#include "play/rules/GameLogic.h"

namespace Corvalis {

void GameLogic::PlayShotsGained(const TurnEvent& gained) {
    if (isShotUndone_ || gained.amount == 0) return;
    // A counter's bubble popped just before, in the model's list: its count flies to the launcher first.
    const auto popped = std::ranges::find_if(modelEvents_, [&gained](const TurnEvent& event) {
        return event.what == TurnEvent::What::Popped && event.cell == gained.cell &&
               event.cover == CoverType::Counter && event.at <= gained.at;
    });
    if (popped == modelEvents_.end()) return GainShots(gained.amount);
    const Vec2 from = LevelUtils::CalculatePosition(layoutInfo, gained.cell.row, gained.cell.column);
    const auto grant = [this, shots = gained.amount] { GainShots(shots); };
    Screen().CollectBalls(from, gained.amount, Bind(attempt_.get(), grant));
}

void GameLogic::GainShots(int count) {
    // Once the turn's counts are taken, its shots are in them.
    if (!isModelDue_ || isShotUndone_) return;
    const int before = playerBubbles->NumBubblesLeft();
    playerBubbles->AddBubble(count);
    shotsGained_ += playerBubbles->NumBubblesLeft() - before;
}

bool GameLogic::EndsCombo() const {
    // The model resolves the shot as it lands.
    if (modelEvents_.empty()) return popBubbleCount + fallBubbleCount == 0;
    return model_.Tallies().scoreCombo == 0 && (scoreCombo != 0 || fireballCombo != 0);
}

}  // namespace Corvalis
