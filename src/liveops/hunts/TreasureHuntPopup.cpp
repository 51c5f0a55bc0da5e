#include "liveops/hunts/TreasureHuntPopup.h"

#include "backend/records/UserInfoMgr.h"
#include "engine/Application.h"
#include "engine/animation/Skeleton.h"
#include "engine/graphics/Image.h"
#include "engine/text/Label.h"
#include "foundation/events/EventIds.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/screens/BaseScreen.h"
#include "foundation/sound/SoundNames.h"
#include "foundation/sound/SoundPlayer.h"
#include "frontend/widgets/Countdown.h"
#include "liveops/hunts/TreasureHunt.h"
#include "liveops/rewards/OwedBoxes.h"
#include "liveops/rewards/RewardPopup.h"
#include "liveops/shop/Offer.h"
#include "liveops/shop/PurchaseManager.h"

REGISTER_COMPONENT(TreasureHuntPopup);

namespace {

constexpr std::string_view kOpeningClip = "Action";
constexpr std::string_view kOpenClip = "Idle2";
/// The prize comes up this long before the opening has played out.
constexpr float kPrizeLeadSeconds = 1;

}  // namespace

void TreasureHuntPopup::Describe(Description& d) {
    Popup::Describe(d);
    d.Field("BoxRoot", BoxRoot);
    d.Field("KeyRoot", KeyRoot);
    d.Field("rewardBtn", rewardBtn);
    d.Field("timerText", timerText);
    d.Field("RewardSpine", RewardSpine);
    d.Field("message", message_);
    d.Handler("OnOkPressed", this, &TreasureHuntPopup::OnOkPressed);
}

void TreasureHuntPopup::Pop(std::function<void(TreasureHuntPopup*)> onOpened) {
    BaseScreen* screen = BaseScreen::currBaseScreen;
    if (!screen) return;
    const Ref<Image> backPanel = screen->CreateBackPanel("TreasureHuntPopup");
    screen->OpenAsync<TreasureHuntPopup>("Popups/TreasureHuntPopup", [=](TreasureHuntPopup* popup) {
        popup->ParentScreen = screen;
        popup->SetBackPanel(&backPanel->Object());
        if (onOpened) onOpened(popup);
    });
}

bool TreasureHuntPopup::isShowTreasurePop(int level) {
    const UserInfo& user = UserInfoMgr::UserInfo();
    if (user.already_treasurehunted) return false;
    if (user.treasurehunt_box_level == 0 || level == user.treasurehunt_box_level) return true;
    if (level < user.treasurehunt_key_level) {
        TreasureHunt::EndIfOver();
        return false;
    }
    return level == user.treasurehunt_key_level;
}

void TreasureHuntPopup::SetData(int level, bool gameScreen) {
    const UserInfo& user = UserInfoMgr::UserInfo();
    if (!gameScreen) {
        user.treasurehunt_box_level >= level || user.treasurehunt_key_level == 0 ? ShowChest() : ShowKey();
        UserInfoMgr::save();
    } else if (user.treasurehunt_box_level == 0) {
        TreasureHunt::PlaceChest(level);
        SoundPlayer::PlaySoundFx(Sound::kAppearChest);
        ShowChest();
    } else if (level == user.treasurehunt_box_level) {
        TreasureHunt::PlaceKey(level);
        ShowKey();
    } else {
        StartRoutine(OpenChest());
    }
}

void TreasureHuntPopup::ShowChest() {
    BoxRoot->SetActive(true);
    KeyRoot->SetActive(false);
    if (const int level = UserInfoMgr::UserInfo().treasurehunt_box_level)
        message_->SetTerm("Treasure_Chest", level);
}

void TreasureHuntPopup::ShowKey() {
    BoxRoot->SetActive(false);
    KeyRoot->SetActive(true);
    message_->SetTerm("Treasure_Key", UserInfoMgr::UserInfo().treasurehunt_key_level);
    if (const auto deadline = TreasureHunt::KeyDeadline()) Countdown::Run(*timerText, *deadline);
}

Routine TreasureHuntPopup::OpenChest() {
    isOpeningChest_ = true;
    // The chest is opened, and its box owed, before the opening plays, so that a game that ends meanwhile
    // neither loses the box nor opens the chest again.
    TreasureHunt::MarkOpened();
    OwedBoxes::Add(RewardType::kBox4);
    UserInfoMgr::saveLocal();
    for (SceneObject* hidden : {BoxRoot, KeyRoot, rewardBtn}) hidden->SetActive(false);
    message_->SetTerm("Treasure_Opened");
    RewardSpine->Object().SetActive(true);
    RewardSpine->Play(kOpeningClip);
    RewardSpine->Queue(kOpenClip, true);
    SoundPlayer::PlaySoundFx(Sound::kComItemGet);
    co_await Seconds(RewardSpine->ClipLength(kOpeningClip) - kPrizeLeadSeconds);

    RewardPopup::PopOwedBox(RewardType::kBox4);
    rewardBtn->SetActive(true);
    isOpeningChest_ = false;
}

void TreasureHuntPopup::OnOkPressed() {
    PurchaseManager::Get()->Purchase(Offer::kRemoveAds);
    QelEventManager::addOneShotListener(EventId::kRemoveADsPurchased, this, [this] { Close(); });
}

void TreasureHuntPopup::Close() {
    if (!isOpeningChest_) Popup::Close();
}

void TreasureHuntPopup::OnDestroy() {
    Popup::OnDestroy();
    if (!Application::IsQuitting()) QelEventManager::dispatchEvent(EventId::kTreasureHuntPopupDestroy);
}
