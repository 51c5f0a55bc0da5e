/*
 * Runs the title screen from its opening to the moment it is left. OnCreate sets the language, the
 * title picture and the version text, and starts the download of the assets if they are not
 * loaded. Play goes through Login, LoginInner and TransitionLevel to LeaveTitle; a step that has
 * to wait passes on a callback that resumes the chain. LeaveTitle then loads the game, fades to
 * the next scene, or shows an advert before that fade.
 */
#include "frontend/startup/HomeScreen.h"

#include "backend/accounts/AppleSignInMgr.h"
#include "backend/adverts/AdvertisementMgr.h"
#include "backend/content/ResourceDB.h"
#include "backend/records/SaveKeys.h"
#include "backend/records/UserInfoMgr.h"
#include "backend/server/WebConnector.h"
#include "backend/telemetry/Statistics.h"
#include "engine/text/Label.h"
#include "foundation/EditedBuildOption.h"
#include "foundation/screens/SceneLoaderMgr.h"
#include "foundation/screens/ScreenTransition.h"
#include "foundation/timing/CheckExcute.h"
#include "foundation/ui/AnimatedButton.h"
#include "frontend/settings/LanguageChoice.h"
#include "frontend/settings/SettingsPopup.h"
#include "frontend/terms/TermsSimplePopup.h"
#include "platform/Preferences.h"

REGISTER_COMPONENT(HomeScreen);

namespace {
constexpr float kFadeOutSeconds = 0.2f;
constexpr float kFadeInSeconds = 0.3f;
constexpr float kPauseBeforeAdvert = 0.01f;
}  // namespace

void HomeScreen::Describe(Description& d) {
    BaseScreen::Describe(d);
    d.Field("leavesParticle", leavesParticle);
    d.Field("titleImg", titleImg);
    d.Field("titleImgJp", titleImgJp);
    d.Field("titleImgKr", titleImgKr);
    d.Field("versionText", versionText);
    d.Field("fullBlackCover", fullBlackCover);
    d.Field("playBtn", playBtn);
    d.Handler("Login", this, &HomeScreen::Login);
    d.Handler("OnSettingsButtonPressed", this, &HomeScreen::OnSettingsButtonPressed);
}

void HomeScreen::InitGame() {
    // Choose also stores its result, so the device's language becomes the stored choice on the
    // first launch, and a later change of the device's language has no effect.
    LanguageChoice::Choose(LanguageChoice::StoredOrDevice());
    Qel::Log("CurrentLanguage : " + Localization::CurrentLanguage());
    Qel::LogFormat("Application Version : {}", EditedBuildOption::AndroidVersion);
}

void HomeScreen::OnCreate() {
    BaseScreen::OnCreate();
    // Has to come before ShowTitlePicture, which reads the current language.
    InitGame();
    fullBlackCover->SetActive(false);
    ShowTitlePicture();
    // The settings popup opens over this screen, so the language can change while the picture is
    // in view.
    Localization::LanguageChanged().Add(this, [this] { ShowTitlePicture(); });
    Statistics::CountEntry(Statistics::Screen::Title);
    versionText->SetText(
        fmt::format("ver : {}\n{}", EditedBuildOption::AndroidVersion, EditedBuildOption::ApkBuildDate));
    if (!ResourceDB::IsLoadedAssets()) ResourceDB::Download(WebConnector::HostedUrl("bundle"));
}

void HomeScreen::OnStart() {
    Qel::SetLog(EditedBuildOption::IsDeveloper());
    BaseScreen::OnStart();
}

void HomeScreen::ShowTitlePicture() {
    const std::string& language = Localization::CurrentLanguage();
    titleImgJp->SetActive(language == "Japanese");
    titleImgKr->SetActive(language == "Korean");
    // The general picture serves every language without one of its own. It depends on the two
    // lines above having run first.
    titleImg->SetActive(!titleImgJp->IsActive() && !titleImgKr->IsActive());
}

