#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/data/Template.h"
#include "engine/graphics/Sprite.h"

class Image;
class Label;
struct LevelBasic;

/// One level on a map: played, current or locked, with its stars and marks.
class LevelButton final : public Component {
public:
    int NumLevel = 0;

    void SetLevel(int level);
    void OnButtonPressed();

    /// The marks go when the button is next given a level.
    void ActiveTreasureHuntBox(bool isShown) { TreasureHuntBox->SetActive(isShown); }
    void ActiveTreasureHuntKey(bool isShown) { TreasureHuntKey->SetActive(isShown); }

    void Describe(Description& d) override;

private:
    bool IsLocked() const;
    void OnTreasurePressed();

    void ShowStars(bool areShown, int earned);
    void ShowIndicator(bool isCurrent);
    void ShowBox(const std::string& box);
    void ShowDifficulty(int difficulty);

    Sprite currentButtonSprite;
    Sprite playedButtonSprite;
    Sprite lockedButtonSprite;
    Sprite grayStarSprite;
    Sprite yellowStarSprite;
    Ref<Image> buttonImage;
    Ref<Label> numLevelTextBlue;
    Ref<Label> numLevelTextPink;
    Ref<Image> star1;
    Ref<Image> star2;
    Ref<Image> star3;

    /// By the name of the gift box.
    std::map<std::string, Template> boxGameObj;
    Ref<SceneObject> boxRoot;
    Ref<SceneObject> currBox;

    Ref<Image> difficultyImage;
    std::vector<Sprite> difficultySprites;

    Ref<SceneObject> TreasureHuntBox;
    Ref<SceneObject> TreasureHuntKey;
};
