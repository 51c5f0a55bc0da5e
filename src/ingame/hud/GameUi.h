#pragma once

#include "foundation/singletons/MonoSingle.h"

class Label;

namespace Corvalis {

class ScoreWidget;

/// The heads-up display of a level: the score bar, and the counter of the collect-item event while one runs.
class GameUi final : public MonoSingle<GameUi> {
public:
    Ref<Corvalis::ScoreWidget> ScoreWidget;
    Ref<SceneObject> collectEventRoot;

    void UpdateScore(int score);
    /// Shows or hides the event's counter, for the level that the player has reached.
    void RefreshCollectEvent();

    void Describe(Description& d) override;

private:
    void OnStart() override;
    void ShowCollectCount();

    Ref<Label> eventItemCollectCount;
};

}  // namespace Corvalis
