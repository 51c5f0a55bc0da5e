/*
 * Draws one level on the map and reacts to presses on it. SetLevel fills the whole button from the
 * player's progress and the level's table row, and can be called again to give the same button
 * another level. Its steps depend on each other: the sprite chosen first decides whether the
 * button is locked, and the box decides which image and number are visible. One indicator is
 * shared by all the buttons and moves to the current one.
 */
#include "frontend/map/LevelButton.h"

#include <algorithm>

#include "backend/records/UserInfoMgr.h"
#include "backend/tables/LevelBasicInfoMgr.h"
#include "engine/graphics/Image.h"
#include "engine/text/Label.h"
#include "foundation/pools/DynamicPoolMgr.h"
#include "foundation/ui/AnimatedButton.h"
#include "foundation/util/Qel_Utill.h"
#include "frontend/lobby/EventLevelScreen.h"
#include "frontend/lobby/LevelScreen.h"
#include "frontend/map/LevelScrollCtrl.h"
#include "frontend/map/MapLevels.h"
#include "ingame/results/LevelFlow.h"

REGISTER_COMPONENT(LevelButton);

namespace {

/// Hard levels are marked only beyond this one.
constexpr int kLastUnmarkedLevel = 100;

// The lobby's map is tried first, then the special stages' screen. The result is null when neither
// is there.
SceneObject* Indicator() {
    if (LevelScrollCtrl::Inst) return LevelScrollCtrl::Inst->CurLevelIndicator;
    const EventLevelScreen* specialStages = EventLevelScreen::Current();
    return specialStages ? specialStages->CurLevelIndicator.Get() : nullptr;
}

}  // namespace

void LevelButton::Describe(Description& d) {
    d.Field("NumLevel", NumLevel);
    d.Field("currentButtonSprite", currentButtonSprite);
    d.Field("playedButtonSprite", playedButtonSprite);
    d.Field("lockedButtonSprite", lockedButtonSprite);
    d.Field("grayStarSprite", grayStarSprite);
    d.Field("yellowStarSprite", yellowStarSprite);
    d.Field("buttonImage", buttonImage);
    d.Field("numLevelTextBlue", numLevelTextBlue);
    d.Field("numLevelTextPink", numLevelTextPink);
    d.Field("star1", star1);
    d.Field("star2", star2);
    d.Field("star3", star3);
    d.Field("boxGameObj", boxGameObj);
    d.Field("boxRoot", boxRoot);
    d.Field("difficultyImage", difficultyImage);
    d.Field("difficultySprites", difficultySprites);
    d.Field("TreasureHuntBox", TreasureHuntBox);
    d.Field("TreasureHuntKey", TreasureHuntKey);
    d.Handler("OnButtonPressed", this, &LevelButton::OnButtonPressed);
    d.Handler("OnTreasurePressed", this, &LevelButton::OnTreasurePressed);
}

void LevelButton::SetLevel(int level) {
    NumLevel = level;
    const std::string number = std::to_string(Corvalis::LevelFlow::ShownNumber(level));
    Object().SetName("Level" + number);
    numLevelTextBlue->SetText(number);
    numLevelTextPink->SetText(number);

    const int current = MapLevels::Current();
    const bool isCurrent = level == current;
    const bool isPlayed = level < current;
    // With a current level of 12, level 11 gets the played sprite, 12 the current one and 13 the
    // locked one. This must precede the calls below that use IsLocked.
    buttonImage->sprite = isCurrent  ? currentButtonSprite
                          : isPlayed ? playedButtonSprite
                                     : lockedButtonSprite;
    GetComponent<AnimatedButton>()->SetEnabled(!IsLocked());
    ShowStars(!IsLocked(), isPlayed ? UserInfoMgr::UserInfo().GetLevelStar(level) : 0);
    ShowIndicator(isCurrent);

    // Leaving out the row of a played level removes both its box and its difficulty mark.
    const LevelBasic* row = isPlayed ? nullptr : LevelBasicInfoMgr::GetInfo(level);
    ShowBox(row ? row->rewardBox : "");
    // A box takes the place of the button's picture. ShowBox has to run first, as it sets currBox.
    buttonImage->SetEnabled(!currBox);
    numLevelTextPink->Object().SetActive(isCurrent && !currBox);
    // Exactly one of the two numbers is visible: pink on the current level without a box, blue
    // otherwise.
    numLevelTextBlue->Object().SetActive(!numLevelTextPink->Object().IsActive());
    // Level 100 is still unmarked; level 101 is the first that can show its difficulty.
    ShowDifficulty(row && level > kLastUnmarkedLevel ? row->difficulty : 0);

    // Marks from the level shown before must not stay. LevelScreen puts them back when the map
    // reports a filled page.
    TreasureHuntBox->SetActive(false);
    TreasureHuntKey->SetActive(false);
}

bool LevelButton::IsLocked() const {
    // The sprite is the only record of the lock, so replacing it elsewhere would also change
    // whether the button can be pressed.
    return buttonImage->sprite == lockedButtonSprite;
}

void LevelButton::OnButtonPressed() {
    if (IsLocked()) return;
    if (UserInfoMgr::isSpecialStage()) return EventLevelScreen::StartLevelPop(NumLevel);
    LevelScreen::StartLevelPop(NumLevel);
}

void LevelButton::OnTreasurePressed() {
    // There is no lobby on the special stages' map, and the press then does nothing.
    if (LevelScreen* lobby = LevelScreen::Current()) lobby->OnTreasureHuntPressed();
}

void LevelButton::ShowStars(bool areShown, int earned) {
    for (Image* star : {star1, star2, star3}) {
        star->Object().SetActive(areShown);
        // Counts down across the stars: with 2 earned, the tests see 2, 1 and 0, giving two yellow
        // stars and a gray one.
        star->sprite = earned-- > 0 ? yellowStarSprite : grayStarSprite;
    }
}

void LevelButton::ShowIndicator(bool isCurrent) {
    SceneObject* indicator = Indicator();
    if (!indicator) return;
    if (!isCurrent) {
        // Hides the indicator only if it hangs on this button. Otherwise each button that is not
        // current would switch it off for the one that is.
        if (indicator->Parent() == &Object()) indicator->SetActive(false);
        return;
    }
    indicator->SetParent(&Object(), false);
    indicator->SetSiblingIndex(0);
    indicator->SetLocalPosition({0, 0});
    indicator->SetActive(true);
    Qel_Utill::RunParticles(*indicator, true);
}

void LevelButton::ShowBox(const std::string& box) {
    if (currBox) {
        // The old box goes back to the pool, and currBox is emptied in the same step. If the new
        // name has no picture, the return below then leaves the button without a box.
        DynamicPoolMgr::Get()->Return(std::exchange(currBox, nullptr));
        Qel::LogFormat("Removebox on {}", NumLevel);
    }
    const auto picture = boxGameObj.find(box);
    if (picture == boxGameObj.end()) return;
    currBox = DynamicPoolMgr::Get()->Create(picture->second);
    currBox->SetParent(boxRoot, false);
    currBox->SetLocalPosition({0, 0});
    currBox->SetLocalScale(1);
    Qel::LogFormat("Setbox on {}", NumLevel);
}

void LevelButton::ShowDifficulty(int difficulty) {
    difficultyImage->Object().SetActive(difficulty > 0);
    if (difficulty <= 0) return;
    // A difficulty beyond the list uses the last sprite: with four sprites, a difficulty of 6
    // takes index 3.
    difficultyImage->sprite = difficultySprites[std::min<size_t>(difficulty, difficultySprites.size() - 1)];
}
