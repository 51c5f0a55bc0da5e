#include "playtest/boards/Numbers.h"

#include <fmt/format.h>

#include "backend/records/UserInfo.h"
#include "backend/records/UserInfoMgr.h"
#include "board/boosters/PurchasableBoosterBubble.h"
#include "board/bubbles/ColorBubble.h"
#include "board/grid/Level.h"
#include "board/levels/LevelInfo.h"
#include "foundation/log/Qel.h"
#include "ingame/screen/GameScreen.h"
#include "play/launcher/PlayerBubbles.h"
#include "play/rules/GameLogic.h"
#include "playtest/boards/BoardText.h"
#include "playtest/bot/RunningModel.h"

using namespace Corvalis;

namespace {

std::string_view VerdictOf(bool won, bool lost) {
    return won ? "won" : lost ? "lost" : "undecided";
}

std::vector<std::string> CellsOf(const std::string& text) {
    std::vector<std::string> words;
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find(' ', at), text.size());
        words.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

/// The model's events of a turn, one a line, for the log beside a difference.
std::string EventsText(const std::vector<TurnEvent>& events) {
    std::string text;
    for (const TurnEvent& event : events) {
        text += fmt::format("\n  {:.3f} {} {},{}", event.at, EnumName(event.what), event.cell.row,
                            event.cell.column);
        if (event.to != kNoCell) text += fmt::format(" to {},{}", event.to.row, event.to.column);
        if (event.amount != 0 || event.ring != 0)
            text += fmt::format(" amount {} ring {}", event.amount, event.ring);
        if (event.color != ColorBubbleType::NONE) text += fmt::format(" {}", EnumName(event.color));
        if (event.cover != CoverType::None) text += fmt::format(" cover {}", EnumName(event.cover));
        if (event.matched != ColorBubbleType::NONE)
            text += fmt::format(" matched {}", EnumName(event.matched));
        if (event.isChance) text += " chance";
        if (event.isOnceATurn) text += " once a turn";
    }
    return text;
}

/// The draws that the launcher may make of the rules' chance between the check's look before a shot and its
/// landing, as it deals a colour.
constexpr int kMostDrawsBeforeLanding = 4;

/// The chance of the model's play `play` of the turn: the game's own first.
Random ChanceOf(const Random& game, int turn, int play) {
    if (play == 0) return game;
    return Random(0x9E3779B97F4A7C15ULL * static_cast<uint64_t>(play) + static_cast<uint64_t>(turn));
}

}  // namespace

void NumbersCheck::BeforeShot() {
    const KeepChance keep;
    chance_ = Random::Rules();
    before_ = ModelOfRunningLevel();
    const ColorBubble* primary = PlayerBubbles::Inst->PrimaryBubble();
    const auto* booster = PlayerBubbles::Inst->LoadedBooster();
    bought_ = booster ? std::optional(booster->Type) : std::nullopt;
    color_ = primary ? primary->Type : ColorBubbleType::NONE;
}

