/*
 * Checks what each shop offer grants and when, from the tap on a buy button to the saved record.
 * Purchases go through PurchaseManager to the installed store, and the tests compare the player's
 * goods before and after, often across a restart so that only saved grants count. Where the order
 * of events matters, SlowStore takes the store's place and holds each completion until the test
 * answers it. Time limits are tried by moving the clock on.
 */
#include "backend/kit/KitSettings.h"
#include "engine/text/Localization.h"
#include "foundation/util/DateText.h"
#include "ingame/boosters/InGameBoosterButton.h"
#include "ingame/boosters/InGameBoostersWidget.h"
#include "liveops/daily/FreeCoinPopup.h"
#include "liveops/shop/AdsFreePopup.h"
#include "liveops/shop/CoinShortage.h"
#include "liveops/shop/IAPMgr.h"
#include "liveops/shop/PiggyBankAccounPopup.h"
#include "liveops/shop/PurchaseManager.h"
#include "platform/Preferences.h"
#include "platform/services/Services.h"
#include "platform/services/Store.h"
#include "playtest/LevelPlay.h"
#include "screens/shop/ShopTest.h"

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

namespace {

constexpr double kHour = 3600;

/// Answers when the test says so.
class SlowStore final : public Store {
public:
    // The services own the new store; the returned reference holds only as long as no other store
    // is installed in its place.
    static SlowStore& Install() {
        Services::Get().store = std::make_unique<SlowStore>();
        return static_cast<SlowStore&>(*Services::Get().store);
    }
    void Purchase(const std::string& offer, Completion onComplete) override {
        waiting.emplace(offer, onComplete);
    }
    // The offer must be waiting. Its entry leaves the map before the completion runs, so a
    // completion that buys the same offer again adds a fresh entry.
    void Answer(const std::string& offer, bool isTaken) { waiting.extract(offer).mapped()(isTaken); }

