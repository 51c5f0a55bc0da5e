#pragma once

#include <string>
#include <vector>

#include "board/turn/TurnModel.h"

/// Holds the running level's counts to the turn model: after every turn and every undo, the score shown, each
/// goal tally, the shots left and the stars stored must be what the model's events come to, and the board
/// what the model's board is. A turn that the model decides by chance is not compared, since the game draws
/// in another order.
class NumbersCheck {
public:
    /// Just before the player shoots.
    void BeforeShot();
    /// Once the turn is over; `isUndone` after an undo.
    void AfterTurn();
    void AfterUndo();
    /// Once the level has been decided and its result stored.
    void AfterEnd();

    int Compared() const { return compared_; }
    int Skipped() const { return skipped_; }
    /// Each as "turn N: what differs".
    const std::vector<std::string>& Differences() const { return differences_; }

private:
    void Compare(const Corvalis::TurnModel& expected, const std::string& when);
    void Differ(const std::string& what);

    Corvalis::TurnModel before_;
    Corvalis::TurnModel after_;
    Corvalis::ColorBubbleType color_ = Corvalis::ColorBubbleType::NONE;
    bool isBought_ = false;
    bool isComparable_ = false;
    int compared_ = 0;
    int skipped_ = 0;
    std::vector<std::string> differences_;
};
