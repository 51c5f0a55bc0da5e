#pragma once

#include <vector>

#include "engine/core/Signal.h"
#include "engine/data/Template.h"
#include "foundation/singletons/MonoSingle.h"

class InfiniteList;
class LevelAvatar;
class LevelButton;
class LevelScrollItem;
struct ScrollItemData;

/// The lobby's map: a list of recycled pages, with a button for every row of the level table.
class LevelScrollCtrl final : public MonoSingle<LevelScrollCtrl> {
public:
    static constexpr int levelCountPerPrefab = 24;
    static constexpr int kLevelCountBeforeBuilding = 1000;

    /// The slots of the map as it was last built, and how many of them, at its end, stay empty.
    static inline int levelCount = kLevelCountBeforeBuilding;
    static inline int addPadCount = 0;
    /// The last level that has a button.
    static int LastLevel() { return levelCount - addPadCount; }

    /// The number of pages.
    int Count = 10;
    /// The glow under the current level's button.
    Ref<SceneObject> CurLevelIndicator;
    /// A page has been given other levels.
    Signal<> pageFilled;

    InfiniteList& InfiniteScroll() const;
    SceneObject& Contents() const;

    /// Brings that level to the middle of the view, with its page filled.
    void MovePositionAtButton(int btnNum);
    /// To a level picked at random.
    void MovePositionAtButton();
    /// Null when the level's page is far from the view.
    LevelButton* GetLevelButton(int btnNum) const;
    /// Those of the pages that are filled.
    std::vector<LevelButton*> LevelButtons() const;
    /// Refills every page, after the player's progress has changed.
    void UpdateContents();
    /// Puts lower pages in front, since their scenery reaches up into the next.
    void SortHierachy();

    LevelAvatar& GetAvatar();
    void SetVIPImage(bool active);
    void LogOutFacebook();
    /// No picture comes from that network.
    void SetFaceBookImage() {}

    // For trying out the list from the inspector.
    void AddItem();
    void InsertItem();
    void AddRange();
    void InsertRange();
    void RemoveAtItem();
    void RemoveRange();
    void Clear();
    void MovePositionAt();
    void MovePositionAtStart();
    void MovePositionAtEnd();

    void Describe(Description& d) override;

private:
    void OnCreate() override;

    void CountSlots(int levels);
    void EndMapAfterLastLevel();
    ScrollItemData NextRecord();
    std::vector<LevelScrollItem*> Pages() const;

    Template avatarPrefab;
    Ref<LevelAvatar> levelAvatar;
    /// Of the last page record made.
    int index = -1;
};
