#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "board/BubbleFactory.h"
#include "board/BubblePool.h"
#include "board/RunningLevel.h"
#include "board/bubbles/ColorBubble.h"
#include "board/bubbles/OnceATurn.h"
#include "board/effects/FxPool.h"
#include "board/goals/GameState.h"
#include "board/grid/Level.h"
#include "board/grid/LevelUtils.h"
#include "board/levels/FileUtils.h"
#include "board/turn/TurnModel.h"
#include "foundation/events/QelEventManager.h"
#include "levelc/LevelMap.h"
#include "support/EngineTest.h"

namespace Corvalis {

inline void PrintTo(const Cell& cell, std::ostream* out) {
    *out << cell.row << ',' << cell.column;
}

/// Rules that keep the grid and write down everything else that they are asked to do.
class RecordingRules final : public RunningLevel {
public:
    std::vector<std::string> calls;
    Vec2 shotDirection{0, 1};
    std::optional<Vec2> aimEnd;

    /// Shots fired so far.
    int totalShootCount = 0;

    bool IsTurnOver() const override { return true; }

    void HandleMatches(Bubble&, Bubble& touched) override {
        Note("touched {},{}", touched.Row, touched.Column);
    }
    void HandleTopRowMatches(Bubble&) override { Note("ceiling"); }
    void OnShotMissed(Bubble&) override { Note("missed"); }

    void AddBubble(Bubble& bubble, int row, int column, bool setPos) override {
        level->Tiles[row][column] = &bubble;
        bubble.Row = row;
        bubble.Column = column;
        if (setPos) bubble.PlaceAt(LevelUtils::CalculatePosition(layoutInfo, row, column));
    }
    void DestroyBubble(Bubble* bubble, bool, bool, bool) override {
        Note("destroy {},{}", bubble->Row, bubble->Column);
        bubble->ReturnPooledObject(0);
    }
    void DestroyReadyBubble(Bubble& bubble, float delay) override { bubble.ReturnPooledObject(delay); }
    void PopBubble(Bubble& bubble) override {
        Note("pop");
        bubble.ReturnPooledObject(0);
    }
    void RemoveFloatingBubbles(Action) override { Note("drop islands"); }

    void PlayBonus(Cell cell, Vec2) override { Note("bonus {}", cell == kNoCell ? "firework" : "cell"); }

    float LauncherHeight() const override { return -4; }
    Bubble* LastShotBubble() const override { return nullptr; }
    Vec2 LastShotDir() const override { return shotDirection; }
    std::optional<Vec2> AimLineEnd() const override { return aimEnd; }

    std::optional<TurnEvent> PlayDrawn(TurnEvent::What what, Cell cell,
                                       const std::function<bool(const TurnEvent&)>& fits) override {
        return RunningLevel::PlayNoted(modelEvents, played, what, cell, [&fits](const TurnEvent& event) {
            return event.isChance && (!fits || fits(event));
        });
    }
    std::optional<TurnEvent> PlayNextDrawn(const std::function<bool(const TurnEvent&)>& belongs,
                                           const std::function<bool(const TurnEvent&)>& fits) override {
        played.resize(modelEvents.size());
        for (size_t i = 0; i < modelEvents.size(); ++i) {
            if (played[i] || !modelEvents[i].isChance || !belongs(modelEvents[i])) continue;
            if (!fits(modelEvents[i])) return std::nullopt;
            played[i] = true;
            return modelEvents[i];
        }
        return std::nullopt;
    }
    /// What the turn model said, for the boosters to take their aims from.
    std::vector<TurnEvent> modelEvents;
    std::vector<bool> played;
    Aim PlayAim(Cell booster) override { return RunningLevel::PlayAim(modelEvents, played, booster); }
    /// The moment at which the model's turn began to act once a turn.
    float passedAt = 0;
    float PauseBefore(const TurnEvent& onceATurn) const override { return onceATurn.at - passedAt; }
    std::optional<TurnEvent> PlayNoted(TurnEvent::What what, Cell cell,
                                       const std::function<bool(const TurnEvent&)>& fits) override {
        return RunningLevel::PlayNoted(modelEvents, played, what, cell, fits);
    }

