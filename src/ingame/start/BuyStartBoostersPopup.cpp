/*
 * Sells starting boosters of one jolt type in packs and hands the purchase back to the button that
 * opened the shop. Pop loads the popup and Initialize fills it with the type's picture, texts,
 * amount and price. A press on buy closes the popup first, then either completes the purchase or
 * offers coins with a way to reopen the same shop. Price and amount are read from the settings
 * each time, not kept in the popup.
 */
#include "ingame/start/BuyStartBoostersPopup.h"

#include <algorithm>

#include "backend/economy/CoinsSystem.h"
#include "backend/kit/KitSettings.h"
#include "backend/records/UserInfoMgr.h"
#include "backend/telemetry/AnalyticsMgr.h"
#include "engine/graphics/Image.h"
#include "engine/text/Label.h"
#include "foundation/log/Qel.h"
#include "foundation/screens/BaseScreen.h"
#include "foundation/sound/SoundPlayer.h"
#include "foundation/util/NumberText.h"
#include "ingame/screen/GameScreen.h"
#include "ingame/start/StartingBoosterButton.h"
#include "liveops/shop/CoinShortage.h"

namespace Corvalis {

REGISTER_COMPONENT(BuyStartBoostersPopup);

namespace {

/// Anything but a jolt is an error, and counts as the rainbow jolt.
bool IsFlashJolt(CoverType type, std::string_view asker) {
    if (type != CoverType::FlashJolt && type != CoverType::Spark)
        Qel::LogErrorFormat("{} {}", asker, EnumName(type));
    return type == CoverType::FlashJolt;
}

}  // namespace

void BuyStartBoostersPopup::Describe(Description& d) {
    Popup::Describe(d);
    d.Field("boosterSprites", boosterSprites);
    d.Field("boosterImage", boosterImage);
    d.Field("boosterNameText", boosterNameText);
    d.Field("boosterAmountText", boosterAmountText);
    d.Field("boosterDescriptionText", boosterDescriptionText);
    d.Field("boosterPriceText", boosterPriceText);
    d.Handler("OnBuyButtonPressed", this, &BuyStartBoostersPopup::OnBuyButtonPressed);
}

// The button is held through a Ref and tested when the popup is ready. If it is gone by then, the
// shop closes instead of being filled.
void BuyStartBoostersPopup::Pop(StartingBoosterButton& button, CoverType type) {
    BaseScreen::Pop<BuyStartBoostersPopup>([button = Ref(&button), type](BuyStartBoostersPopup* shop) {
        button ? shop->Initialize(type, *button) : shop->Close();
    });
}

int BuyStartBoostersPopup::GetBoosterCost(CoverType type) {
    const auto& kit = KitSettings();
    return IsFlashJolt(type, "GetBoosterCost") ? kit.FlashJoltBoosterPrice : kit.RainbowJoltBoosterPrice;
}

int BuyStartBoostersPopup::GetBoosterAmount(CoverType type) {
    const auto& kit = KitSettings();
    return IsFlashJolt(type, "GetBoosterAmount") ? kit.FlashJoltBoosterAmount : kit.RainbowJoltBoosterAmount;
}

void BuyStartBoostersPopup::OnCreate() {
    Popup::OnCreate();
    GameScreen::ShowTopCanvasWith(*this);
}

// Must run before a purchase, since the type and the button kept here are what OnBuyButtonPressed
// works with.
void BuyStartBoostersPopup::Initialize(CoverType bubbleType, StartingBoosterButton& button) {
    boosterBubbleType = bubbleType;
    boosterButton = &button;
    // The sprite list needs at least two entries, with the flash jolt second.
    boosterImage->sprite = boosterSprites.at(bubbleType == CoverType::FlashJolt ? 1 : 0);
    boosterNameText->SetTerm(JoltTerm(bubbleType));
    // The description's key is the name's key with Desc in front.
    boosterDescriptionText->SetTerm(std::string("Desc") + JoltTerm(bubbleType));
    boosterAmountText->SetText(fmt::format("x{}", GetBoosterAmount(bubbleType)));
    boosterPriceText->SetText(WithThousands(GetBoosterCost(bubbleType)));
}

void BuyStartBoostersPopup::OnBuyButtonPressed() {
    // A second press while the popup is closing would otherwise pay again.
    if (IsClosing()) return;
    Close();
    const int cost = GetBoosterCost(boosterBubbleType);
    // Having exactly the price is enough: with a cost of 500, 500 coins buy and 499 lead to the
    // offer.
    if (CoinsSystem::Coins() >= cost) return Buy(cost);
    // Takes copies of the button and type, because this popup is already closing when the shop is
    // asked to reopen.
    const auto reopen = [button = boosterButton, type = boosterBubbleType] { Pop(*button, type); };
    CoinShortage::Offer(boosterButton, cost, reopen, CoinShortage::Return::UnlessDeclined);
}

void BuyStartBoostersPopup::Buy(int cost) {
    const std::string name(EnumName(boosterBubbleType));
    int& count = UserInfoMgr::UserInfo().num_starting_boosters[name];
    // The boosters have to be added before SpendCoins, or its save would hold the payment without
    // them.
    UserInfo::WithFirstFree(count) += GetBoosterAmount(boosterBubbleType);
    // One save holds both the payment and the goods.
    CoinsSystem::SpendCoins(cost, true);
    AnalyticsMgr::LogEvent(AnalyticsEvent::kCoinUse, "StartBoosterBuy", name);
    SoundPlayer::PlaySoundFx(Sound::kComCoinGet);
    // The button may have gone, but the purchase is complete by this point and only the display is
    // skipped.
    if (!boosterButton) return;
    boosterButton->UpdateAmount(count);
    // Acts as a press on the button, and comes after UpdateAmount so that the button already knows
    // the new stock.
    boosterButton->OnButtonPressed();
}

}  // namespace Corvalis
