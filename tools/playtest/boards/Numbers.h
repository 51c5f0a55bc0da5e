#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/turn/TurnModel.h"
#include "engine/core/Random.h"

/// Holds the running level's counts to the turn model: after every turn and every undo, the score shown, each
/// goal tally, the shots left and the stars stored must be what the model's events come to, and the board
/// what the model's board is.
///
/// The game and the model draw chance in orders of their own, so a turn that the model decides by chance is
/// played in the model many times over, with the game's own chance first and then with others: the game must
/// come to what one of those plays comes to, and wherever every play comes to the same, to that. What chance
/// decides alone, and no play matches, is left unchecked.
class NumbersCheck {
public:
    /// Just before the player shoots.
    void BeforeShot();
    /// Once the turn is over.
    void AfterTurn();
    void AfterUndo();
    /// Once the level has been decided and its result stored.
    void AfterEnd();

    /// Turns and undos compared, and of those the turns that chance had a say in.
    int Compared() const { return compared_; }
    int ComparedByChance() const { return byChance_; }
    /// Turns that the model decided by chance and whose every draw the game played, held to the model's own
    /// play.
    int PlayedDraws() const { return playedDraws_; }
    /// Turns that could not be compared: a shot of nothing that the check knows.
    int Skipped() const { return skipped_; }
    /// Each with its turn: what was shot where on what board, and then what differs.
    const std::vector<std::pair<int, std::string>>& Differences() const { return differences_; }

    /// How often a turn that chance decides is played in the model.
    static constexpr int kPlays = 192;

    /// The counts and the board, as one side or the other has them.
    struct Outcome {
        std::string verdict;
        std::vector<std::pair<std::string, int>> counts;
        std::vector<std::string> cells;

        bool operator==(const Outcome&) const = default;
    };

private:
    Outcome OutcomeOf(const Corvalis::TurnModel* model) const;
    /// Compares the game with the model's plays; returns the play that matches it, or -1.
    int Compare(const std::vector<Corvalis::TurnModel>& plays, const std::string& when);
    void Differ(const std::string& what);

    Corvalis::TurnModel before_;
    Corvalis::TurnModel after_;
    /// What the model's play with the game's chance said of the last turn.
    std::vector<Corvalis::TurnEvent> events_;
    Random chance_;
    Corvalis::ColorBubbleType color_ = Corvalis::ColorBubbleType::NONE;
    /// The bought booster that is loaded, if one is.
    std::optional<Corvalis::PurchasableBoosterBubbleType> bought_;
    bool isComparable_ = false;
    /// The model's play is known to be the game's, so its stars are those to be stored.
    bool isMatched_ = false;
    /// The model's plays of the last turn drew chance, so that the game may have come to what none of them
    /// did.
    bool isByChance_ = false;
    int compared_ = 0;
    int byChance_ = 0;
    int playedDraws_ = 0;
    int skipped_ = 0;
    std::vector<std::pair<int, std::string>> differences_;
};