    void BubbleCloneToFalling(Bubble&) override { Note("clone"); }
    void CollectDiamond(Vec2) override { Note("diamond"); }

private:
    template <class... Values>
    void Note(fmt::format_string<Values...> format, Values&&... values) {
        calls.push_back(fmt::format(format, std::forward<Values>(values)...));
    }
};

/// The real pools and factory, and a board built from a text map.
class BoardTest : public EngineTest {
protected:
    using Cells = std::vector<Cell>;

    RecordingRules rules;
    GameState state;
    BubblePool& pool = Template("Pieces/BubblePool").Instantiate<BubblePool>();
    FxPool& fx = Template("Pieces/FxPool").Instantiate<FxPool>();
    BubbleFactory& factory = Make<BubbleFactory>();

    /// Replaces the board, if there is one.
    Level& Build(std::string_view map) {
        for (Bubble* old : rules.level ? rules.level->GetBubbles() : std::vector<Bubble*>{})
            old->ReturnPooledObject(0);
        rules.calls.clear();
        LevelInfo& info = *(rules.levelInfo = FileUtils::parseJsonLevel("map", LevelMap::Compile(map)));
        rules.level = std::make_shared<Level>(info);
        const Vec2 size = kBubbleSize * Vec2(info.Columns * kColumnPitch, info.Rows * kRowPitch);
        RecordingRules::layoutInfo = {kBubbleSize,  kBubbleSize,  size.x, size.y,
                                      info.Columns, info.ShowRow, false,  6};
        factory.PreLevelInitialize(info);
        for (int row = 0; row < info.Rows; ++row) {
            for (int column = 0; column < info.RowWidth(row); ++column) {
                if (Bubble* bubble = factory.CreateBubble(info.Tiles[row].Tiles[column].get()))
                    rules.AddBubble(*bubble, row, column, true);
            }
        }
        factory.PostLevelInitialize(*rules.level);
        return *rules.level;
    }

    Level& Grid() const { return *rules.level; }

    template <class T = Bubble>
    T& At(int row, int column) const {
        T* bubble = dynamic_cast<T*>(Grid().GetTile(row, column));
        if (!bubble) throw std::runtime_error(fmt::format("No such bubble at {},{}", row, column));
        return *bubble;
    }

    template <class List>
    static Cells CellsOf(const List& bubbles) {
        Cells cells;
        for (const Bubble* bubble : bubbles) cells.push_back(bubble->GetCell());
        return cells;
    }

    /// A shot after which the board settles twice, as it may: what acts once a turn plays the model's
    /// events of the turn, once.
    void PassTurn() {
        ++rules.totalShootCount;
        for (int i = 0; i < 2; ++i) OnceATurn::PlayTurn(rules.modelEvents, rules.played, Grid());
    }

    /// A shot that lands nowhere, resolved in the turn model of the board as it stands, after which the board
    /// settles and plays what the model says acts once a turn.
    void PassModelTurn() {
        TurnTallies tallies;
        tallies.shotsLeft = 10;
        tallies.totalShots = rules.totalShootCount;
        TurnModel model = TurnModel::FromBoard(Grid(), *rules.levelInfo, tallies);
        rules.modelEvents = model.Resolve({});
        rules.passedAt = model.PassedAt();
        rules.played.clear();
        PassTurn();
    }

    /// How many objects are out of the pools below `holder`.
    static int CountInUse(const Component& holder) {
        const auto markers = holder.Object().GetComponentsInChildren<PooledObject>(true);
        return static_cast<int>(std::ranges::count(markers, false, &PooledObject::isInPool));
    }
};

}  // namespace Corvalis
