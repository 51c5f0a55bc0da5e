#include "playtest/boards/Numbers.h"

#include <fmt/format.h>

#include "backend/records/UserInfo.h"
#include "backend/records/UserInfoMgr.h"
#include "board/bubbles/ColorBubble.h"
#include "board/grid/Level.h"
#include "board/levels/LevelInfo.h"
#include "play/launcher/PlayerBubbles.h"
#include "play/rules/GameLogic.h"
#include "playtest/boards/BoardText.h"
#include "playtest/bot/RunningModel.h"

using namespace Corvalis;

namespace {

using What = TurnEvent::What;

TurnShot ShotOf(ColorBubbleType color, Cell landing, std::vector<Cell> shells) {
    return {.landing = landing, .color = color, .shells = std::move(shells)};
}

}  // namespace

void NumbersCheck::BeforeShot() {
    const KeepChance keep;
    before_ = ModelOfRunningLevel();
    const ColorBubble* primary = PlayerBubbles::Inst->PrimaryBubble();
    isBought_ = PlayerBubbles::Inst->LoadedBooster() != nullptr;
    color_ = primary ? primary->Type : ColorBubbleType::NONE;
}

void NumbersCheck::AfterTurn() {
    const KeepChance keep;
    const GameLogic& rules = *GameLogic::Inst;
    isComparable_ = false;
    const std::optional<Cell> landed = rules.LandedCell();
    if (isBought_ || !landed || color_ == ColorBubbleType::NONE) {
        ++skipped_;
        return;
    }
    // The shells that the shot flew through, and the one that it lands in.
    std::vector<Cell> shells = rules.BurstCells();
    if (before_.Has(*landed) && before_.At(*landed).Is(BlockerBubbleType::Empty) &&
        std::ranges::find(shells, *landed) == shells.end())
        shells.push_back(*landed);
    after_ = before_;
    const std::vector<TurnEvent> events = after_.Resolve(ShotOf(color_, *landed, shells));
    if (std::ranges::any_of(events, &TurnEvent::isChance)) {
        ++skipped_;
        return;
    }
    isComparable_ = true;
    Compare(after_, "after the shot");
}

void NumbersCheck::AfterUndo() {
    if (!isComparable_) return;
    const KeepChance keep;
    isComparable_ = false;
    Compare(after_.Undone(before_), "after the undo");
}

void NumbersCheck::AfterEnd() {
    if (!isComparable_ || !after_.IsWon()) return;
    const GameLogic& rules = *GameLogic::Inst;
    const int stored = UserInfoMgr::UserInfo().GetLevelStar(rules.levelInfo->Number);
    // The closing bonus only adds, so the stars stored are at least those of the verdict.
    if (stored < after_.Stars())
        Differ(fmt::format("the stars stored are {}, but the winning shot came to {} with {} points", stored,
                           after_.Stars(), after_.Tallies().score));
}

void NumbersCheck::Compare(const TurnModel& expected, const std::string& when) {
    ++compared_;
    const GameLogic& rules = *GameLogic::Inst;
    const TurnTallies game = TalliesOfRunningLevel();
    const TurnTallies& model = expected.Tallies();
    const auto differ = [&](std::string_view what, int shown, int modelled) {
        if (shown != modelled)
            Differ(fmt::format("{} {}: the game has {}, the model {}", what, when, shown, modelled));
    };
    if (rules.IsDecided() != (expected.IsWon() || expected.IsLost())) {
        Differ(fmt::format("{} the game is {}, the model {}", when,
                           rules.GameWon    ? "won"
                           : rules.GameLost ? "lost"
                                            : "undecided",
                           expected.IsWon()    ? "won"
                           : expected.IsLost() ? "lost"
                                               : "undecided"));
    }
    // After a win the closing bonus counts on.
    if (!rules.GameWon) differ("the score", game.score, model.score);
    for (const ColorBubbleType color : AllKinds<ColorBubbleType>())
        differ(fmt::format("{} bubbles gone", EnumName(color)), game.ColorsGone(color),
               model.ColorsGone(color));
    for (const BlockerBubbleType type : AllKinds<BlockerBubbleType>()) {
        if (type != BlockerBubbleType::None)
            differ(fmt::format("{} blockers gone", EnumName(type)), game.BlockersGone(type),
                   model.BlockersGone(type));
    }
    differ("the leaves", game.leaves, model.leaves);
    differ("the friends", game.friends, model.friends);
    if (!rules.IsDecided()) differ("the shots left", game.shotsLeft, model.shotsLeft);
    if (!rules.IsDecided() && BoardText() != BoardText(expected)) {
        const auto cells = [](const std::string& text) {
            std::vector<std::string> words;
            for (size_t at = 0; at < text.size();) {
                const size_t end = std::min(text.find(' ', at), text.size());
                words.push_back(text.substr(at, end - at));
                at = end + 1;
            }
            return words;
        };
        const std::vector<std::string> shown = cells(BoardText()), modelled = cells(BoardText(expected));
        size_t first = 0;
        while (first < std::min(shown.size(), modelled.size()) && shown[first] == modelled[first]) ++first;
        const auto at = [first](const std::vector<std::string>& words) {
            return first < words.size() ? words[first] : std::string("the end");
        };
        Differ(fmt::format(
            "the board {} differs from its cell {} (rows parted by |): the game has {}, the model {}", when,
            first, at(shown), at(modelled)));
    }
}

void NumbersCheck::Differ(const std::string& what) {
    const GameLogic& rules = *GameLogic::Inst;
    // Once for each turn: what was shot where, on what board.
    const std::string turn = fmt::format("turn {}", rules.totalShootCount);
    if (differences_.empty() || !differences_.back().starts_with(turn)) {
        const Cell landed = rules.LandedCell().value_or(kNoCell);
        differences_.push_back(fmt::format("{}: {} landed at {},{} on {}", turn, EnumName(color_), landed.row,
                                           landed.column, BoardText(before_)));
    }
    differences_.push_back(fmt::format("{}: {}", turn, what));
}
