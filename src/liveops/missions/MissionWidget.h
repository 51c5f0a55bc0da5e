#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

class AnimatedButton;
class Image;
class Label;

/// The lobby's panel of missions. Folded, it shows only the first; with progress pending it unfolds, fills
/// its bars and opens the boxes that were earned.
class MissionWidget final : public Component {
public:
    bool IsOpenMissions = false;

    /// Pending progress is on show, and its boxes are still to open.
    bool IsSettling() const { return settling_.IsRunning(); }

    void SetMissionInfo();
    void ProgressFinish();
    void OpenMission(float duration);
    void CloseMissions();
    void OnClickOpenMissions();
    void Lock(bool isLocked, int level);
    /// Empty for a name that is none of the six colours.
    static Sprite GetMissionSprte(std::string_view colorName);

    void Describe(Description& d) override;

private:
    struct Row {
        Ref<Image> missionImg;
        Ref<Label> missionText;
        Ref<Label> collectCount;
        Ref<Image> progressbar;

        void Describe(Description& d);
    };

    void OnCreate() override;
    void OnStart() override;
    void ShowMission(const std::string& key, int progress, float fillSeconds);
    Routine Settle();
    void Slide(bool isOpen, float duration);

    std::array<Row, 3> rows_;
    Ref<SceneObject> secondMission;
    Ref<SceneObject> thirdMission;
    Ref<AnimatedButton> OpenBtn;
    Ref<Image> arrow_;
    Sprite OpenSprite;
    Sprite CloseSprite;
    Ref<SceneObject> lockImage;
    Ref<Label> limitLevelTxt;
    RoutineHandle settling_;
};
