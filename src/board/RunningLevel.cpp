/*
 * Keeps a pointer to the newest running level and replays events that the turn model noted. The
 * static PlayNoted and PlayAim work on a list of flags kept beside the events, so that an event
 * handed out once is passed over when a later search looks for its first match.
 */
#include "board/RunningLevel.h"

#include <stdexcept>

#include "engine/core/Global.h"

namespace Corvalis {

namespace {

RunningLevel* current = nullptr;
const ResetHook reset{[] { RunningLevel::layoutInfo = {}; }};

}  // namespace

RunningLevel::RunningLevel() {
    current = this;
}

RunningLevel::~RunningLevel() {
    // A newer level may have registered before this one goes, and its pointer must survive.
    if (current == this) current = nullptr;
}

RunningLevel* RunningLevel::Current() {
    return current;
}

std::optional<TurnEvent> RunningLevel::PlayNoted(const std::vector<TurnEvent>& events,
                                                 std::vector<bool>& played, TurnEvent::What what, Cell cell,
                                                 const std::function<bool(const TurnEvent&)>& fits) {
    // Keeps the marks already made and adds unplayed ones for events appended since.
    played.resize(events.size());
    for (size_t i = 0; i < events.size(); ++i) {
        const TurnEvent& event = events[i];
        if (played[i] || event.what != what || event.cell != cell || (fits && !fits(event))) continue;
        played[i] = true;
        return event;
    }
    return std::nullopt;
}

RunningLevel::Aim RunningLevel::PlayAim(const std::vector<TurnEvent>& events, std::vector<bool>& played,
                                        Cell booster) {
    using What = TurnEvent::What;
    played.resize(events.size());
    const auto isAim = [&](size_t i) { return events[i].what == What::Aimed && events[i].cell == booster; };
    size_t first = 0;
    while (first < events.size() && (played[first] || !isAim(first))) ++first;
    Aim aim;
    if (first == events.size()) return aim;
    // What its rule noted comes just before, and names it.
    size_t noted = first;
    // With Peeled, Changed and Aimed in a row, the first two naming this booster in their `to`,
    // first is 2 and noted walks back to 0.
    while (noted > 0 && events[noted - 1].to == booster && events[noted - 1].what != What::Aimed &&
           (events[noted - 1].what == What::Peeled || events[noted - 1].what == What::Changed))
        --noted;
    // They are played with it.
    for (size_t i = noted; i < first; ++i) {
        aim.noted.push_back(events[i]);
        played[i] = true;
    }
    // Only an unbroken run of aims belongs to one firing; a later run at the same cell waits for
    // another call.
    for (size_t i = first; i < events.size() && isAim(i); ++i) {
        played[i] = true;
        // An aim without a cell is marked as played but adds no target.
        if (events[i].to != kNoCell) aim.targets.push_back(events[i].to);
    }
    return aim;
}

RunningLevel& Rules() {
    if (!current) throw std::logic_error("No level is running");
    return *current;
}

}  // namespace Corvalis
