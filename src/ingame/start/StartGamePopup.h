#pragma once

#include <vector>

#include "foundation/screens/Popup.h"

class Image;
class Label;

namespace Corvalis {

/// The step between choosing a level and playing it, on a map or, after a win, on the game screen.
class StartGamePopup : public Popup {
public:
    /// Opens it for that level, on the current screen.
    static void Pop(int level);

    virtual void LoadLevelData(int levelNum);
    int Level() const { return numLevel; }

    void OnPlayButtonPressed();
    void OnPlayWithJoltButtonPressed();
    /// Plays with the jolts that an advert has earned.
    void GetReward();
    /// Also the back key. On the game screen it leads back to the map.
    void OnClickClose();

    void Describe(Description& d) override;

protected:
    void OnCreate() override;

private:
    void GuardAgainstEarlyTaps();
    void HighlightPlayButton();
    bool IsLeaving() const;

    Ref<Label> levelText;
    /// The lit stars.
    std::vector<Ref<SceneObject>> stars_;
    Ref<SceneObject> playButton;
    Ref<Label> goalText;
    Ref<Image> goalImage_;
    Ref<Label> WelcomeBackCount;
    int numLevel = 0;
};

}  // namespace Corvalis
