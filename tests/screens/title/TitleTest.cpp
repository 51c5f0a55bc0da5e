/*
 * Plays the title screen from the splash to the first level: login, terms, version check,
 * settings, account and the way out. The fixture lets the game settle before each test, so the
 * login is already done when the first tap comes. Tests then act through controls and back keys,
 * and read popups, preferences and the player's record; a restart separates what was saved from
 * what was only in memory. Those about overlapping events step the game frame by frame, since
 * settling would hide the moment in question.
 */
#include "backend/records/SaveKeys.h"
#include "backend/records/UserInfoMgr.h"
#include "engine/animation/Skeleton.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "engine/ui/DropDown.h"
#include "foundation/EditedBuildOption.h"
#include "foundation/screens/SceneLoaderMgr.h"
#include "foundation/ui/AnimatedButton.h"
#include "foundation/ui/RichText.h"
#include "frontend/popups/LoadingPopup.h"
#include "frontend/popups/MessageBoxPopup.h"
#include "frontend/popups/SpineImagePopup.h"
#include "frontend/startup/HomeScreen.h"
#include "frontend/terms/ConsentPopup.h"
#include "frontend/terms/PageBlocks.h"
#include "frontend/terms/WebView.h"
#include "frontend/terms/WebViewPopup.h"
#include "frontend/widgets/NoAD_Button.h"
#include "platform/Preferences.h"
#include "platform/services/GamesPlatform.h"
#include "platform/services/Services.h"
#include "support/GameTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

struct TitleTest : GameTest {
    TitleTest() { driver->Settle(); }

    void Restart() {
        driver->Restart();
        driver->Settle();
    }
    // Needs an open page: the heading is read from the one RichText in the world.
    static std::string PageHeading() { return World::Get().FindComponent<RichText>()->Text(); }
    static std::string Ribbon() {
        const SceneObject& popup = World::Get().FindComponent<WebViewPopup>()->Object();
        return popup.Find("Ribbon/Title")->GetComponent<Label>()->Text();
    }
};

TEST_F(TitleTest, TheSplashLogsInAndAnEmptyOfficeAddressMakesNoDeveloper) {
    EXPECT_EQ(Scenes::Current(), "HomeScreen");
    EXPECT_TRUE(HomeScreen::isLoginComplete);
    EXPECT_FALSE(EditedBuildOption::IsDeveloper());
}

TEST_F(TitleTest, TheTermsAreAcceptedOnlyByOkWithBothBoxesTicked) {
    Tap("Login");
    Back();
    Tap("Stay");
    // Takes the tick off one of the boxes, and the OK control must disappear with it. Leaving by a
    // restart at this point must not count as acceptance.
    Tap("OnToggle2");
    EXPECT_THAT(OpenPopups(), ElementsAre("TermsSimplePopup"));
    EXPECT_THAT(ControlNames(), Not(Contains("OnOK")));
    Restart();
    EXPECT_FALSE(ConsentPopup::HasAccepted());

    Tap("Login");
    driver->Tap("OnOK");
    EXPECT_TRUE(ConsentPopup::HasAccepted());
}

TEST_F(TitleTest, WithoutASiteTheDocumentsOpenInTheGameAndLinkToEachOther) {
    Tap("Login");
    Tap("OnClickView1");
    EXPECT_EQ(PageHeading(), "Terms of service");
    EXPECT_EQ(Ribbon(), "Terms of service");

    // Follows a link as a tap on the text would. The ribbon has to change with the page, and
    // change back when the reader returns.
    World::Get().FindComponent<RichText>()->onHrefClick.Invoke("Privacy_eng.html");
    driver->Settle();
    EXPECT_EQ(PageHeading(), "Privacy policy");
    EXPECT_EQ(Ribbon(), "Privacy policy");
    Tap("OnClickBack");
    EXPECT_EQ(PageHeading(), "Terms of service");
    EXPECT_EQ(Ribbon(), "Terms of service");

    // The path climbs out of the documents' folder, so nothing of the file may be shown, and the
    // earlier page's text is gone as well.
    World::Get().FindComponent<WebView>()->Load("../settings.json");
    EXPECT_FALSE(World::Get().FindComponent<RichText>());
}

