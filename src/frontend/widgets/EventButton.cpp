/*
 * Switches a feature's button between its locked and its open look, and takes touches only while
 * it is open.
 */
#include "frontend/widgets/EventButton.h"

#include "engine/data/Description.h"
#include "engine/graphics/Image.h"
#include "engine/text/Label.h"

REGISTER_COMPONENT(EventButton);

namespace {
constexpr Color kLockedTint{0.5f, 0.5f, 0.5f, 1};
}

void EventButton::Describe(Description& d) {
    d.Field("btnImage", btnImage);
    d.Field("iconImage", iconImage);
    d.Field("lockImage", lockImage);
    d.Field("activeobjects", activeobjects);
    d.Field("timerTxt", timerTxt);
    d.Field("limitLevelTxt", limitLevelTxt);
}

void EventButton::Lock(bool isLock, int lv) {
    lockLv = isLock;
    btnImage->color = iconImage->color = isLock ? kLockedTint : kWhite;
    btnImage->blocksTouches = !isLock;
    lockImage->Object().SetActive(isLock);
    limitLevelTxt->Object().Parent()->SetActive(isLock);
    // The text is set only while locked, so `lv` does not matter when unlocking.
    if (isLock) limitLevelTxt->SetTerm("Lobby_LockedUntil", lv);
    // A button may lack these two, while the images and the level text above are used unchecked.
    if (timerTxt) timerTxt->Object().SetActive(!isLock);
    if (activeobjects) activeobjects->SetActive(!isLock);
}
