#include "engine/audio/AudioSource.h"
#include "foundation/sound/OnCollideSoundPlayer.h"
#include "foundation/sound/SoundNames.h"
#include "screens/level/LevelScreenTest.h"

namespace {

using BounceTest = LevelScreenTest;

/// A clip that nothing else plays on this board.
constexpr std::string_view kWallSound = Sound::kGamePopRope;

int Playing(std::string_view name) {
    return static_cast<int>(std::ranges::count_if(
        World::Get().FindComponents<AudioSource>(),
        [&](const AudioSource* source) { return source->IsPlaying() && source->clip.Name() == name; }));
}

TEST_F(BounceTest, TheFireworksOfAWinAreHeardOnTheWalls) {
    Enter("shots 20\nscript R R R R R R R R R R\n. . . . R . . . . . .\n . . . R . . . . . .");
    for (const char* wall : {"LeftWall", "RightWall"}) {
        auto& player = Find<OnCollideSoundPlayer>(wall);
        EXPECT_EQ(player.soundName, Sound::kBounceUI);
        // The tray and the bats knock with that sound too.
        player.soundName = kWallSound;
    }
    Shoot(*driver, 90);
    // The bubbles that the win throws up bounce off the walls.
    driver->WaitUntil([] { return Playing(kWallSound) > 0; }, "a bubble to bounce off a wall");
}

}  // namespace
