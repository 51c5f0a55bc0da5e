#pragma once

#include "frontend/lobby/MapScreen.h"

class Label;
class LevelAvatar;
class LevelButton;
class LevelMap;
class ScrollView;

/// The map of the special stages, which are played for lives.
class EventLevelScreen final : public MapScreen {
public:
    /// Null on any other screen.
    static EventLevelScreen* Current();
    /// Opens a stage's start popup on the current screen, or the lives shop when no life is left.
    static void StartLevelPop(int lv);

    /// The glow under the current stage's button.
    Ref<SceneObject> CurLevelIndicator;

    void Init();
    void OnProgressReplaced() override { Init(); }
    Routine eStartSequence();
    void OnBackButton();
    void OnNextLevelPressed();

    void Describe(Description& d) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    /// Null for a number that is no stage.
    LevelButton* FindButton(int level) const;
    void PlaceAvatar(const LevelButton& target);

    Ref<ScrollView> scrollView_;
    Ref<SceneObject> Content;
    Template avatarPrefab;
    Ref<::LevelMap> LevelMap;
    Ref<Label> nextLevelText_;
    Ref<LevelAvatar> avatar_;
};
