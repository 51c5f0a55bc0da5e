/*
 * Plays at random and checks the game as it goes. RunMonkey has a Monkey act through the Driver,
 * and at intervals lets the game settle and compares its counts with those of a new record. The
 * Monkey draws its choices from one Random of its own, but what it draws depends on the controls
 * within reach, so a seed repeats a run only while the game answers the same way.
 */
#include "playtest/Monkey.h"

#include <map>
#include <string>

#include <fmt/format.h>

#include "backend/records/UserInfo.h"
#include "backend/records/UserInfoMgr.h"
#include "engine/core/Random.h"
#include "engine/data/Description.h"
#include "engine/graphics/Display.h"
#include "play/launcher/PlayerBubbles.h"
#include "playtest/Controls.h"
#include "playtest/Driver.h"
#include "playtest/LevelState.h"

namespace {

/// After this many actions the game must come to wait for the player.
constexpr int kActionsBetweenChecks = 25;

class Monkey {
public:
    Monkey(Driver& driver, uint64_t seed) : driver_(driver), random_(seed) {}

    // The roll falls into bands: 45 in 100 tap a control, 20 tap anywhere, 20 drag, 10 go back and
    // 5 pause. A roll of 84 still drags, 85 goes back.
    void Act() {
        const int roll = random_.Range(0, 100);
        if (roll < 45) {
            driver_.TapAt(PointOnAControl());
        } else if (roll < 65) {
            driver_.TapAt(AnyPoint());
        } else if (roll < 85) {
            // Both points are drawn into variables first, because the order in which a call's
            // arguments are evaluated is not fixed and the draws must come in the same order for a
            // seed.
            const Vec2 from = AnyPoint();
            const Vec2 to = AnyPoint();
            driver_.Drag(from, to, random_.Range(0.05f, 0.5f));
        } else if (roll < 95) {
            driver_.Back();
        } else {
            Pause();
        }
        Dawdle();
    }

private:
    // Braces evaluate from left to right, so the first draw is always x and the second y.
    Vec2 AnyPoint() { return Vec2{random_.Value(), random_.Value()} * Display::Size(); }

    Vec2 PointOnAControl() {
        const std::vector<Control> controls = ReachableControls();
        // With no control there is nothing to index, so the tap goes anywhere instead.
        if (controls.empty()) return AnyPoint();
        return *controls[static_cast<size_t>(random_.Range(0, static_cast<int>(controls.size())))].point;
    }

    /// For anything from a moment to over a day, at times with a finger on the screen.
    void Pause() {
        if (random_.Value() < 0.3f) driver_.Touch(TouchPhase::Down, AnyPoint());
        // The exponent is drawn evenly, so each power of ten is equally likely: from 0.1 seconds
        // up to 10^5.1, about 35 hours.
        driver_.Away(std::pow(10.0f, random_.Range(-1.0f, 5.1f)));
    }

    /// Mostly too briefly for an animation to end, since that is when things go wrong.
    void Dawdle() { driver_.Wait(random_.Range(0.0f, random_.Value() < 0.7f ? 0.3f : 2.0f)); }

    Driver& driver_;
    Random random_;
};

// A negative count passes only while it equals its start: a mark of -1 that began as -1 is fine,
// but -2 throws, and so does -1 where the start was 0.
void CheckCount(std::string_view name, int count, int start) {
    if (count < 0 && count != start) throw PlaytestError(fmt::format("{} has fallen to {}", name, count));
}

/// No count of the record falls below zero. A new record's marks for "not given yet" are below it.
void CheckCounts() {
    using Counts = std::map<std::string, int>;
    UserInfo newPlayer;
    const Description fields = Description::Of(UserInfoMgr::UserInfo());
    const Description starts = Description::Of(newPlayer);
    for (const Description::FieldEntry& field : fields.Fields()) {
        const Description::FieldEntry& start = *starts.FindField(field.name);
        if (const int* count = field.As<int>()) CheckCount(field.name, *count, *start.As<int>());
        if (const Counts* counts = field.As<Counts>()) {
            for (const auto& [key, count] : *counts) {
                // A key that a new record lacks counts as starting from 0, so any negative count
                // under it throws.
                const auto started = start.As<Counts>()->find(key);
                CheckCount(fmt::format("{}[{}]", field.name, key), count,
                           started == start.As<Counts>()->end() ? 0 : started->second);
            }
        }
    }
    if (IsInLevel()) CheckCount("The shots left", Corvalis::PlayerBubbles::Inst->NumBubblesLeft(), 0);
}

}  // namespace

void RunMonkey(Driver& driver, int actions, uint64_t seed) {
    Monkey monkey(driver, seed);
    for (int done = 1; done <= actions; ++done) {
        try {
            monkey.Act();
            // The last action is checked too: 60 actions are checked after 25, 50 and 60. Settle
            // comes before the counts, so they are read once the game is at rest.
            if (done % kActionsBetweenChecks == 0 || done == actions) {
                driver.Settle();
                CheckCounts();
            }
        } catch (const PlaytestError& error) {
            // The number is that of the action at which the error surfaced. One from a check after
            // action 50 may stem from any action since the check before, 26 to 50.
            throw PlaytestError(fmt::format("at action {}: {}", done, error.what()));
        }
    }
}
