/*
 * Drives the in-game boosters through their buttons, shops, gauges and shots, and checks what is
 * spent and when. Most tests enter a small scripted map, set the stock and coins with Stock, press
 * a button by its booster's name and then read the launcher, the rules and the player's record.
 * Pressing only loads a booster, and the shot pays for it. Shops and popups take time to open and
 * close, so taps are followed by a wait. The last test mixes all of these at random and checks
 * that no input lock stays held.
 */
#include <array>

#include "backend/economy/CoinsSystem.h"
#include "backend/kit/KitSettings.h"
#include "board/boosters/PurchasableBoosterBubble.h"
#include "engine/core/Random.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/Image.h"
#include "engine/input/Input.h"
#include "foundation/util/DateText.h"
#include "frontend/popups/SpineImagePopup.h"
#include "ingame/boosters/BoosterKinds.h"
#include "ingame/boosters/BuyBoostersPopup.h"
#include "ingame/boosters/InGameBoosterButton.h"
#include "ingame/boosters/InGameBoostersWidget.h"
#include "ingame/boosters/MoreBubblesPopup.h"
#include "screens/level/LevelScreenTest.h"

using namespace Corvalis;
using enum PurchasableBoosterBubbleType;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class BoostersTest : public LevelScreenTest {
protected:
    static InGameBoosterButton& Button(PurchasableBoosterBubbleType type) {
        return *InGameBoostersWidget::Inst->GetBtn(type);
    }
    // Reads the booster that the launcher holds, which is not yet paid for; no value means that
    // the next shot is a plain bubble.
    static std::optional<PurchasableBoosterBubbleType> Armed() {
        const PurchasableBoosterBubble* loaded = Launcher().LoadedBooster();
        return loaded ? std::optional(loaded->Type) : std::nullopt;
    }
    // Sets the same count for the five boosters that are kept in stock; MoreBubble is left out.
    // The coins are overwritten too, with 0 by default, so a test that needs coins must pass them
    // or set them afterwards. The widget is refreshed because the counts are written behind its
    // back.
    static void Stock(int each, int coins = 0) {
        for (const auto type : {Bomb, NukeBomb, HorizontalBomb, FireBall, Undo}) OwnedBoosters(type) = each;
        InGameBoostersWidget::Inst->RefreshAmounts();
        Record().num_coins = coins;
    }
    /// Waits out the button's guard against double taps too.
    void Tap(std::string_view control) {
        driver->Tap(control);
        driver->Wait(0.6);
    }
    // The buttons' controls carry the names of the enum's values.
    void Press(PurchasableBoosterBubbleType type) { Tap(EnumName(type)); }
};

TEST_F(BoostersTest, ABoosterIsPaidForOnceAndOnlyWhenItIsShot) {
    Enter(kDeepBoard);
    Stock(2);
    // The first press loads Bomb, the second puts NukeBomb in its place, and the third, on the
    // booster already loaded, takes it out again.
    for (const auto type : {Bomb, NukeBomb, NukeBomb}) Press(type);
    EXPECT_EQ(Armed(), std::nullopt);
    Press(Bomb);
    // Swapping the launcher's bubbles also unloads the booster. The shot that follows is a plain
    // one, so both stocks of 2 are still whole and add up to 4.
    SwapBubbles(*driver);
    EXPECT_EQ(Armed(), std::nullopt);
    PlayShot();
    EXPECT_EQ(OwnedBoosters(Bomb) + OwnedBoosters(NukeBomb), 4);

    for (const auto type : {Bomb, NukeBomb, HorizontalBomb, FireBall}) {
        Press(type);
        EXPECT_EQ(Armed(), type);
        PlayShot();
        EXPECT_EQ(OwnedBoosters(type), 1);
        // The loop runs in the order of the enum from 0, one use for each shot, so the uses so far
        // are the type's value plus one: 1 after Bomb, 4 after FireBall.
        EXPECT_EQ(Rules().BoosterUses(), static_cast<int>(type) + 1);
        EXPECT_EQ(LockCount(), 0);
    }
    const GameLogic& rules = Rules();
    EXPECT_THAT(
        (std::array{rules.circleBombCount, rules.nukeBombCount, rules.HorizeBombCount, rules.FireBallCount}),
        testing::Each(1));
    EXPECT_EQ(TextOf("Boosters/Bomb/Amount/Count"), "1");
    // The counts must outlive the driver's restart, so the spending has to be in the stored record
    // and not just in the level.
    driver->Restart();
    EXPECT_EQ(OwnedBoosters(FireBall), 1);
}

