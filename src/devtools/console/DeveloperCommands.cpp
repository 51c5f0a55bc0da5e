/*
 * Fills a console with commands that act on the player's record, the preferences, the adverts and
 * the screens. AddDeveloperCommands calls one function per group, and each of these registers
 * words with their handlers, whose parameter types decide which arguments are accepted. The
 * handlers keep no state here: they work on the game's singletons and on stored preferences. Those
 * that reset the user, mark a developer or switch the server lead to a box that offers to quit,
 * since such a change takes effect at the next start.
 */
#include "devtools/console/DeveloperCommands.h"

#include "backend/adverts/AdvertisementMgr.h"
#include "backend/adverts/MaxAdvertisementMgr.h"
#include "backend/economy/CoinsSystem.h"
#include "backend/records/UserInfoMgr.h"
#include "backend/server/WebConnector.h"
#include "devtools/DebugButton.h"
#include "devtools/DeveloperPanel.h"
#include "devtools/console/DebugConsole.h"
#include "foundation/EditedBuildOption.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/screens/BaseScreen.h"
#include "foundation/sound/SoundPlayer.h"
#include "frontend/lobby/LevelScreen.h"
#include "frontend/map/LevelScrollCtrl.h"
#include "frontend/popups/MessageBoxPopup.h"
#include "frontend/terms/TermsSimplePopup.h"
#include "ingame/results/EndGamePopup.h"
#include "liveops/rewards/Reward.h"
#include "liveops/shop/PiggyBankAccounPopup.h"
#include "platform/Preferences.h"
#include "play/rules/GameLogic.h"

