#include <cstdlib>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/Resources.h"
#include "engine/core/TemporaryFolder.h"
#include "platform/storage/FolderLock.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

std::string Contents(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

/// The game on a display of its own, started as from a desktop menu. It waits up to half a minute for the
/// game's box, and closes it as a player would. (Under Xvfb the box needs the fonts of xfonts-base.)
constexpr std::string_view kStartAndAnswer = R"(
"{game}" --data "{data}" 2>"{errors}" &
game=$!
for attempt in $(seq 300); do
    box=$(xwininfo -root -tree | grep -o '0x[0-9a-f]* "Quorble"' | head -n 1 | cut -d ' ' -f 1)
    [ -n "$box" ] && break
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
done
if [ -n "$box" ]; then
    echo "box shown"
    xdotool key --window "$box" Return
else
    kill "$game" 2>/dev/null
fi
wait "$game"
echo "ended with $?"
)";

TEST(SecondStartTest, ASecondGameOnTheSameSaveSaysWhyInABoxAsWellAsOnStandardError) {
    const TemporaryFolder data, work;
    const FolderLock firstGame(data.Path());
    std::ofstream(work.Path() / "start.sh") << fmt::format(
        kStartAndAnswer, fmt::arg("game", (Resources::ProgramFolder() / "quorble").string()),
        fmt::arg("data", data.Path().string()), fmt::arg("errors", (work.Path() / "errors").string()));
    const std::string command =
        fmt::format("env -u SDL_VIDEODRIVER xvfb-run -a sh '{}' > '{}' 2>&1",
                    (work.Path() / "start.sh").string(), (work.Path() / "said").string());
    ASSERT_EQ(std::system(command.c_str()), 0) << Contents(work.Path() / "said");

    const std::string said = Contents(work.Path() / "said");
    EXPECT_THAT(said, HasSubstr("box shown"));
    EXPECT_THAT(said, HasSubstr("ended with 1"));
    EXPECT_THAT(Contents(work.Path() / "errors"),
                HasSubstr("Quorble is already running with the saved game in"));
}

}  // namespace
