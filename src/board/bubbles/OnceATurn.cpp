#include "board/bubbles/OnceATurn.h"

#include <algorithm>
#include <vector>

#include "board/bubbles/Bubble.h"
#include "board/covers/BubbleCover.h"
#include "board/grid/Level.h"
#include "engine/core/Global.h"

namespace Corvalis {

namespace {

struct Laid {
    Ref<Component> owner;
    Action act;
};

Global<std::vector<Laid>> laid;

auto Find(const Component& owner) {
    return std::ranges::find_if(*laid, [&owner](const Laid& piece) { return piece.owner.Get() == &owner; });
}

bool IsAct(TurnEvent::What what) {
    using What = TurnEvent::What;
    return what == What::Changed || what == What::Peeled || what == What::Moved || what == What::Spawned ||
           what == What::Flew;
}

/// The piece whose act the event is: the bubble or the cover at its cell, the creature that came from `to`,
/// the slime that pushed it. Null where nothing is there.
const Component* PieceOf(const std::vector<TurnEvent>& events, size_t index, const Level& level) {
    using What = TurnEvent::What;
    const TurnEvent& event = events[index];
    Cell at = event.cell;
    if (event.what == What::Changed && event.to != kNoCell) {
        // A creature that walked on names where it came from.
        at = event.to;
    } else if (event.what == What::Moved || event.what == What::Spawned) {
        // A slime's pushes come before the bubble that it makes, which names it.
        const auto made = std::find_if(events.begin() + static_cast<ptrdiff_t>(index), events.end(),
                                       [](const TurnEvent& next) { return next.what == What::Spawned; });
        if (made == events.end()) return nullptr;
        at = made->to;
    }
    const Bubble* bubble = level.IsValidTile(at.row, at.column) ? level.GetTile(at) : nullptr;
    if (!bubble) return nullptr;
    if (event.what == What::Moved || event.what == What::Spawned || event.cover == CoverType::None)
        return bubble;
    return bubble->coverType == event.cover ? bubble->cover.Get() : nullptr;
}

}  // namespace

void OnceATurn::Start(Component& owner, Action act) {
    std::erase_if(*laid, [](const Laid& piece) { return !piece.owner; });
    if (const auto piece = Find(owner); piece != laid->end()) {
        piece->act = std::move(act);
        return;
    }
    laid->push_back({&owner, std::move(act)});
}

void OnceATurn::Stop(const Component& owner) {
    if (const auto piece = Find(owner); piece != laid->end()) laid->erase(piece);
}

int OnceATurn::PositionOf(const Component& owner) {
    int position = 0;
    for (const Laid& piece : *laid) {
        if (!piece.owner) continue;
        if (piece.owner.Get() == &owner) return position;
        ++position;
    }
    return -1;
}

bool OnceATurn::Act(const Component& owner) {
    const auto piece = Find(owner);
    if (piece == laid->end() || !piece->owner->IsActiveAndEnabled()) return false;
    // The act may lay or take away pieces, and so move this one in the list.
    const Action act = piece->act;
    act();
    return true;
}

void OnceATurn::PlayTurn(const std::vector<TurnEvent>& events, std::vector<bool>& played,
                         const Level& level) {
    played.resize(events.size());
    for (size_t i = 0; i < events.size(); ++i) {
        if (!events[i].isOnceATurn || played[i] || !IsAct(events[i].what)) continue;
        // The piece plays the events that are its own, this one first.
        if (const Component* piece = PieceOf(events, i, level)) Act(*piece);
        played[i] = true;
    }
}

}  // namespace Corvalis
