#pragma once

#include "foundation/screens/BaseScreen.h"

/// What the lobby and the special stages' map have in common.
class MapScreen : public BaseScreen {
public:
    void OnSettingsButtonPressed();

    void Describe(Description& d) override;

protected:
    /// Between the steps of a start sequence.
    static constexpr float kPauseSeconds = 0.7f;

    /// From whichever screen is current.
    static void ReturnToLobby();

    /// No popup is open or about to open, and no reward is in flight.
    static Wait UntilIdle();

    /// Whether this level has just been cleared for the first time, and its gift box is still to be given.
    static bool IsClearRewardDue(int level);
    /// Opens that box, and waits until it has been collected.
    Routine ShowClearReward(int level);

    /// Whether the win popup asked for the next level's start popup.
    static bool IsNextLevelRequested();
    /// A win is celebrated once.
    static void ForgetWin();

    /// Ends the run that is under way, so that no popup is opened twice.
    void RunStartSequence(Routine sequence);

private:
    RoutineHandle startSequence_;
};