TEST_F(BoostersTest, ABoosterThatTheLevelDoesNotOfferStaysLocked) {
    Enter(kDeepBoard, "boosters rocket");
    // Every booster is in stock, so what refuses Bomb below is its lock and not an empty count.
    Stock(2);
    Press(Bomb);
    EXPECT_EQ(Armed(), std::nullopt);
    EXPECT_TRUE(IsShown("Boosters/Bomb/Locked"));

    Input::ReportShortcut();
    driver->Wait(0.1);
    EXPECT_EQ(Armed(), FireBall);
}

TEST_F(BoostersTest, FullGaugesPayInPlaceOfTheCountAndEmptyAtARestart) {
    Enter(kStalk);
    Stock(0);
    auto& config = UserInfoMgr::SrvInfo().gameConfig;
    // The two limits differ so that the gauges can be told apart. The first shot brings Bomb's to
    // 4 of 5, which is 0.8, and FireBall's to 1 of 4, which is 0.25.
    config.FreeCircleBombCount = 5;
    config.FreeFireBallCount = 4;
    PlayShot();
    EXPECT_FLOAT_EQ(Find<Image>("Boosters/Bomb/Gauge").fillAmount, 0.8f);
    EXPECT_FLOAT_EQ(Find<Image>("Boosters/FireBall/Gauge").fillAmount, 0.25f);
    // FireBall's gauge does not just stop here: this shot takes it back to empty.
    PlayShot();
    EXPECT_EQ(Find<Image>("Boosters/FireBall/Gauge").fillAmount, 0);

    // With limits of 4 and 1 the same opening shot fills both gauges, 4 of 4 and 1 of 1. The check
    // right after the restart shows that nothing was carried over from the attempt before.
    config.FreeCircleBombCount = 4;
    config.FreeFireBallCount = 1;
    Restart();
    EXPECT_EQ(Find<Image>("Boosters/Bomb/Gauge").fillAmount, 0);
    PlayShot();
    for (const auto type : {Bomb, FireBall}) {
        ASSERT_TRUE(Button(type).IsGaugeFull());
        Press(type);
        EXPECT_EQ(Armed(), type);
        PlayShot();
        // The stock was 0 from the start, so the full gauge alone let the booster load, and its
        // shot emptied the gauge without taking the count below zero.
        EXPECT_EQ(OwnedBoosters(type), 0);
        EXPECT_FALSE(Button(type).IsGaugeFull());
    }
    EXPECT_TRUE(IsShown("Boosters/Bomb/More"));
}

TEST_F(BoostersTest, TheFreeFireballStartsTheFireballComboAgainAndTheScoresComboGoesOn) {
    Enter(kStalk);
    Stock(0);
    UserInfoMgr::SrvInfo().gameConfig.FreeFireBallCount = 1;
    PlayShot();
    ASSERT_TRUE(Button(FireBall).IsGaugeFull());
    const int comboBefore = Rules().ScoreCombo();
    ASSERT_GT(comboBefore, 0);
    Press(FireBall);
    PlayShot();
    // The fireball combo starts from zero at the free fireball while the score's combo runs on, so
    // the two differ by what had been reached before. With a score combo of 1 before and 2 after,
    // the fireball combo would be 1.
    EXPECT_EQ(Rules().FireballCombo(), Rules().ScoreCombo() - comboBefore);
}

