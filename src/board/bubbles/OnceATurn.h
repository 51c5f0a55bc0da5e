#pragma once

#include <vector>

#include "board/turn/TurnModel.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Corvalis {

class Level;

/// The pieces of the board that act once a turn, in the order in which they were laid: the turn model
/// takes that order, and the level plays each act of the model's turn on the piece whose act it is. A piece
/// decides nothing for itself; it shows what the model's events say that it did.
class OnceATurn {
public:
    /// From now until Stop, `act` shows what the model says that the owner did once this turn. Started
    /// again before it stops, the owner keeps its place.
    static void Start(Component& owner, Action act);
    static void Stop(const Component& owner);
    /// Where the owner comes among the pieces that act once a turn; -1 for one that does not act.
    static int PositionOf(const Component& owner);
    /// Shows the owner's act of this turn, while it is on the board; false where it has none.
    static bool Act(const Component& owner);
    /// Shows every act that the model's turn noted once it was judged, in the model's order, each on the
    /// piece at its cell as the acts before it have left the board. `played` marks the events played; each
    /// is played once, however often this is called, and one whose piece is not there is passed over.
    static void PlayTurn(const std::vector<TurnEvent>& events, std::vector<bool>& played, const Level& level);
};

}  // namespace Corvalis