void NumbersCheck::AfterTurn() {
    const KeepChance keep;
    const GameLogic& rules = *GameLogic::Inst;
    isComparable_ = isMatched_ = false;
    const std::optional<Cell> landed = rules.LandedCell();
    if (!bought_ && color_ == ColorBubbleType::NONE) {
        ++skipped_;
        return;
    }
    // The shells that the shot flew through, and the one that it lands in; a shot that lands nowhere bursts
    // none.
    std::vector<Cell> shells = landed ? rules.BurstCells() : std::vector<Cell>{};
    if (landed && before_.Has(*landed) && before_.At(*landed).Is(BlockerBubbleType::Empty) &&
        std::ranges::find(shells, *landed) == shells.end())
        shells.push_back(*landed);
    TurnShot shot{.landing = landed.value_or(kNoCell),
                  .color = bought_ ? ColorBubbleType::NONE : color_,
                  .bought = bought_,
                  .shells = std::move(shells),
                  // Whether the shot spent a full gauge is the scene's to say.
                  .spendsGauge = bought_ && rules.ModelShot().spendsGauge};
    if (bought_ && landed) {
        // Where the aim ended and the line it was launched on are the scene's to say.
        const TurnShot& told = rules.ModelShot();
        shot.touched = told.touched;
        shot.line = told.line;
        shot.nearAim = told.nearAim;
    }
    // The game's own chance is what it has as the shot lands, which is the chance before the shot unless the
    // launcher drew a colour of it meanwhile: the draws of the game's model of the turn say how many it drew.
    Random gameChance = chance_;
    for (int drawn = 0; rules.IsModelTurn() && drawn <= kMostDrawsBeforeLanding; ++drawn) {
        Random chance = chance_;
        for (int draw = 0; draw < drawn; ++draw) chance.Value();
        Random::Rules() = chance;
        if (TurnModel(before_).Resolve(shot) != rules.TurnEvents()) continue;
        gameChance = chance;
        break;
    }
    std::vector<TurnModel> plays;
    bool isChance = false;
    for (int play = 0; play < kPlays; ++play) {
        Random::Rules() = ChanceOf(gameChance, rules.totalShootCount, play);
        plays.push_back(before_);
        const std::vector<TurnEvent> events = plays.back().Resolve(shot);
        if (play == 0) events_ = events;
        if (play == 0) isChance = std::ranges::any_of(events, &TurnEvent::isChance);
        if (!isChance) break;
    }
    isComparable_ = true;
    // Where the game played every draw of the model's, its turn is the model's own play, with its own chance.
    if (rules.IsModelTurn()) plays.resize(1);
    isByChance_ = plays.size() > 1;
    byChance_ += isByChance_;
    playedDraws_ += isChance && rules.IsModelTurn();
    const size_t differed = differences_.size();
    const int matched = Compare(plays, "after the shot");
    if (differences_.size() != differed)
        Qel::LogFormat(
            "The game's board after turn {}: {}\nThe model's, with the game's chance: {}\nIts events:{}",
            rules.totalShootCount, BoardText(), BoardText(plays.front()), EventsText(events_));
    isMatched_ = matched >= 0 || plays.size() == 1;
    after_ = plays[static_cast<size_t>(std::max(matched, 0))];
}

void NumbersCheck::AfterUndo() {
    if (!isComparable_) return;
    const KeepChance keep;
    isComparable_ = isMatched_ = isByChance_ = false;
    Compare({after_.Undone(before_)}, "after the undo");
}

void NumbersCheck::AfterEnd() {
    if (!isMatched_ || !after_.IsWon()) return;
    const GameLogic& rules = *GameLogic::Inst;
    // Only the level's own screen stores a result; the tests' bare one stores none.
    if (!dynamic_cast<const GameScreen*>(&rules.Screen())) return;
    const int stored = UserInfoMgr::UserInfo().GetLevelStar(rules.levelInfo->Number);
    // The closing bonus only adds, so the stars stored are at least those of the verdict.
    if (stored < after_.Stars())
        Differ(fmt::format("the stars stored are {}, but the winning shot came to {} with {} points", stored,
                           after_.Stars(), after_.Tallies().score));
}