    // A multimap, because a second request for the same offer has to show up as a count of 2; a
    // map would drop it unnoticed.
    std::multimap<std::string, Completion> waiting;
};

class OffersTest : public ShopTest {
protected:
    // Goes straight to the manager without a shop button, so an offer can be taken in a level or
    // when no popup lists it.
    void Take(const std::string& offer) {
        PurchaseManager::Get()->Purchase(offer);
        driver->Wait(0.2);
    }
};

TEST_F(OffersTest, TheNoticeOfAPurchaseGroupsItsCoinsAsThePlayersLanguageDoes) {
    Localization::SetLanguage("German (Germany)");
    Take("coins_4000");
    EXPECT_EQ(Says("Message"), "Du hast 4.000 Münzen erhalten!");
    Localization::SetLanguage(Localization::kEnglish);
}

TEST_F(OffersTest, TheShopGrantsCoinsPackagesAndAdRemoval) {
    Tap("OpenShop");
    Tap("coins_500");
    EXPECT_EQ(Says("Message"), "You received 500 coins!");
    Tap("OnButtonPressed");
    Tap("super_package");
    Tap("OnButtonPressed");
    Tap("OnRemoveAdsButtonPressed");
    EXPECT_THAT(ControlNames(), Not(Contains("OnRemoveAdsButtonPressed")));
    Tap("OnCloseButtonPressed");
    EXPECT_THAT(OpenPopups(), IsEmpty());

    Restart();
    // The first tap brought 500 coins, so the package and the ad removal account for the other
    // 2000 and for two of each booster.
    EXPECT_EQ(Gained(), (Goods{2500, 2, 2, 2, 2}));
    EXPECT_TRUE(Record().remove_ad);
}

TEST_F(OffersTest, EveryListedRowGrantsTheNominalContentOfItsKind) {
    for (const IapItem& item : Corvalis::KitSettings().IapItems) {
        if (!item.Coinshop) continue;
        // The record is copied and put back, so the nominal reward and the real purchase start
        // from the same goods and their totals can be compared directly. The purchase itself is
        // kept, and the next row starts from there.
        const UserInfo before = Record();
        IAPMgr::Reward(item.IAPIcon);
        const Goods nominal = Owned();
        Record() = before;
        Take(item.StoreId);
        EXPECT_EQ(Owned(), nominal) << item.StoreId;
    }
}

TEST_F(OffersTest, APackageTakenInALevelReachesTheBoosterBarAtOnce) {
    EnterLevel(*driver, 5);
    Take("mega_package");
    using namespace Corvalis;
    const auto* button = InGameBoostersWidget::Inst->GetBtn(PurchasableBoosterBubbleType::Bomb);
    // The label shows the whole stock and not the gain, so it is compared with what is owned after
    // the purchase.
    EXPECT_EQ(button->Object().Find("Count")->GetComponent<Label>()->Text(), std::to_string(Owned()[1]));
    EXPECT_GE(Owned()[1], 15);
}

TEST_F(OffersTest, TheStarterPackageIsGrantedOnce) {
    Show("BuyStartPackagePopup");
    Tap("OnBuyButtonPressed");
    EXPECT_EQ(OpenPopups(), Popups{"AlertPopup"});
    Restart();
    // Neither a second starter package nor an unknown offer may add anything: the gain stays at
    // the first package's 1000 coins and three of each booster.
    Take(Offer::kStarterPackage);
    Take("no such offer");
    EXPECT_EQ(Gained(), (Goods{1000, 3, 3, 3, 3}));
}

TEST_F(OffersTest, OffersAreGrantedAfterTheirPopupsHaveClosed) {
    SlowStore& store = SlowStore::Install();
    for (const char* popup : {"BuyStartPackagePopup", "VIPPopup"}) {
        Show(popup);
        Tap("OnBuyButtonPressed");
        Tap("OnCloseButtonPressed");
    }
    // Three purchases now wait at once, two of them from popups already closed. Nothing may be
    // granted before the answers, and the progress flag may drop only after the last one.
    Take(Offer::kPass);
    EXPECT_TRUE(PurchaseManager::InProgress);
    EXPECT_EQ(Gained(), Goods{});

    for (const char* offer : {Offer::kStarterPackage, Offer::kVip, Offer::kPass}) store.Answer(offer, true);
    EXPECT_FALSE(PurchaseManager::InProgress);
    Restart();
    // The starter package gives 1000 coins and three of each booster, VIP 500 and one of each,
    // which makes 1500 and four. The pass adds no goods, only its own mark on the record.
    EXPECT_EQ(Gained(), (Goods{1500, 4, 4, 4, 4}));
    EXPECT_TRUE(Record().subscribed_vip);
    EXPECT_TRUE(Record().isBuySeasonPass());
}

TEST_F(OffersTest, ASecondTapOnABuyButtonBeforeTheStoreAnswersTakesNothingMore) {
    SlowStore& store = SlowStore::Install();
    Tap("OpenShop");
    Tap("coins_500");
    Tap("coins_500");
    EXPECT_EQ(store.waiting.count("coins_500"), 1u);

    store.Answer("coins_500", true);
    driver->Settle();
    // Dismisses the notice of the first purchase, which otherwise stands over the shop's buttons.
    Tap("OnButtonPressed");
    Tap("coins_500");
    EXPECT_EQ(store.waiting.count("coins_500"), 1u) << "an answered offer can be taken again";
    store.Answer("coins_500", true);
    Restart();
    // Two answered purchases of 500 coins each; the tap made while the first was waiting adds
    // nothing.
    EXPECT_EQ(Gained()[0], 1000);
}

TEST_F(OffersTest, VipIsAThreeDayTrialAndThenThirtyDays) {
    // Rounds to the nearest day, so the moments that pass between the purchase and this reading do
    // not turn 3 days into 2. The record must already hold a readable expiry date.
    const auto daysLeft = [] {
        return std::chrono::round<std::chrono::days>(*TryParseDate(Record().vipExpireDate) - UserInfo::Now())
            .count();
    };
    Show("VIPPopup");
    EXPECT_EQ(Says("Join/Caption"), "Try it for 3 days");
    Tap("OnBuyButtonPressed");
    EXPECT_EQ(daysLeft(), 3);
    EXPECT_EQ(Gained(), (Goods{500, 1, 1, 1, 1}));

    // 71 hours leave the 72 hours of the trial unfinished. The later step of an hour and a minute
    // makes 72 hours and one minute, just past the end.
    driver->Away(71 * kHour);
    Restart();
    EXPECT_TRUE(Record().Remove_ad());
    // The period ends on the clock on which it was granted, and not fourteen hours later.
    driver->Away(kHour + 60);
    Restart();
    EXPECT_FALSE(Record().Remove_ad());

    Show("VIPPopup");
    EXPECT_EQ(Says("Join/Caption"), "Join for 30 days");
    Tap("OnBuyButtonPressed");
    EXPECT_EQ(daysLeft(), 30);
    EXPECT_TRUE(Record().remove_ad);
    // Buying again while a period runs extends it: the 30 days left and 30 more make 60.
    Take(Offer::kVip);
    EXPECT_EQ(daysLeft(), 60);
}

TEST_F(OffersTest, AdRemovalIsOfferedEveryThirdTimeUnlessResting) {
    EXPECT_FALSE(AdsFreePopup::isShowAdsPop(1) || AdsFreePopup::isShowAdsPop(2));
    EXPECT_TRUE(AdsFreePopup::isShowAdsPop(3));

    // The popup has its NotToday control at level 37 and lacks it at 36, so the two halves of this
    // test stand on either side of that limit.
    Record().next_level = 37;
    Show("AdsFreePopup");
    Tap("NotToday");
    Tap("OnCloseButtonPressed");
    driver->Wait(1);
    // The rest still holds after a day and is over two hours later, when the stored key is gone as
    // well.
    Clock::Skip(24 * kHour);
    EXPECT_FALSE(AdsFreePopup::isShowAdsPop(3));
    Clock::Skip(2 * kHour);
    EXPECT_TRUE(AdsFreePopup::isShowAdsPop(3));
    EXPECT_FALSE(Preferences::HasKey("DoNotShowAdsPop"));

    Record().next_level = 36;
    Show("AdsFreePopup");
    EXPECT_THAT(ControlNames(), Not(Contains("NotToday")));
    Tap("OnOkButtonPressed");
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_FALSE(AdsFreePopup::isShowAdsPop(3));
}

TEST_F(OffersTest, ThePiggyBankOpensWhenFullAndIsNotDoubled) {
    // VIPs have other rewards doubled, so a VIP is the player who would show a wrongly doubled
    // bank: 1000 coins must come out as 1000.
    Record().subscribed_vip = true;
    Record().PiggyBankCoin = 999;
    Show("PiggyBankAccounPopup");
    EXPECT_THAT(ControlNames(), Not(Contains("OnRewardButtonPressed")));
    Tap("Close");

    Record().PiggyBankCoin = 1000;
    Show("PiggyBankAccounPopup");
    Tap("OnRewardButtonPressed");
    EXPECT_EQ(OpenPopups(), Popups{"RewardPopup"});
    Restart();
    EXPECT_EQ(Gained()[0], 1000);
    EXPECT_EQ(Record().PiggyBankCoin, 0);
}

TEST_F(OffersTest, ThePiggyBankPaysOnceAndOnlyForItsOwnOffer) {
    SlowStore& store = SlowStore::Install();
    Record().PiggyBankCoin = 1000;
    Show("PiggyBankAccounPopup");
    Tap("OnRewardButtonPressed");
    // A refused payment must leave the bank full, so that it can still be bought below.
    store.Answer(Offer::kPiggyBank, false);
    Tap("Close");

    // Of two requests made in a row one is told false and only one reaches the store, which is why
    // a single answer empties the waiting list at the end.
    std::vector<bool> answers;
    for (int i = 0; i < 2; ++i)
        PiggyBankAccounPopup::RecvPiggyBankCoins([&](bool isPaid) { answers.push_back(isPaid); });
    // Another offer completes while the bank's purchase is waiting; it must not set off the
    // payout.
    Take(Offer::kRemoveAds);
    store.Answer(Offer::kRemoveAds, true);
    driver->Settle();
    EXPECT_EQ(Gained()[0], 0);

    store.Answer(Offer::kPiggyBank, true);
    driver->Settle();
    EXPECT_EQ(Gained()[0], 1000);
    EXPECT_EQ(answers, (std::vector{false, true}));
    EXPECT_THAT(store.waiting, IsEmpty());
}

TEST_F(OffersTest, AShortageLeadsThroughTheShopToFreeCoinsOrThePiggyBank) {
    using CoinShortage::Return;
    int returns = 0;
    // Asks for 100 coins more than the player has, so the shortage is certain whatever was gained
    // before, and expects the coin shop to open first.
    const auto runShort = [&](Return when) {
        CoinShortage::Offer(
            BaseScreen::currBaseScreen.Get(), CoinsSystem::Coins() + 100, [&] { ++returns; }, when);
        driver->Settle();
        EXPECT_EQ(OpenPopups(), Popups{"BuyCoinsPopup"});
    };

    runShort(Return::UnlessDeclined);
    // After a purchase the caller is returned to even with UnlessDeclined.
    Tap("coins_150");
    Back();
    Back();
    EXPECT_EQ(returns, 1);

    // Declining both the shop and the free coins leaves the count at 1 for UnlessDeclined and
    // raises it to 2 for Always.
    for (const Return when : {Return::UnlessDeclined, Return::Always}) {
        runShort(when);
        Back();
        EXPECT_EQ(OpenPopups(), Popups{"FreeCoinPopup"});
        Back();
        EXPECT_EQ(returns, when == Return::Always ? 2 : 1);
    }

    // Uses up the day's adverts, dated today so that they count, and fills the bank; the piggy
    // bank then takes the place of the free coins.
    Record().todayFreeCoinAd = FreeCoinPopup::kAdvertsPerDay;
    Record().lastRewardADTime = DateToText(WallClock::LocalNow());
    Record().PiggyBankCoin = 1000;
    runShort(Return::UnlessDeclined);
    Back();
    Tap("OnRewardButtonPressed");
    EXPECT_EQ(returns, 2) << "not until the reward is collected";
    Tap("OnCloseButtonPressed");
    EXPECT_EQ(returns, 3);

    // The adverts are spent and the bank has been emptied, so closing the shop returns at once,
    // even with UnlessDeclined.
    runShort(Return::UnlessDeclined);
    Back();
    EXPECT_EQ(returns, 4) << "with nothing else to offer";
}

}  // namespace
