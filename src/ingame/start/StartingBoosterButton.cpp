/*
 * Lets the player tick one kind of jolt for the next start, keeping the tick in the preferences
 * and the number owned in the user record. OnCreate either locks the button or hands over to
 * Initialize, which settles the first gift, the amount and the stored tick. A press toggles the
 * tick while there is stock or a tutorial is on, and otherwise opens the shop.
 */
#include "ingame/start/StartingBoosterButton.h"

#include "backend/records/UserInfoMgr.h"
#include "engine/text/Label.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/ui/AnimatedButton.h"
#include "ingame/results/LevelFlow.h"
#include "ingame/start/BuyStartBoostersPopup.h"
#include "ingame/tutorial/TutorialPopInfo.h"
#include "platform/Preferences.h"
#include "play/PlayKeys.h"

namespace Corvalis {

REGISTER_COMPONENT(StartingBoosterButton);

const char* JoltTerm(CoverType jolt) {
    // Every kind other than FlashJolt gets the rainbow term.
    return jolt == CoverType::FlashJolt ? "FlashJolt" : "RainbowJolt";
}

void StartingBoosterButton::Describe(Description& d) {
    d.Field("boosterBubbleType", boosterBubbleType);
    d.Field("moreImage", moreImage);
    d.Field("amountImage", amountImage);
    d.Field("checkImage", checkImage);
    d.Field("LockImage", LockImage);
    d.Field("amountText", amountText);
    d.Field("lockText", lockText_);
    d.Handler("OnButtonPressed", this, &StartingBoosterButton::OnButtonPressed);
}

void StartingBoosterButton::OnCreate() {
    const tutorialInfo* page = TutorialPopInfo::GetInfoByName(JoltTerm(boosterBubbleType));
    // With a page at stage 12, a next level of 11 locks the button and 12 leaves it open. Without
    // a page there is no lock.
    if (!page || UserInfoMgr::UserInfo().next_level >= page->stage) return Initialize(boosterBubbleType);
    SetLock();
    LevelFlow::ShowTitle(*lockText_, page->stage);
}

int& StartingBoosterButton::Count() const {
    return UserInfoMgr::UserInfo().num_starting_boosters[std::string(EnumName(boosterBubbleType))];
}

void StartingBoosterButton::Initialize(CoverType type) {
    boosterBubbleType = type;
    // Below zero means that the first gift is still due, whereas 0 means that the stock is used
    // up.
    if (Count() < 0) {
        UserInfo::WithFirstFree(Count());
        UserInfoMgr::saveLocal();
    }
    UpdateAmount(Count());
    // A stored tick does not outlive the stock: at a count of 0, Select writes 0 over it.
    Select(Count() > 0 && Preferences::GetInt(PlayKey::StartingBooster(type)) == 1);
}

void StartingBoosterButton::OnButtonPressed() {
    if (Count() > 0 || isSetForTutorial) {
        Select(!checkImage->IsActive());
        if (isSetForTutorial) QelEventManager::dispatchEvent(EventId::kOnClickJolt);
        return;
    }
    UpdateAmount(0);
    BuyStartBoostersPopup::Pop(*this, boosterBubbleType);
}

void StartingBoosterButton::Select(bool isSelected) {
    checkImage->SetActive(isSelected);
    Preferences::SetInt(PlayKey::StartingBooster(boosterBubbleType), isSelected ? 1 : 0);
}

void StartingBoosterButton::UpdateAmount(int newAmount) {
    amountImage->SetActive(newAmount > 0);
    amountText->SetText(std::to_string(newAmount));
    moreImage->SetActive(newAmount <= 0);
}

void StartingBoosterButton::HideMarks() {
    amountImage->SetActive(false);
    moreImage->SetActive(false);
    // This clears the stored choice too, so that a locked jolt does not stay ticked from before.
    Select(false);
}

void StartingBoosterButton::SetForTutorial() {
    isSetForTutorial = true;
    HideMarks();
}

void StartingBoosterButton::SetLock() {
    HideMarks();
    LockImage->SetActive(true);
    GetComponent<AnimatedButton>()->SetEnabled(false);
}

}  // namespace Corvalis
