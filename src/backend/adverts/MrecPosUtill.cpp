/*
 * Centres both the dummy image and the rectangle advert: half the display size gives the image's
 * place, and (0, 0) gives the advert's.
 */
#include "backend/adverts/MrecPosUtill.h"

#include "backend/adverts/MaxAdvertisementMgr.h"
#include "engine/data/Description.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/Image.h"

REGISTER_COMPONENT(MrecPosUtill);

void MrecPosUtill::SetPosition(Vec2) {
    mrecDummyImage->Object().SetPosition(Camera::MainView().ScreenToWorld(Display::Size() / 2.0f));
    MaxAdvertisementMgr::Get()->SetMrecPos(0, 0);
}

void MrecPosUtill::Describe(Description& d) {
    d.Field("mrecDummyImage", mrecDummyImage);
}
