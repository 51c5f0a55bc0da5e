#pragma once

#include <vector>

#include "engine/ui/InfiniteList.h"

class LevelButton;

/// The record of one page of the map.
struct ScrollItemData {
    int startNumber = 1;
};

/// A page of the map: a region's scenery, and a stretch of road with its buttons.
class LevelScrollItem final : public ListItem {
public:
    static constexpr int kUnfilled = -1;

    int StartLevelNum = kUnfilled;

    void UpdateItemData(const std::any& data) override;
    void Hide() override { Object().SetActive(false); }

    void SetButtons(int start);
    void SetButtons();
    /// Null when this page does not show that level.
    LevelButton* GetButton(int btnNum) const;
    /// Puts the avatar on the level to be played next, if that is on this page.
    void SetAvatar() const;

    void Describe(Description& d) override;

private:
    void OnCreate() override;
    void ShowScenery();

    /// The regions, which follow one another from page to page and then begin again.
    std::vector<Template> bgs;
    /// Holds the region.
    Ref<SceneObject> bg;
    /// Where the road begins, below the first page.
    Ref<SceneObject> firsItemRoad;
    std::vector<Ref<LevelButton>> BtnList;
};