TEST_F(BoostersTest, OneUndoLastsForOneAttempt) {
    Enter(kStalk);
    Stock(1);
    // There is one undo in stock, but no shot to take back yet, so the button is off.
    EXPECT_FALSE(Button(Undo).isEnable());
    // The first round spends the only undo in stock. The second has none left and still works,
    // because the attempt has already paid for one. After each undo the button is off again until
    // the next shot.
    for (int undos = 1; undos <= 2; ++undos) {
        PlayShot();
        Press(Undo);
        driver->Settle();
        EXPECT_EQ(Rules().UndoCount, undos);
        EXPECT_EQ(Rules().GameState.Score, 0);
        EXPECT_EQ(OwnedBoosters(Undo), 0);
        EXPECT_TRUE(IsShown("Boosters/Undo/Unlimited"));
        EXPECT_FALSE(Button(Undo).isEnable());
        // Unlimited is not free: the gauge stays as empty as before.
        EXPECT_EQ(Find<Image>("Boosters/Undo/Gauge").fillAmount, 0) << "undo " << undos;
    }

    // The restart ends the unlimited undos, and the stock is 0, so the next press on Undo opens
    // the shop instead of undoing.
    PlayShot();
    Restart();
    EXPECT_FALSE(Button(Undo).isEnable());
    PlayShot();
    // Exactly the price, so the purchase must leave 0 coins.
    Record().num_coins = KitSettings().UndoBoosterPrice;
    Press(Undo);
    Tap("OnBuyButtonPressed");
    EXPECT_EQ(CoinsSystem::Coins(), 0);
    EXPECT_EQ(OwnedBoosters(Undo), KitSettings().UndoBoosterAmount);
    // Buying the pack only fills the stock. The shot stays played until the button is pressed
    // again.
    EXPECT_EQ(Rules().UndoCount, 0);
}

TEST_F(BoostersTest, TheUndosShopAlsoGivesItsPackForAnAdvert) {
    Enter(kStalk);
    Stock(0);
    PlayShot();
    Press(Undo);
    Tap("OnAdRewardButtonPressed");
    driver->Settle();
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_EQ(TextOf("Boosters/Undo/Amount/Count"), std::to_string(KitSettings().UndoBoosterAmount));
    // As with coins, the pack goes into stock and the shot is not taken back.
    EXPECT_EQ(Rules().UndoCount, 0);
    EXPECT_TRUE(Screen().CanPlayerShoot());
}

TEST_F(BoostersTest, TheShopComesBackAfterTheCoinShopAndLoadsWhatItSells) {
    Enter(kDeepBoard);
    // One coin short of the pack's price of 400, so the buy button leads to the coin shop.
    Stock(0, 399);
    Press(HorizontalBomb);
    EXPECT_TRUE(IsShown("TopCanvas"));
    Tap("OnBuyButtonPressed");
    ASSERT_THAT(OpenPopups(), ElementsAre("BuyCoinsPopup"));
    EXPECT_EQ(OwnedBoosters(HorizontalBomb), 0);

    // 399 and 11 make 410, which covers the pack and leaves the 10 coins checked below.
    CoinsSystem::BuyCoins(11, false);
    driver->Back();
    driver->Wait(0.6);
    ASSERT_THAT(OpenPopups(), ElementsAre("BuyBoostersPopup"));
    Tap("OnBuyButtonPressed");
    EXPECT_EQ(CoinsSystem::Coins(), 10);
    EXPECT_EQ(OwnedBoosters(HorizontalBomb), 3);
    // The pack's booster is loaded at once, yet all 3 are still owned, since only the shot pays.
    EXPECT_EQ(Armed(), HorizontalBomb);
    EXPECT_FALSE(IsShown("TopCanvas"));
}

TEST_F(BoostersTest, AfterTheCoinShopTheShopComesBackOnlyIfTheCoinsNowSuffice) {
    Enter(kDeepBoard);
    Stock(0, 399);
    Press(HorizontalBomb);
    Tap("OnBuyButtonPressed");
    driver->Back();
    driver->Wait(0.6);
    // Backing out of the coin shop without enough coins brings the offer of free coins, not the
    // booster shop. Backing out of that one too leaves the level alone.
    ASSERT_THAT(OpenPopups(), ElementsAre("FreeCoinPopup"));
    driver->Back();
    driver->Wait(0.6);
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_EQ(CoinsSystem::Coins(), 399);
    EXPECT_TRUE(Screen().CanPlayerShoot());

    // With nothing else to offer, the shop is the player's way on.
    Record().todayFreeCoinAd = 5;
    // Together with the count above, this keeps FreeCoinPopup from being offered. The booster shop
    // then comes back although the 399 coins still do not suffice.
    Record().lastRewardADTime = DateToText(WallClock::LocalNow());
    Press(HorizontalBomb);
    Tap("OnBuyButtonPressed");
    driver->Back();
    driver->Wait(0.6);
    EXPECT_THAT(OpenPopups(), ElementsAre("BuyBoostersPopup"));
}