TEST(PageBlocksTest, KeepsHeadingsParagraphsAndLinksOfEvenABrokenPage) {
    // The title, the loose "no" and the empty paragraph give no block. Runs of white space shrink
    // to one space, bold marks vanish and a link keeps only its address. The list item is never
    // closed and its last tag is cut short, yet its text still comes out behind a bullet.
    EXPECT_THAT(ReadPageBlocks("<title>No</title><h2 id=\"a\">Yes</h2>no<p>\n One  <b>two</b> <a "
                               "href=\"x.html\">go</a></p><p></p><li>cut <a"),
                ElementsAre(PageBlock{true, "Yes"}, PageBlock{false, "One two <a href=x.html>go</a>"},
                            PageBlock{false, "• cut "}));
}

TEST_F(TitleTest, TheVersionCheckAsksOnlyForANewerVersionOrBuild) {
    // An empty, older or unreadable version lets the player pass. A newer version stops him, and
    // so does a build number above his own, even when the version text is older.
    const std::tuple<const char*, int64_t, bool> cases[] = {{"", 0, true},
                                                            {"1.1.6", 0, true},
                                                            {"soon", 0, true},
                                                            {"1.1.8", 0, false},
                                                            {"1.1.6", 9'912'312'359, false}};
    for (const auto& [version, build, passes] : cases) {
        UserInfoMgr::SrvInfo().forceAndroidVersion = version;
        UserInfoMgr::SrvInfo().minimumVer = build;
        bool wentOn = false;
        EXPECT_EQ(HomeScreen::CheckVer([&] { wentOn = true; }), passes) << version;
        driver->Settle();
        // Here the update is only a suggestion: the right button declines it, and the game must go
        // on just as if the check had passed.
        if (!passes) Tap("OnRightButtonPressed");
        EXPECT_TRUE(wentOn) << version;
    }
}

TEST_F(TitleTest, AForcedUpdateCannotBeDeclinedAndBackingOutLeavesThePlayButtonAlive) {
    // With the terms accepted beforehand, Login leads straight to the version check.
    ConsentPopup::Accept();
    UserInfoMgr::SrvInfo().forceAndroidVersion = "1.1.8force";
    Tap("Login");
    EXPECT_THAT(ControlNames(), ElementsAre("OnLeftButtonPressed"));
    EXPECT_THAT(Find<MessageBoxPopup>("MessageBoxPopup").secondaryText->Text(),
                testing::EndsWith("\nVersion : 1.1.8force"));
    // The box can be backed out of, but that is no way past it: the next Login has to bring it up
    // again, and its one button quits the game.
    Back();
    Tap("Login");
    Tap("OnLeftButtonPressed");
    EXPECT_EQ(driver->QuitCount(), 1);
}

TEST_F(TitleTest, RetentionIsReportedOnItsDaysOnly) {
    constexpr int kDay = 24 * 60 * 60;
    // The gaps put the visits on days 1, 4 and 7. Day 4 leaves no key although the player came,
    // and days 2 and 3 had no visit.
    for (const int days : {1, 3, 3}) {
        driver->Away(days * kDay);
        Restart();
    }
    for (const int day : {1, 2, 3, 4, 7}) {
        EXPECT_EQ(Preferences::HasKey(fmt::format("StrictRetentionDay{}", day)), day == 1 || day == 7) << day;
    }
}

TEST_F(TitleTest, SettingsTakeEffectAtOnceAndAreKept) {
    Tap("OnSettingsButtonPressed");
    Tap("OnMusicSliderValueChanged");
    // Entry 1 is Korean. The logo has to change at once, before any restart.
    World::Get().FindComponent<DropDown>()->SetValue(1);
    EXPECT_TRUE(World::Get().Find("LogoKorean")->IsActive());

    Restart();
    Tap("OnSettingsButtonPressed");
    EXPECT_EQ(Localization::CurrentLanguage(), "Korean");
    EXPECT_EQ(World::Get().FindComponent<DropDown>()->Value(), 1);
    // The default of 1 would hide a missing key as music on, so 0 proves that the choice was
    // stored.
    EXPECT_EQ(Preferences::GetInt("music_enabled", 1), 0);
}

TEST_F(TitleTest, AResetKeepsTheCoinsAndSurvivesTheNextLogin) {
    UserInfo& player = UserInfoMgr::UserInfo();
    player.next_level = 30;
    player.num_coins = 777;
    player.SetLevelStar(5, 3);
    // Saved first, so the old progress is on record and the reset has something to overwrite.
    UserInfoMgr::save();
    Tap("OnSettingsButtonPressed");
    Tap("OnResetProgressButtonPressed");
    Tap("OnLeftButtonPressed");
    EXPECT_FALSE(Find<AnimatedButton>("Reset").Interactable);
    EXPECT_FALSE(UserInfoMgr::IsDirty()) << "it was uploaded";

    // The next login loads the record again, and neither the level nor the stars may come back
    // with it.
    Restart();
    EXPECT_EQ(UserInfoMgr::NextLevel(), 1);
    EXPECT_EQ(UserInfoMgr::UserInfo().num_coins, 777);
    EXPECT_THAT(UserInfoMgr::UserInfo().level_stars, IsEmpty());
}

TEST_F(TitleTest, SigningInAndOutAlwaysReleasesTheInput) {
    // The first attempt fails and a later one signs the player in. The answer comes inside the
    // call itself, so the game must cope with a completion that runs before Authenticate returns.
    struct Platform : GamesPlatform {
        bool IsAvailable() const override { return true; }
        void Activate(bool) override {}
        void Authenticate(Completion onComplete) override {
            if (++attempts > 1) user = User{"player-7", "Seven"};
            onComplete(user.has_value());
        }
        std::optional<User> SignedInUser() const override { return user; }
        std::optional<User> user;
        int attempts = 0;
    };
    Services::Get().gamesPlatform = std::make_unique<Platform>();
    // Three clicks on the same control: a failed sign-in, a successful one, and a sign-out that
    // clears the stored account. Each must end with no popup and no lock.
    for (const char* account : {"", "player-7", ""}) {
        Tap("OnSettingsButtonPressed");
        Tap("OnGoogleClick");
        EXPECT_EQ(Preferences::GetString(SaveKey::kGoogleId), account);
        EXPECT_THAT(OpenPopups(), IsEmpty());
        EXPECT_EQ(LockCount(), 0);
    }
}

TEST_F(TitleTest, AnnouncementsQueueWhenAskedToAndDoNotFollowIntoTheNextScene) {
    using enum SpineImagePopType;
    std::string shown;
    SpineImagePopup::Show(GreatShot, [&] { shown += "1"; });
    // Without the queue argument an announcement is discarded while another is showing, so neither
    // it nor its callback is ever seen. The next one passes true and waits its turn.
    SpineImagePopup::Show(PerfectShot, [&] { shown += "dropped"; });
    SpineImagePopup::Show(
        BombActivate, [&] { shown += "2"; }, true);
    EXPECT_TRUE(SpineImagePopup::isSet(BombActivate));
    driver->Wait(5);
    EXPECT_EQ(shown, "12");

    SpineImagePopup::Show(GreatShot);
    // Still waiting when the scene changes, so it must be forgotten with the scene.
    SpineImagePopup::Show(GameEnd, {}, true);
    driver->LoadScene("HomeScreen");
    EXPECT_FALSE(SpineImagePopup::isSet(GameEnd));
}

TEST_F(TitleTest, TheBackKeyRemindsOfAWaitingGiftUntilToldNotTo) {
    // However the reminder is left once told, the game that quits next keeps the choice.
    for (const std::string_view leaving : {"Exit", "Stay", "back key"}) {
        SCOPED_TRACE(leaving);
        // The pass before has stored the choice, so it is undone here and saved, or the reminder
        // would not open again.
        UserInfoMgr::UserInfo().remove_donotmiss = false;
        UserInfoMgr::saveLocal();
        const int quits = driver->QuitCount();
        Back();
        ASSERT_THAT(OpenPopups(), ElementsAre("DoNotMissPopup"));
        Tap("OnDoNotMissValueChanged");
        leaving == "back key" ? Back() : Tap(leaving);
        // Exit goes on to the quit box by itself. The other two ways only close the reminder, and
        // a second back key is needed to reach that box.
        if (leaving != "Exit") Back();
        Tap("OnLeftButtonPressed");
        EXPECT_EQ(driver->QuitCount(), quits + 1);
        driver->Settle();

        // The first back key after the quit must go straight to the quit box, which shows that the
        // choice was kept.
        Back();
        EXPECT_THAT(OpenPopups(), ElementsAre("MessageBoxPopup"));
        Back();
    }
}

TEST_F(TitleTest, TwoBackKeysInARowOfferTheWayOutOnce) {
    // The offer opens a frame after the key: a second key in that frame finds none open yet.
    for (const bool isDeclined : {false, true}) {
        for (int between = 0; between <= 2; ++between) {
            SCOPED_TRACE(testing::Message() << (isDeclined ? "the quit box" : "the reminder") << ", "
                                            << between << " frames apart");
            // Decides which popup the back key offers: the reminder while this is false, the quit
            // box once it is true.
            UserInfoMgr::UserInfo().remove_donotmiss = isDeclined;
            Input::ReportBack();
            // Steps at least once, so the keys are one, two or three frames apart.
            for (int frame = 0; frame <= between; ++frame) driver->Step();
            Input::ReportBack();
            driver->Settle();
            const auto offers =
                std::ranges::count(OpenPopups(), isDeclined ? "MessageBoxPopup" : "DoNotMissPopup");
            // None is as good as one, since a second key that arrives late enough closes the offer
            // again.
            EXPECT_LE(offers, 1);
            while (!OpenPopups().empty()) Back();
        }
    }
}

TEST_F(TitleTest, LoadingCoversNest) {
    // Taking down a cover that is not there must not be counted, or the first Pop below would be
    // cancelled out. After that, two covers need two calls.
    LoadingPopup::Destroy();
    LoadingPopup::Pop();
    LoadingPopup::Pop();
    LoadingPopup::Destroy();
    EXPECT_THAT(OpenPopups(), ElementsAre("LoadingPopup"));
    LoadingPopup::Destroy();
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

// The no-ads badge has no place on the banner, and would stand over the undo button.
TEST_F(TitleTest, TheFirstLevelsGoalBannerWaitsUntilTheLoadingScreenHasFadedOutAndShowsNoBadge) {
    Tap("Login");
    driver->Tap("OnOK");
    bool wasLoading = false;
    bool wasShown = false;
    // Stops at the first frame that shows the banner and gives up after 600, so a banner that
    // never comes fails the test and does not hang it.
    for (int frame = 0; frame < 600 && !wasShown; ++frame) {
        driver->Step();
        // Remembers that a loading screen was there at all; without it the check below could pass
        // by never having run.
        wasLoading = wasLoading || SceneLoaderMgr::Inst;
        const Skeleton* banner = SpineImagePopup::Inst
                                     ? SpineImagePopup::Inst->Object().GetComponentInChildren<Skeleton>()
                                     : nullptr;
        const bool isShown = banner && banner->Object().IsActiveInScene();
        if (SceneLoaderMgr::Inst) EXPECT_FALSE(isShown) << "frame " << frame;
        wasShown = wasShown || isShown;
        // The badge may not exist yet in a given frame, so it is looked at only when there is one
        // and the goals popup is open.
        if (std::ranges::count(OpenPopups(), "LevelGoalsPopup") > 0 && NoAD_Button::current)
            EXPECT_FALSE(NoAD_Button::current->Object().IsActiveInScene()) << "frame " << frame;
    }
    EXPECT_TRUE(wasLoading);
    EXPECT_TRUE(wasShown);
}

}  // namespace
