#include "engine/audio/AudioSource.h"
#include "foundation/sound/OnCollideSoundPlayer.h"
#include "foundation/sound/SoundNames.h"
#include "screens/level/LevelScreenTest.h"

namespace {

using ShotKnockTest = LevelScreenTest;

/// A clip that nothing else plays on this board.
constexpr std::string_view kWallSound = Sound::kGamePopRope;

int Playing(std::string_view name) {
    return static_cast<int>(std::ranges::count_if(
        World::Get().FindComponents<AudioSource>(),
        [&](const AudioSource* source) { return source->IsPlaying() && source->clip.Name() == name; }));
}

TEST_F(ShotKnockTest, AShotThatBouncesOffAWallIsHeardThere) {
    // One blue bubble far from the red shot: the shot pops nothing and nothing falls.
    Enter("shots 20\nscript R R R R\nB . . . . . . . . . .");
    for (const char* wall : {"LeftWall", "RightWall"})
        Find<OnCollideSoundPlayer>(wall).soundName = kWallSound;
    Shoot(*driver, 60);
    int heard = 0;
    for (int frame = 0; frame < 180; ++frame) {
        driver->Step();
        heard = std::max(heard, Playing(kWallSound));
    }
    EXPECT_EQ(heard, 1) << "the right wall, once";
    EXPECT_FALSE(Rules().IsDecided());
}

}  // namespace