TEST_F(BoostersTest, MoreBubblesComeForCoinsOrAnAdvert) {
    Enter(kDeepBoard, "shots 10");
    // The extra shots cost 100 coins: the first purchase takes 10 shots to 15 and leaves 50 coins,
    // too few for a second.
    Stock(0, 150);
    Press(MoreBubble);
    Tap("OnBuyButtonPressed");
    driver->Settle();
    EXPECT_EQ(Launcher().NumBubblesLeft(), 15);
    EXPECT_EQ(CoinsSystem::Coins(), 50);

    Press(MoreBubble);
    Tap("OnBuyButtonPressed");
    // Unlike the booster shop, this popup stays open beneath the coin shop, so one step back
    // returns to it and the advert can be taken there.
    EXPECT_THAT(OpenPopups(), ElementsAre("MoreBubblesPopup", "BuyCoinsPopup"));
    driver->Back();
    driver->Wait(0.6);
    Tap("OnAdButtonPressed");
    driver->Settle();
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_EQ(TextOf("Launcher/Count"), "20");
    EXPECT_EQ(CoinsSystem::Coins(), 50);
    EXPECT_TRUE(Screen().CanPlayerShoot());
}

// More shots may be bought while the bubbles that a shot dropped are still on their way, the last shot's and
// the winning shot's among them. What is paid for is had: the turn's counts, taken once the turn is at rest,
// must keep those shots, the last shot's turn then loses nothing, and a won level fires them for its bonus.
TEST_F(BoostersTest, MoreBubblesBoughtAsATurnEndsArePaidForOnlyWhenTheyCount) {
    constexpr std::string_view kStalks = "\nscript R R R R R\nG R R R R . R R R R G\n . Y Y Y . . Y Y Y .";
    struct Case {
        std::string_view map;
        int shots;
        /// What the shot comes to without the purchase.
        int score;
        bool wins;
    };
    // A popped red scores 10 and a dropped yellow 20. On kStalks the shot and eight reds make 90
    // and six yellows 120, so 210. The second map gives 110 and 160, so 270, and the last 100 and
    // 120, so 220.
    for (const Case& c : {Case{kStalks, 10, 210, false}, Case{kStalks, 1, 210, false},
                          Case{"\nscript R\nR R R R R . R R R R R\n Y Y Y Y . . Y Y Y Y", 10, 270, true},
                          // The cloud left at the win would score its pop, were there no shot to fire.
                          Case{"\nscript R\nR R R R R . R R R R C\n Y Y Y Y . . Y Y . .", 1, 220, true}}) {
        SCOPED_TRACE(c.shots);
        Enter(c.map, "shots " + std::to_string(c.shots));
        Stock(0, 150);
        Shoot(*driver, 90);
        // The purchase has to fall in the gap between the pops and the end of the turn, when input
        // is open again but the bubbles are still dropping. The assertion after it makes sure that
        // the level is not decided yet.
        driver->WaitUntil([] { return Rules().GameState.Score > 0 && !Screen().IsInputLocked(); },
                          "the pops");
        ASSERT_FALSE(Rules().IsDecided());
        Press(MoreBubble);
        if (!OpenPopups().empty()) Tap("OnBuyButtonPressed");
        // The press may go unanswered, which is allowed as long as nothing is paid. The coins tell
        // which it was: 50 left of 150 means bought. With 10 shots that makes 10 - 1 + 5 = 14
        // left, and without the purchase 9.
        const int bought = CoinsSystem::Coins() == 50 ? UserInfoMgr::SrvInfo().gameConfig.NumExtraBubbles : 0;
        const int shotsLeft = c.shots - 1 + bought;
        if (c.wins) {
            driver->WaitUntil([] { return OpenPopups() == std::vector<std::string>{"WinPopup"}; },
                              "the result");
            // Each shot left is fired for the bonus, the bought ones included. In the last case 1
            // - 1 + 5 = 5 shots add five bonuses to the 220.
            EXPECT_EQ(Rules().GameState.Score,
                      c.score + shotsLeft * UserInfoMgr::SrvInfo().gameConfig.BonusScore);
        } else {
            driver->Wait(3);
            driver->Settle();
            EXPECT_EQ(Rules().GameState.Score, c.score);
            EXPECT_EQ(Launcher().NumBubblesLeft(), shotsLeft);
            EXPECT_EQ(Rules().GameLost, shotsLeft == 0);
            // Nothing was bought for the last shot, so the level is lost and there is no turn to
            // go on from.
            if (shotsLeft == 0) continue;
            // An undo takes back the shot's turn, not what was bought as it ended.
            ASSERT_TRUE(Rules().Undo());
            driver->Settle();
            EXPECT_EQ(Rules().GameState.Score, 0);
            EXPECT_EQ(Launcher().NumBubblesLeft(), shotsLeft);
        }
    }
}