namespace {

// Stores 1 for "on" and 0 for "off"; a missing key stands for the default.
constexpr std::string_view kForcedJoltKey = "joltOnForced";
constexpr int kGiftBoosters = 3;
constexpr int kGiftGold = 10000;

const char* TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

// Makes a callback that logs its result behind the prefix. The prefix is captured by value, so the
// callback stays valid after this function has returned.
Completion LogResult(std::string prefix) {
    return [prefix](bool result) { Qel::Log(prefix + TrueOrFalse(result)); };
}

/// Its words are written here, not a term: the term "restart game ?" is the pause popup's question whether to
/// play the level again, and this box quits the game.
constexpr std::string_view kRestartQuestion =
    "The change takes effect when the game starts again. Quit the game now?";

void AskToRestart() {
    MessageBoxPopup::Tell("restart game", std::string(kRestartQuestion), Application::Quit);
}

// The question waits for the upload's answer; when that is false, no box is shown.
void UploadAndAskToRestart() {
    UserInfoMgr::SaveMyinfoNet([](bool isUploaded) {
        if (isUploaded) AskToRestart();
    });
}

// The choice of server comes in as an argument, so callers have read it before the preferences go,
// and it is set after they are gone. In the other order the wipe could take the new choice with
// it.
void ClearPreferences(bool useDevSrv) {
    Preferences::DeleteAll();
    WebConnector::SetUseDevSrv(useDevSrv);
}

/// The handler of a command that sets one level of the record.
auto LevelSetter(int UserInfo::*field) {
    // The member pointer lets one body serve two commands: "lv 5" writes 5 to next_level and
    // "passlv 5" writes it to premium_pass_level.
    return [field](int level) {
        // Zero and negative levels are ignored without a usage message, because the argument
        // itself did parse as an integer.
        if (level <= 0) return;
        UserInfoMgr::UserInfo().*field = level;
        UserInfoMgr::save();
        // Current() is null when there is no lobby; the level is then saved with nothing to
        // redraw.
        if (LevelScreen* lobby = LevelScreen::Current()) {
            lobby->Init();
            LevelScrollCtrl::Inst->UpdateContents();
        }
    };
}

void FillPiggyBank() {
    UserInfoMgr::UserInfo().PiggyBankCoin = PiggyBankAccounPopup::kCapacity;
    UserInfoMgr::saveLocal();
}

void LogIn() {
    // The record is saved before kOnUserData goes out, so listeners run with the save already
    // made. After a failed login neither happens.
    UserInfoMgr::Login([](bool isLoggedIn) {
        if (!isLoggedIn) return Qel::LogError("login failed!!!");
        UserInfoMgr::saveLocal();
        QelEventManager::dispatchEvent(EventId::kOnUserData);
    });
}

void LogVersions() {
    Qel::LogFormat("curVer : {}", EditedBuildOption::AndroidVersion);
    Qel::LogFormat("srvVer : {}", UserInfoMgr::SrvInfo().forceAndroidVersion);
    Qel::LogFormat("ApkBuildDate : {}", EditedBuildOption::ApkBuildDate);
    Qel::LogFormat("srvApkBuildDate : {}", UserInfoMgr::SrvInfo().minimumVer);
}

// Anything but code 0 from the server stops here, with the record and the preferences left as they
// were. Otherwise the record is initialized and marked as a developer's before the upload, so that
// the uploaded record carries the mark.
void ResetUser() {
    WebConnector::Get()->DelUser([](int code) {
        if (code != 0) return;
        UserInfoMgr::initialize();
        UserInfoMgr::UserInfo().isDeveloper = true;
        ClearPreferences(WebConnector::UseDevSrv());
        UploadAndAskToRestart();
    });
}

void MakeDeveloper() {
    UserInfoMgr::UserInfo().isDeveloper = true;
    UserInfoMgr::saveLocal();
    UploadAndAskToRestart();
}

// Switching costs all the preferences, not just the old choice: ClearPreferences deletes
// everything and then sets the inverted value.
void SwitchServer() {
    const bool useDevSrv = !WebConnector::UseDevSrv();
    Qel::LogFormat("useDevSrv : {}", TrueOrFalse(useDevSrv));
    ClearPreferences(useDevSrv);
    AskToRestart();
}

void CompleteLevel() {
    // Inst is null when no level is being played, and the command then does nothing.
    if (Corvalis::GameLogic* logic = Corvalis::GameLogic::Inst) logic->AllBubbleFalling();
}

void SetClipLimit(int count) {
    Preferences::SetInt(SoundPreference::kClipLimit, count);
    Qel::LogFormat("ASC count : {}", count);
}

void ToggleShowAtStart() {
    constexpr std::string_view kKey = EditedBuildOption::kDeveloperKey;
    // The presence of the key is the setting, and the 1 is just something to store: a first "kz"
    // writes the key, a second one removes it.
    Preferences::HasKey(kKey) ? Preferences::DeleteKey(kKey) : Preferences::SetInt(kKey, 1);
}

void MoveMRec(float x, float y) {
    Qel::LogFormat("x:{0} y:{1}", x, y);
    MaxAdvertisementMgr::Get()->SetMrecPos(x, y);
}

void AddCoins(int coins) {
    // As with levels, an amount of zero or less is dropped in silence.
    if (coins > 0) CoinsSystem::BuyCoins(coins, true);
}

void ForceJolt(const std::string& mode) {
    // Any word other than "on" and "off" removes the key, not just "def": "jolt on" stores 1,
    // "jolt off" stores 0, and "jolt x" returns to the default.
    if (mode == "on" || mode == "off") {
        Preferences::SetInt(kForcedJoltKey, mode == "on");
    } else {
        Preferences::DeleteKey(kForcedJoltKey);
    }
    if (LevelScreen* lobby = LevelScreen::Current()) lobby->SetEventBtn();
}

void UnlockInput() {
    if (BaseScreen* screen = BaseScreen::currBaseScreen) screen->UnlockInput(false);
}

void AddViewCommands(DebugConsole& console) {
    console.AddCommand("igh", "show the hierarchy and the inspector", [] {
        DebugButton::ShowHierachy();
        DeveloperPanel::Get().isShown = false;
    });
    console.AddCommand("igi", "show or hide the inspector", DebugButton::ToggleInpector);
}

void AddPlayerCommands(DebugConsole& console) {
    // The handler takes one int, so the usage becomes "lv <integer>"; a bare "lv" or "lv x" is
    // answered with that usage.
    console.AddCommand("lv", "level complete set.  ex) lv 5", LevelSetter(&UserInfo::next_level));
    console.AddCommand("passlv", "passlevel set.  ex) passlv 5", LevelSetter(&UserInfo::premium_pass_level));
    console.AddCommand("maxpiggy", "piggybankmax", FillPiggyBank);
    console.AddCommand("login", "", LogIn);
    console.AddCommand("ver", "", LogVersions);
    console.AddCommand("iu", "init user", ResetUser);
    console.AddCommand("md", "make developer ", MakeDeveloper);
    console.AddCommand("uds", "useDevSrv", SwitchServer);
    console.AddCommand("lc", "level complete!", CompleteLevel);
    for (const std::string booster :
         {RewardType::kBomb, RewardType::kNukeBomb, RewardType::kHorizontalBomb, RewardType::kFireBall}) {
        // Each handler keeps its own copy of the booster's name, because the loop variable ends
        // with its pass while the command stays in the console.
        console.AddCommand("Item" + booster, "AddItem " + booster + "!",
                           [booster] { UserInfoMgr::AddItemUserInfo(booster, kGiftBoosters, false); });
    }
    console.AddCommand("ag", "Add gold",
                       [] { UserInfoMgr::AddItemUserInfo(RewardType::kGold, kGiftGold, true); });
}

void AddDeviceCommands(DebugConsole& console) {
    console.AddCommand("asc", "audio source count numver", SetClipLimit);
    console.AddCommand("term", "term pop", [] { TermsSimplePopup::Pop([](TermsSimplePopup*) {}, [] {}); });
    console.AddCommand("dpp", "delete all preferences", [] { ClearPreferences(WebConnector::UseDevSrv()); });
    console.AddCommand("kz", "show debug btn on start", ToggleShowAtStart);
}

void AddAdvertCommands(DebugConsole& console) {
    // This holds the function, not the manager, so Get is called when a command runs and not while
    // the commands are being added. Being constexpr, it can be used in the lambdas below without a
    // capture.
    constexpr auto adverts = AdvertisementMgr::Get;
    console.AddCommand("iad", "init AD", [] { adverts()->Init(); });
    console.AddCommand("tad", "AD tool", [] { DeveloperPanel::Get().showsAdverts = true; });
    console.AddCommand("fad", "show Interstitial AD",
                       [] { adverts()->ShowInterstitialAd(LogResult("ShowInterstitialAd ")); });
    console.AddCommand("flad", "show Interstitial AD",
                       [] { adverts()->ShowLightInterstitialAd(LogResult("ShowInterstitialAd ")); });
    console.AddCommand("rad", "show reward AD", [] { adverts()->ShowRewardAd(LogResult("ShowRewardAd ")); });
    console.AddCommand("mad", "show mrec AD", [] { adverts()->ToggleMRecAd(); });
    console.AddCommand("mp", "mrec pos", MoveMRec);
    console.AddCommand("lmp", "log mrec pos", [] { MaxAdvertisementMgr::Get()->LogMrecPos(); });
    console.AddCommand("bad", "show banner AD", [] { adverts()->ToggleActiveBanner(); });
}

void AddTestingCommands(DebugConsole& console) {
    console.AddCommand("ac", "add coin.  ex) ac 1000", AddCoins);
    console.AddCommand("jolt", "jolt on off def(default).  ex) jolt on", ForceJolt);
    console.AddCommand("smlsfm", "",
                       [](float scale) { Corvalis::EndGamePopup::ScaleMultLongScrForMrec = scale; });
    console.AddCommand("ul", "unlock input", UnlockInput);
    console.AddCommand("usd", "UpdateSeasonDateForTest",
                       [] { WebConnector::Get()->UpdateSeasonDateForTest(); });
}

}  // namespace

// The order of these calls is the order in which the commands are listed. It also settles
// duplicates: DebugConsole::Run takes the first match, so of two commands with the same word the
// later one could not be reached.
void AddDeveloperCommands(DebugConsole& console) {
    AddViewCommands(console);
    AddPlayerCommands(console);
    AddDeviceCommands(console);
    AddAdvertCommands(console);
    AddTestingCommands(console);
}
