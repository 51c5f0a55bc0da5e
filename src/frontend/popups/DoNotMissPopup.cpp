/*
 * Reminds a leaving player of a waiting daily reward or spin before the quit question. OfferExit
 * chooses between this popup and the question. The toggle changes the player's record in memory,
 * and both ways out of the popup save it.
 */
#include "frontend/popups/DoNotMissPopup.h"

#include "backend/records/UserInfoMgr.h"
#include "engine/core/Log.h"
#include "engine/ui/Toggle.h"
#include "foundation/screens/BaseScreen.h"
#include "frontend/popups/MessageBoxPopup.h"
#include "liveops/daily/AttendancePopup.h"
#include "liveops/wheels/RoulettePopup.h"

REGISTER_COMPONENT(DoNotMissPopup);

void DoNotMissPopup::Describe(Description& d) {
    Popup::Describe(d);
    d.Field("toggle", toggle);
    d.Handler("OnDoNotMissValueChanged", this, &DoNotMissPopup::OnDoNotMissValueChanged);
    d.Handler("CloseAndSave", this, &DoNotMissPopup::CloseAndSave);
    d.Handler("Exit", this, &DoNotMissPopup::Exit);
}

void DoNotMissPopup::OnCreate() {
    // The back key leaves as the close buttons do, keeping the player's choice.
    UseBackKey = false;
    SubscribeBackKeyHandler({this, &DoNotMissPopup::CloseAndSave});
    Popup::OnCreate();
}

void DoNotMissPopup::Pop() {
    BaseScreen::Pop<DoNotMissPopup>();
}

void DoNotMissPopup::OfferExit() {
    const bool isDeclined = UserInfoMgr::UserInfo().remove_donotmiss;
    Log::Info(isDeclined ? "remove_donotmiss :True" : "remove_donotmiss :False");
    // One waiting gift is enough to show the popup, but a player who ticked the toggle goes
    // straight to the question.
    if (!isDeclined && (AttendancePopup::isDailyReward() || RoulettePopup::isCanSpin())) {
        Pop();
    } else {
        MessageBoxPopup::AskToQuit();
    }
}

void DoNotMissPopup::OnDoNotMissValueChanged() {
    // Changes only the record in memory; CloseAndSave writes it out.
    UserInfoMgr::UserInfo().remove_donotmiss = toggle->IsOn();
}

void DoNotMissPopup::CloseAndSave() {
    Close();
    UserInfoMgr::save();
}

void DoNotMissPopup::Exit() {
    // The popup closes and saves first, so the choice is kept even if the player then quits.
    CloseAndSave();
    MessageBoxPopup::AskToQuit();
}
