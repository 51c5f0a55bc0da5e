// The jolt that a shot gives the bubbles about it.

#include "board/grid/Level.h"
#include "ingame/screen/GameScreen.h"
#include "play/rules/GameLogic.h"

namespace Corvalis {

void GameScreen::MoveNeighbours(const Bubble& shot, int row, float strength) {
    const Level* grid = GameLogic ? GameLogic->level.get() : nullptr;
    if (!grid || row < 0 || row >= grid->Rows) return;
    for (const auto& tile : grid->Tiles[row]) {
        Bubble* bubble = tile.Get();
        if (bubble && bubble != &shot && std::abs(bubble->Column - shot.Column) <= 1)
            ShakeBubble(shot, *bubble, strength);
    }
}

void GameScreen::ShakeBubble(const Bubble& shot, Bubble& bubble, float strength) {
    const Vec2 away = bubble.Position() - shot.Position();
    // A bubble in the shot's own place has no way to go.
    if (glm::length(away) > 0) bubble.Shake(glm::normalize(away), strength);
}

}  // namespace Corvalis
