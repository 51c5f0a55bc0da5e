/*
 * While attached, takes the back key with a handler that does nothing and turns off interaction
 * through the gathered surroundings.
 */
#include "backend/adverts/AdvertRewardHold.h"

#include "engine/graphics/DrawOrder.h"
#include "foundation/screens/BackKeyManager.h"

void AdvertRewardHold::OnCreate() {
    BackKeyManager::Subscribe(BackKeyAction::ClosePopup, {this, &AdvertRewardHold::SwallowBackKey});
}

void AdvertRewardHold::OnDestroy() {
    // Names the same object and method as in OnCreate, which identify the subscription to remove.
    BackKeyManager::Unsubscribe(BackKeyAction::ClosePopup, {this, &AdvertRewardHold::SwallowBackKey});
}

void AdvertRewardHold::OnGather(Gathering& gathering) {
    gathering.surroundings.interactable = false;
}