TEST_F(BoostersTest, TheLastFiveShotsAreAnnounced) {
    Enter(kDeepBoard, "shots 7");
    // Of the 7 shots the first leaves 6, which is not announced, and the second leaves 5, which
    // is.
    for (const bool isAnnounced : {false, true}) {
        Shoot(*driver, 90);
        AwaitTurn(*driver);
        EXPECT_EQ(SpineImagePopup::isSet(SpineImagePopType::ShotLeft5), isAnnounced);
    }
}

TEST_F(BoostersTest, NoOverlapOfShotsBoostersShopsAndRestartsLeavesALockHeld) {
    constexpr int kRounds = 25;
    Enter(R"(
R R B2 B Y y Y B B* R G
 R b B Y R1 R Y b B R
B B Y Y r B R Y Yb B B
 y Y R R B3 B R R Y y
R R b B + Y * B b R R
 R B= B Y r R Y B B R)",
          "shots 12\ngoal friends\ngoal clear");
    // A fixed seed, so a failing round can be played again with the same choices.
    Random random(7);
    for (int round = 0; round < kRounds; ++round) {
        Stock(random.Range(0, 2), 5000);
        for (int action = 0; action < 12 && !Rules().IsDecided(); ++action) {
            const int roll = random.Range(0, 20);
            // An open shop is dealt with first, whatever the roll. Otherwise a roll below 8
            // presses a booster's button, one below 19 taps somewhere on the middle of the screen,
            // and the rest restart the level, unless a popup is open.
            if (auto* shop = BaseScreen::GetPopup<BuyBoostersPopup>()) {
                shop->OnBuyButtonPressed();
            } else if (auto* offer = BaseScreen::GetPopup<MoreBubblesPopup>()) {
                offer->OnBuyButtonPressed();
            } else if (roll < 8) {
                Button(static_cast<PurchasableBoosterBubbleType>(random.Range(0, 6))).OnButtonPressed();
            } else if (roll < 19 || Screen().HasOpenPopup()) {
                driver->TapAt(Vec2{random.Value(), random.Range(0.4f, 0.8f)} * Display::Size());
            } else {
                Rules().RestartGame(START_TYPE::ST_RESTART);
            }
            driver->Wait(random.Range(0.02f, 0.5f));
        }
        driver->Wait(3);
        driver->Settle();
        // A lock may be held while a turn runs, so the count is checked only after the wait and
        // the settling.
        ASSERT_EQ(LockCount(), 0) << "round " << round;
        ASSERT_TRUE(Screen().CanPlayerShoot() || Screen().HasOpenPopup()) << "round " << round;
        while (Screen().GetTop()) Screen().CloseCurrentPopup();
        driver->Wait(0.3);
        // A decided level would end the next round's loop before its first action.
        if (Rules().IsDecided()) Restart();
    }
}

}  // namespace
