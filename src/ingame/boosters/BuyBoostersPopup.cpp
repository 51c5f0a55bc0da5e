/*
 * Sells the booster whose button opened the shop. Pop creates the popup, and Initialize ties it to
 * the button and fills in the texts. Paying or watching an advert both lead to AddItem, which
 * books the pack, refreshes the button and, except for the undo, presses it. Price and amount come
 * from PackOf both for the labels and for the sale, so the two agree.
 */
#include "ingame/boosters/BuyBoostersPopup.h"

#include "backend/economy/CoinsSystem.h"
#include "backend/kit/KitSettings.h"
#include "backend/records/UserInfoMgr.h"
#include "backend/telemetry/AnalyticsMgr.h"
#include "engine/graphics/Image.h"
#include "engine/text/Label.h"
#include "foundation/sound/SoundPlayer.h"
#include "foundation/util/NumberText.h"
#include "ingame/boosters/BoosterKinds.h"
#include "ingame/boosters/InGameBoosterButton.h"
#include "ingame/results/LevelFlow.h"
#include "ingame/screen/GameScreen.h"
#include "liveops/rewards/Reward.h"
#include "liveops/shop/CoinShortage.h"

namespace Corvalis {

REGISTER_COMPONENT(BuyBoostersPopup);

namespace {

using enum PurchasableBoosterBubbleType;

struct Pack {
    int amount, price;
};

Pack PackOf(PurchasableBoosterBubbleType type) {
    const auto& config = UserInfoMgr::SrvInfo().gameConfig;
    switch (type) {
        case Bomb: return {config.CircleBombBoosterAmount, config.CircleBombBoosterPrice};
        case NukeBomb: return {config.RainbowBoosterAmount, config.RainbowBoosterPrice};
        case HorizontalBomb: return {config.HorizontalBombBoosterAmount, config.HorizontalBombBoosterPrice};
        case FireBall: return {config.FireBallBoosterAmount, config.FireBallBoosterPrice};
        case Undo: return {KitSettings().UndoBoosterAmount, KitSettings().UndoBoosterPrice};
        // MoreBubble is served by the return below. With no default case, a compiler that checks
        // enum switches can report a type that was forgotten.
        case MoreBubble: break;
    }
    return {config.NumExtraBubbles, config.MoreBubblesCost};
}

}  // namespace

void BuyBoostersPopup::Describe(Description& d) {
    Popup::Describe(d);
    d.Field("boosterImage", boosterImage);
    d.Field("boosterNameText", boosterNameText);
    d.Field("boosterAmountText", boosterAmountText);
    d.Field("boosterDescriptionText", boosterDescriptionText);
    d.Field("boosterPriceText", boosterPriceText);
    d.Field("boosterPriceTextOn2Button", boosterPriceTextOn2Button);
    d.Field("oneButtonRoot", oneButtonRoot);
    d.Field("twoButtonRoot", twoButtonRoot);
    d.Handler("OnBuyButtonPressed", this, &BuyBoostersPopup::OnBuyButtonPressed);
    d.Handler("OnAdRewardButtonPressed", this, &BuyBoostersPopup::OnAdRewardButtonPressed);
}

void BuyBoostersPopup::Pop(InGameBoosterButton& button) {
    // The callback holds the button by reference, so the button must live until it has run.
    BaseScreen::Pop<BuyBoostersPopup>(
        [&button](BuyBoostersPopup* shop) { shop->Initialize(button.boosterBubbleType, button); });
}

int BuyBoostersPopup::GetBoosterCost(PurchasableBoosterBubbleType type) {
    return PackOf(type).price;
}

int BuyBoostersPopup::GetBoosterAmount(PurchasableBoosterBubbleType type) {
    return PackOf(type).amount;
}

void BuyBoostersPopup::OnCreate() {
    Popup::OnCreate();
    GameScreen::ShowTopCanvasWith(*this);
}

void BuyBoostersPopup::Initialize(PurchasableBoosterBubbleType bubbleType, InGameBoosterButton& button) {
    boosterBubbleType = bubbleType;
    boosterButton = &button;
    boosterImage->sprite = Sprite(RewardSprite(EnumName(bubbleType)));
    boosterNameText->SetTerm(fmt::format("Booster_{}", EnumName(bubbleType)));
    // BoosterKind::Of throws for MoreBubble, so this shop cannot be opened for it; its button
    // opens MoreBubblesPopup.
    boosterDescriptionText->SetTerm(std::string(BoosterKind::Of(bubbleType).descriptionTerm));
    boosterAmountText->SetText(fmt::format("x{0}", GetBoosterAmount(bubbleType)));
    for (Label* price : {boosterPriceText, boosterPriceTextOn2Button})
        price->SetText(WithThousands(GetBoosterCost(bubbleType)));
    oneButtonRoot->SetActive(bubbleType != Undo);
    twoButtonRoot->SetActive(bubbleType == Undo);
}

void BuyBoostersPopup::OnBuyButtonPressed() {
    // A second tap during the closing must not pay again.
    if (IsClosing()) return;
    Close();
    // Without its button the sale ends here, before any coins are spent.
    if (!boosterButton) return;
    const int cost = GetBoosterCost(boosterBubbleType);
    // Exactly the price is enough: with a price of 100, 100 coins buy the pack and 99 lead to the
    // offer.
    if (CoinsSystem::Coins() < cost) {
        // Copies the reference to the button and does not capture `this`, because the popup is
        // already closing and may be gone when the shop reopens.
        const auto reopen = [button = boosterButton] { Pop(*button); };
        return CoinShortage::Offer(boosterButton, cost, reopen, CoinShortage::Return::UnlessDeclined);
    }
    AnalyticsMgr::LogEvent(AnalyticsEvent::kCoinUse, "BoosterBuy", EnumName(boosterBubbleType));
    CoinsSystem::SpendCoins(cost, true);
    AddItem(GetBoosterAmount(boosterBubbleType));
}

void BuyBoostersPopup::OnAdRewardButtonPressed() {
    if (IsClosing()) return;
    // The popup stays open until the callback runs. The reward is the same pack that coins would
    // buy.
    LevelFlow::WatchAdvert(*this, ADD_COUNT_TYPE::BuyBoosterAD, [this] {
        Close();
        AddItem(GetBoosterAmount(boosterBubbleType));
    });
}

void BuyBoostersPopup::AddItem(int amount) {
    SoundPlayer::PlaySoundFx(Sound::kComCoinGet);
    // The stock must be booked before the button is pressed, or the press would find none and open
    // the shop again.
    UserInfoMgr::AddItemUserInfo(EnumName(boosterBubbleType), amount, true);
    // The pack belongs to the player even if the button has gone.
    if (!boosterButton) return;
    boosterButton->UpdateAmount(OwnedBoosters(boosterBubbleType));
    // The press loads the first booster, and since MayBePressed refuses while a popup is open,
    // both callers close this one first. The undo is left to the player, because pressing it would
    // use it up at once.
    if (boosterBubbleType != Undo) boosterButton->OnButtonPressed();
}

}  // namespace Corvalis