NumbersCheck::Outcome NumbersCheck::OutcomeOf(const TurnModel* model) const {
    const GameLogic& rules = *GameLogic::Inst;
    const TurnTallies tallies = model ? model->Tallies() : TalliesOfRunningLevel();
    Outcome outcome;
    outcome.verdict =
        model ? VerdictOf(model->IsWon(), model->IsLost()) : VerdictOf(rules.GameWon, rules.GameLost);
    auto& counts = outcome.counts;
    // After a win the closing bonus counts on.
    if (!rules.GameWon) counts.emplace_back("the score", tallies.score);
    if (!rules.IsDecided()) {
        // The combos that the next shot finds: when the turn scored nothing after its window, the launcher's
        // check judges it at once, if it has not already, and a turn that hit nothing ends them.
        const bool ends = tallies.turnMatchCount == 1 && tallies.popCount + tallies.fallCount == 0;
        counts.emplace_back("the combo", ends ? 0 : tallies.scoreCombo);
        counts.emplace_back("the fireball combo", ends ? 0 : tallies.fireballCombo);
        counts.emplace_back("whether the next shot judges this turn at once", tallies.turnMatchCount == 1);
    }
    for (const ColorBubbleType color : AllKinds<ColorBubbleType>())
        counts.emplace_back(fmt::format("{} bubbles gone", EnumName(color)), tallies.ColorsGone(color));
    for (const BlockerBubbleType type : AllKinds<BlockerBubbleType>()) {
        if (type != BlockerBubbleType::None)
            counts.emplace_back(fmt::format("{} blockers gone", EnumName(type)), tallies.BlockersGone(type));
    }
    // So do the leaves of the board that falls after a win, which the game drops uncounted.
    if (!rules.GameWon) counts.emplace_back("the leaves", tallies.leaves);
    counts.emplace_back("the friends", tallies.friends);
    if (!rules.IsDecided()) {
        counts.emplace_back("the shots left", tallies.shotsLeft);
        outcome.cells = CellsOf(model ? BoardText(*model) : BoardText());
    }
    return outcome;
}

int NumbersCheck::Compare(const std::vector<TurnModel>& plays, const std::string& when) {
    ++compared_;
    const Outcome game = OutcomeOf(nullptr);
    std::vector<Outcome> modelled;
    for (const TurnModel& play : plays) {
        modelled.push_back(OutcomeOf(&play));
        if (modelled.back() == game) return static_cast<int>(modelled.size()) - 1;
    }
    // No play came to the game's: what every play agrees on must be the game's.
    const auto agreed = [&modelled](auto read) {
        return std::ranges::all_of(modelled,
                                   [&](const Outcome& play) { return read(play) == read(modelled[0]); });
    };
    const Outcome& first = modelled.front();
    if (agreed([](const Outcome& play) { return play.verdict; }) && first.verdict != game.verdict)
        Differ(fmt::format("{} the game is {}, the model {}", when, game.verdict, first.verdict));
    for (size_t i = 0; i < game.counts.size(); ++i) {
        const auto count = [i](const Outcome& play) { return play.counts[i].second; };
        if (agreed(count) && count(first) != count(game))
            Differ(fmt::format("{} {}: the game has {}, the model {}", game.counts[i].first, when,
                               count(game), count(first)));
    }
    const auto cell = [](const Outcome& play, size_t i) {
        return i < play.cells.size() ? play.cells[i] : std::string("the end");
    };
    size_t most = game.cells.size();
    for (const Outcome& play : modelled) most = std::max(most, play.cells.size());
    for (size_t i = 0; i < most; ++i) {
        if (!agreed([&](const Outcome& play) { return cell(play, i); }) || cell(first, i) == cell(game, i))
            continue;
        Differ(fmt::format(
            "the board {} differs from its cell {} (rows parted by |): the game has {}, the model {}", when,
            i, cell(game, i), cell(first, i)));
        break;
    }
    return -1;
}

void NumbersCheck::Differ(const std::string& what) {
    const GameLogic& rules = *GameLogic::Inst;
    const int turn = rules.totalShootCount;
    // Once for each turn: what was shot where, on what board.
    if (differences_.empty() || differences_.back().first != turn) {
        const Cell landed = rules.LandedCell().value_or(kNoCell);
        differences_.emplace_back(
            turn, fmt::format("{} landed at {},{}{} on {}", bought_ ? EnumName(*bought_) : EnumName(color_),
                              landed.row, landed.column, isByChance_ ? ", decided by chance," : "",
                              BoardText(before_)));
    }
    differences_.emplace_back(turn, what);
}
