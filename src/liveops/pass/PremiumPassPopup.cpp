/*
 * Builds the pass popup from the level table and the player's record. On start it shows the
 * progress, adds a row for each level, scrolls to the reached one and shows the season's offer.
 * Buying only starts the purchase; the popup changes when the purchase event arrives, which
 * refreshes the premium tracks and replaces the buy button.
 */
#include "liveops/pass/PremiumPassPopup.h"

#include "backend/records/UserInfoMgr.h"
#include "engine/text/Label.h"
#include "foundation/events/EventIds.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/sound/SoundNames.h"
#include "foundation/sound/SoundPlayer.h"
#include "frontend/widgets/Countdown.h"
#include "liveops/pass/PremiumPassItem.h"
#include "liveops/pass/PremiumPassMgr.h"
#include "liveops/shop/Offer.h"
#include "liveops/shop/PurchaseManager.h"

REGISTER_COMPONENT(PremiumPassPopup);

namespace {

/// A row and the line below it.
constexpr float kRowPitch = 307.6f;

}  // namespace

void PremiumPassPopup::Describe(Description& d) {
    Popup::Describe(d);
    // The progress fields are described as the popup's own, without a group around them.
    progress_.Describe(d);
    d.Field("PremiumPassItems", PremiumPassItems);
    d.Field("PremiumPassItemPrefab", PremiumPassItemPrefab);
    d.Field("lockImg", lockImg);
    d.Field("lineImg", lineImg);
    d.Field("BuyBtnObject", BuyBtnObject);
    d.Field("ownedMark", ownedMark_);
    d.Field("RemainDayText", RemainDayText);
    d.Handler("OnBuyButtonPressed", this, &PremiumPassPopup::OnBuyButtonPressed);
}

void PremiumPassPopup::OnStart() {
    Popup::OnStart();
    progress_.Show();
    AddRows();
    ShowSeason();
    QelEventManager::addEventListener(EventId::kPassPurchased, this, &PremiumPassPopup::OnPassGranted);
}

void PremiumPassPopup::AddRows() {
    const int reached = UserInfoMgr::UserInfo().premium_pass_level;
    for (const PremiumPassLevel& level : PremiumPassMgr::Get()->infos()) {
        // The first row has no line above it. With level 3 reached, the lock lies between rows 3
        // and 4; at the highest level there is no lock.
        if (!PremiumPassItemList.empty())
            (level.level == reached + 1 ? lockImg : lineImg).Instantiate(PremiumPassItems);
        auto& row = PremiumPassItemPrefab.Instantiate<PremiumPassItem>(PremiumPassItems);
        row.Fill(level);
        PremiumPassItemList.emplace_back(&row);
    }
    // Moves the list up by one pitch for each row above the reached one: level 1 stays at 0, level
    // 5 gives 4 * 307.6 = 1230.4. This relies on levels that count up from 1 without gaps.
    PremiumPassItems->SetLocalPosition({0, (reached - 1) * kRowPitch});
}

// Runs at the start and again after a purchase. The pass is not offered without the season's
// dates, and the countdown needs them too.
void PremiumPassPopup::ShowSeason() {
    const bool isOwned = UserInfoMgr::UserInfo().isBuySeasonPass();
    BuyBtnObject->SetActive(!isOwned && PremiumPassMgr::HasSeason());
    ownedMark_->SetActive(isOwned);
    if (PremiumPassMgr::HasSeason()) Countdown::Run(*RemainDayText, PremiumPassMgr::GetEndDate());
}

void PremiumPassPopup::OnBuyButtonPressed() {
    PurchaseManager::Get()->Purchase(Offer::kPass);
}

void PremiumPassPopup::OnPassGranted() {
    SoundPlayer::PlaySoundFx(Sound::kComItemGet);
    // The rows read the ownership from the record again, which turns padlocks into ticks or claim
    // buttons.
    for (PremiumPassItem* row : PremiumPassItemList) row->SetPreRewards();
    ShowSeason();
}
