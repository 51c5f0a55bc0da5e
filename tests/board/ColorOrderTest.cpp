#include <functional>

#include "board/BoardTest.h"
#include "board/levels/LevelJson.h"
#include "platform/Preferences.h"

namespace Corvalis {
namespace {

using namespace testing;
using enum ColorBubbleType;
using ColorOrderTest = BoardTest;

// A count of the stored colours that is not a number is damage, as one out of range is: the level's own
// colours are drawn, where it was read as no colours at all and every random cell came out blue.
TEST_F(ColorOrderTest, ACountThatIsNoNumberIsRefusedAsAnyDamage) {
    LevelInfo level = LevelJson::Read("x", LevelMap::Compile("colors R B\n\n1 2"));
    const std::function<void()> damages[] = {
        [] { Preferences::SetString("num_available_colors", "2"); },
        [] { Preferences::SetFloat("num_available_colors", 2); },
        [] { Preferences::SetString("available_colors_0", "5"); },
    };
    for (const auto& damage : damages) {
        ColorOrder::Store({Yellow, Yellow});
        damage();
        LevelInfo copy = level;
        factory.PreLevelInitialize(copy);
        EXPECT_THAT(ColorOrder::Read(), Optional(UnorderedElementsAre(Blue, Red)));
    }
}

}  // namespace
}  // namespace Corvalis
