/*
 * Runs the first steps of the game: platform services, login, push messages, adverts and the
 * opening animation, ending in the change to the home scene. OnStart sets this going and returns,
 * while coInit waits for the messaging check. FadeToTitle starts only after that check, so its
 * callback must come for the screen to move on. FadeToTitle and the button handler drive the same
 * two tweens.
 */
#include "frontend/startup/SplashScreen.h"

#include "backend/adverts/AdvertisementMgr.h"
#include "backend/notifications/FirebasePushMgr.h"
#include "backend/telemetry/Statistics.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweener.h"
#include "foundation/EditedBuildOption.h"
#include "foundation/screens/ScreenTransition.h"
#include "foundation/util/Qel_Utill.h"
#include "frontend/startup/HomeScreen.h"
#include "platform/Settings.h"
#include "platform/services/Attribution.h"
#include "platform/services/GamesPlatform.h"
#include "platform/services/Messaging.h"
#include "platform/services/Services.h"

REGISTER_COMPONENT(SplashScreen);

namespace {

constexpr float kPauseBeforeAnimation = 0.1f;
constexpr float kPauseAfterAnimation = 0.5f;

/// On the office network a developer's build opens its panel. The answer comes from the network, so it
/// unlocks nothing in a player's build.
void CheckForOffice(const std::string& publicAddress) {
    if (!EditedBuildOption::isDeveloperBuild) return;
    // An empty address is turned away first, so it cannot match an empty setting.
    if (publicAddress.empty() || publicAddress != Settings::Get("office_ip")) return;
    Qel::SetLog(true);
    EditedBuildOption::showDbgBtn = true;
    EditedBuildOption::DeveloperModeUnlocked().Invoke();
    Log::Info("사내 wifi 접속~~~ 개발자모드로");
}

void StartPlatformServices() {
    Qel_Utill::GetIDFA_ADID();
    Qel_Utill::Get()->GetIP(CheckForOffice);
    Qel_Utill::InitArabicCalendarCrashFix();
    Qel_Utill::InitThaiCalendarCrashFix();
    Services::Get().attribution->Start(Settings::Get("attribution_key"), Settings::Get("attribution_app_id"));
    Services::Get().gamesPlatform->Activate(EditedBuildOption::showDbgBtn);
}

}  // namespace

void SplashScreen::Describe(Description& d) {
    BaseScreen::Describe(d);
    d.Field("tween1", tween1);
    d.Field("tween2", tween2);
    d.Handler("OnClickBtn", this, &SplashScreen::OnClickBtn);
}

void SplashScreen::OnStart() {
    // Set ahead of the base class and the services, so that it already governs their log lines.
    Qel::SetLog(EditedBuildOption::IsDeveloper());
    BaseScreen::OnStart();
    StartPlatformServices();
    Log::Info("Login Start!!");
    HomeScreen::GetUserInfo();
    StartRoutine(coInit());
    Statistics::CountEntry(Statistics::Screen::Splash);
}

Routine SplashScreen::coInit() {
    Services::Get().messaging->CheckDependencies(Bind(this, [this](Messaging::DependencyStatus status) {
        // Set whatever the status, or a device without push messages would wait below for ever.
        areDependenciesChecked_ = true;
        if (status != Messaging::DependencyStatus::Available) {
            Log::Info(fmt::format("Push messages are not available: {}", EnumName(status)));
        }
    }));
    co_await Until([this] { return areDependenciesChecked_; });

    FirebasePushMgr::Get()->InitializeFirebase();
    FirebasePushMgr::Get()->CancelLocalPush();
    // Started but not awaited, so the adverts are set up without waiting for the animation.
    StartRoutine(FadeToTitle());
    AdvertisementMgr::Get()->Init();
}

Routine SplashScreen::FadeToTitle() {
    co_await Seconds(kPauseBeforeAnimation);
    tween1->PlayForward();
    tween2->PlayForward();
    // Only tween2 is waited for. If tween1 runs over half a second longer, the scene change starts
    // before it ends.
    co_await Until([this] { return !tween2->IsPlaying(); });
    co_await Seconds(kPauseAfterAnimation);

    auto& transition = Object().AddComponent<ScreenTransition>();
    transition.Color = kWhite.WithAlpha(0);
    transition.Scene = SceneName::kHome;
    transition.PerformTransition();
}

void SplashScreen::OnClickBtn() {
    // isReverse starts true, so the first press plays both tweens forward and the second plays
    // them back. It flips after the loop to keep the two in step.
    for (Tweener* tween : {tween1.Get(), tween2.Get()})
        isReverse ? tween->PlayForward() : tween->PlayReverse();
    isReverse = !isReverse;
}
