#pragma once

#include "ingame/start/StartGamePopup.h"
#include "ingame/tutorial/TutorialPopup.h"

namespace Corvalis {

/// The three steps of the jolt streak; the one that the player has reached moves.
class JoltStreakMarkers final : public Component {
public:
    void Refresh();
    static void ActivateJolt(SceneObject& marker, bool activate);

    void Describe(Description& d) override;

private:
    Ref<SceneObject> jolt1Root, jolt2Root, jolt3Root;
};

/// The start popup with the jolt streak.
class StartGameJoltPopup final : public StartGamePopup {
public:
    void LoadLevelData(int levelNum) override;
    void OnClickInfomation();

    void Describe(Description& d) override;

private:
    Ref<JoltStreakMarkers> markers_;
};

/// The page that explains the streak, with its markers in place of a picture.
class JoltTutorialPopup final : public TutorialPopup {
public:
    void Initialize(const tutorialInfo& info, Action action) override;

    void Describe(Description& d) override;

private:
    Ref<JoltStreakMarkers> markers_;
};

}  // namespace Corvalis