void HomeScreen::OnSettingsButtonPressed() {
    Pop<SettingsPopup>();
}

void HomeScreen::Login() {
    if (!Preferences::HasKey(SaveKey::kAppleId)) return LoginInner();
    AppleSignInMgr::Get()->OnAppleQuickLogin(Bind(this, [this](bool isSuccess) {
        Qel::LogFormat("Login Complete {}", isSuccess);
        // A failed quick login does not stop the player. The id is forgotten, so the next pass
        // through Login goes straight to LoginInner.
        if (!isSuccess) Preferences::DeleteKey(SaveKey::kAppleId);
        LoginInner();
    }));
}

void HomeScreen::LoginInner() {
    // The callback returns to Login and not to this method, so the whole chain runs again, the
    // Apple login included if its id is still stored.
    if (!ConsentPopup::HasAccepted()) return TermsSimplePopup::Pop({}, Bind(this, [this] { Login(); }));
    // A disabled button means that an earlier press is already on its way. Going on would
    // subscribe twice and leave the screen twice.
    if (!playBtn->IsEnabled()) return;
    playBtn->SetEnabled(false);
    // The flag is set even after a failed login, so this waits for the attempt to end, not for its
    // success.
    CheckExcute::Subscribe(
        this, [] { return isLoginComplete; }, [this] { TransitionLevel(); });
}

void HomeScreen::TransitionLevel() {
    if (leavesParticle) leavesParticle->SetActive(false);
    // False means that the player was asked to update. The button was disabled in LoginInner and
    // would stay dead once that request is dismissed, so a routine watches for it.
    if (!CheckVer(Bind(this, [this] { LeaveTitle(); }))) StartRoutine(RevivePlayButtonIfDismissed());
}

Routine HomeScreen::RevivePlayButtonIfDismissed() {
    co_await Until([] { return !isHasOpenedPopup(); });
    // If LeaveTitle has run in the meantime, the button must stay off, or another press would
    // start a second departure.
    if (!isLeaving_) playBtn->SetEnabled(true);
}

ScreenTransition& HomeScreen::PlayTransition() const {
    return *playBtn->GetComponent<ScreenTransition>();
}

void HomeScreen::LeaveTitle() {
    isLeaving_ = true;
    const UserInfo& player = UserInfoMgr::UserInfo();
    const bool isNewPlayer = player.next_level == 1;
    // The advert is for returning players who are online and have not had adverts removed.
    // Everyone else goes on at once.
    if (!isNewPlayer && WebConnector::isConnected() && !player.Remove_ad()) {
        StartRoutine(ShowInterstitial());
        return;
    }
    Qel::Log("Screen transition");
    if (!isNewPlayer) return PlayTransition().PerformTransition(kFadeOutSeconds, kFadeInSeconds);
    // The level is chosen before the scene loads. Here next_level is 1, by the test above.
    UserInfoMgr::SetLastSelectedLevel(player.next_level);
    SceneLoaderMgr::Get()->LoadScene(SceneName::kGame);
}

Routine HomeScreen::ShowInterstitial() {
    Qel::Log("ShowInterstitialAd");
    fullBlackCover->SetActive(true);
    // Lets the black cover be drawn before the advert opens.
    co_await Seconds(kPauseBeforeAdvert);
    // The result is ignored: the game goes on whether or not an advert was shown.
    AdvertisementMgr::Get()->ShowLightInterstitialAd(Bind(this, [this](bool) { EndInterstitialAd(); }));
}

void HomeScreen::EndInterstitialAd() {
    Qel::Log("Enter EndInterstitialAd");
    StartRoutine(StartGame());
}

Routine HomeScreen::StartGame() {
    co_await EndOfFrame();
    Qel::Log("Screen transition");
    // No fade-out is needed, as the black cover already hides the screen; only the 0.3 second
    // fade-in remains.
    PlayTransition().PerformTransition(0, kFadeInSeconds);
}
