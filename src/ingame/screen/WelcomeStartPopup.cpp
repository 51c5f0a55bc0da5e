#include "ingame/screen/WelcomeStartPopup.h"

#include "backend/records/UserInfoMgr.h"
#include "engine/animation/Skeleton.h"
#include "engine/text/Label.h"
#include "foundation/screens/BaseScreen.h"
#include "foundation/timing/DelayedCall.h"
#include "ingame/flights/PropertyCollectAnimMgr.h"
#include "play/launcher/PlayerBubbles.h"

namespace Corvalis {

REGISTER_COMPONENT(WelcomeStartPopup);

namespace {

constexpr std::string_view kClip = "idle";

void GrantGift() {
    PlayerBubbles::Inst->AddBubble(std::exchange(UserInfoMgr::UserInfo().welcomeback_bubble, 0));
    UserInfoMgr::save();
}

void SendGift(Vec2 from) {
    const int shots = UserInfoMgr::UserInfo().welcomeback_bubble;
    PropertyCollectAnimMgr::Inst->Collect(from, FlightKind::kBall, shots, GrantGift);
}

}  // namespace

void WelcomeStartPopup::Describe(Description& d) {
    Popup::Describe(d);
    d.Field("WelcomeCount", WelcomeCount);
    d.Field("welcomeSpine", welcomeSpine);
}

void WelcomeStartPopup::Pop(std::function<void(WelcomeStartPopup*)> onLoad) {
    BaseScreen::Pop<WelcomeStartPopup>(std::move(onLoad));
}

void WelcomeStartPopup::OnCreate() {
    Popup::OnCreate();
    OnOpen.Add(this, [this] { Greet(); });
}

void WelcomeStartPopup::Greet() {
    WelcomeCount->SetText(fmt::format("+{}", UserInfoMgr::UserInfo().welcomeback_bubble));
    welcomeSpine->Play(kClip);
    // The bubbles leave from the count once the popup has gone, so that they fly across none of its words.
    // Until their flight takes its own lock, the screen's stays held: a restart from the pause menu meanwhile
    // would leave them nowhere to land. Bound to the screen, so that the gift arrives however the popup was
    // closed, and the lock comes back.
    OnClose.Add(this, [this] {
        BaseScreen* screen = ParentScreen;
        if (!screen) return SendGift(WelcomeCount->Object().Position());
        screen->LockInput();
        DelayedCall::Get()->call(screen, kCloseSeconds, [screen, from = WelcomeCount->Object().Position()] {
            SendGift(from);
            screen->UnlockInput();
        });
    });
    DelayedCall::Get()->call(this, welcomeSpine->ClipLength(kClip), [this] { Close(); });
}

}  // namespace Corvalis
