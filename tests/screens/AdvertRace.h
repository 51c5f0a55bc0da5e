#pragma once

// A popup that offers an advert beside a price: the reward comes a moment after the advert closes, and in
// that moment nothing else on the popup may be bought or chosen, so that what is earned is had once.

#include <functional>
#include <string_view>

#include <gtest/gtest.h>

#include "backend/adverts/PlaceholderAdvert.h"
#include "engine/scene/World.h"
#include "foundation/screens/BaseScreen.h"
#include "playtest/Controls.h"
#include "playtest/Driver.h"

namespace AdvertRace {

/// What the player does with the popup while its reward is on the way.
enum class Interruption { OtherButton, BackKey };

inline std::string NameOf(const testing::TestParamInfo<Interruption>& info) {
    return info.param == Interruption::OtherButton ? "OtherButton" : "BackKey";
}

inline auto AllInterruptions() {
    return testing::Values(Interruption::OtherButton, Interruption::BackKey);
}

/// Watches the advert of the topmost popup, and interrupts at that many frames after the advert has closed,
/// unless the reward has been handed out by then. Tells whether it had.
inline bool WatchAndInterrupt(Driver& driver, std::string_view advertButton, std::string_view otherButton,
                              int frames, Interruption interruption) {
    const Vec2 other = *FindControl(otherButton).point;
    const Ref popup = BaseScreen::currBaseScreen->GetTop();
    driver.Tap(advertButton);
    const Ref advert = World::Get().FindComponent<PlaceholderAdvert>();
    EXPECT_TRUE(advert) << "no advert from " << advertButton;
    driver.WaitUntil([&advert] { return !advert; }, "the advert's end");
    for (int frame = 0; frame < frames; ++frame) driver.Step();
    const bool wasRewarded = !popup || popup->IsClosing();
    if (!wasRewarded) interruption == Interruption::OtherButton ? driver.TapAt(other) : driver.Back();
    driver.Wait(1);
    return wasRewarded;
}

/// Runs `round` with every number of frames of the wait for the reward, and once more when it comes.
/// `round` tells whether the reward had come.
inline void EveryFrame(const std::function<bool(int)>& round) {
    constexpr int kMostFrames = 60;
    for (int frames = 0; !round(frames); ++frames) {
        ASSERT_LT(frames, kMostFrames) << "the reward never came";
        if (testing::Test::HasFailure()) return;
    }
}

}  // namespace AdvertRace
