#pragma once

#include <memory>
#include <vector>

#include "foundation/screens/BaseScreen.h"

class Label;

namespace Corvalis {

class GameState;
class LevelGoalsWidget;
struct LevelGoal;

/// What the win and the lose popup share: the score, the replay, the way out, and room for an advert.
class EndGamePopup : public Popup {
public:
    static constexpr float kDefaultScaleMult = 12;
    /// How much the popup grows as the screen gets longer, beside a rectangle advert.
    static inline float ScaleMultLongScrForMrec = kDefaultScaleMult;

    void SetScore(int score);
    /// Adds a row for each goal, with the picture of its counter in `goalsWidget`.
    void SetGoals(const std::vector<std::shared_ptr<const LevelGoal>>& goals, const GameState& gameState,
                  const LevelGoalsWidget& goalsWidget);

    /// Back to the map; also the back key.
    void OnCloseButtonPressed();
    void OnReplayButtonPressed();
    void OnReplayWithJoltButtonPressed();

    bool CarriesMRec() const override { return true; }
    void Describe(Description& d) override;

protected:
    template <class T>
    static void Open(std::string path, std::function<void(T*)> onComplete) {
        constexpr float kBackAlpha = 0.78f;
        if (BaseScreen* screen = BaseScreen::currBaseScreen)
            screen->OpenPopup<T>(std::move(path), std::move(onComplete), true, kBackAlpha, true);
    }

    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

    /// The player has chosen the map.
    virtual void OnLeave() {}
    /// The player has chosen how to go on, and the other buttons no longer count.
    bool IsAnswered() const { return isClicked || IsClosing(); }
    /// Counts the finished level, and tells whether an interstitial is to follow it.
    static bool IsInterstitialDue();

    Ref<Label> title;
    bool isClicked = false;

private:
    void ScaleForLongScreen();
    void ShiftForNotch();
    void CloseGame();

    Ref<Label> scoreText;
    Ref<SceneObject> goalGroup;
    Template endGameGoalWidgetPrefab;
    /// Optional: the jingle.
    std::string sound_;
};

}  // namespace Corvalis
