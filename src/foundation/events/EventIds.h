#pragma once

#include <string_view>

/// The ids of the string-keyed bus, with the payload of those that have one.
namespace EventId {

// Scenes and popups
inline constexpr std::string_view kScreenTransition = "ScreenTransition";  ///< the component that performs it
inline constexpr std::string_view kScreenTransitionComplete = "ScreenTransitionComplete";
inline constexpr std::string_view kScreenAwake = "ScreenAwake";    ///< the screen
inline constexpr std::string_view kScreenStart = "ScreenStart";    ///< the screen
inline constexpr std::string_view kPopupAwake = "PopupAwake";      ///< the popup
inline constexpr std::string_view kPopupDestroy = "PopupDestroy";  ///< the popup
inline constexpr std::string_view kLanguageChanged = "LanguageChanged";

// Time
inline constexpr std::string_view kSecTimer = "SecTimer";                  ///< whole seconds, an int
inline constexpr std::string_view kSecTimerUnScaled = "SecTimerUnScaled";  ///< whole seconds, an int
inline constexpr std::string_view kApplicationPause = "ApplicationPause";
inline constexpr std::string_view kApplicationActive = "ApplicationActive";

// Adverts and content
inline constexpr std::string_view kOnBannerAdClickedEvent = "OnBannerAdClickedEvent";
inline constexpr std::string_view kOnInterstitialDismissedEvent =
    "OnInterstitialDismissedEvent";  ///< the advert unit
inline constexpr std::string_view kOnRewardedAdDismissedEvent =
    "OnRewardedAdDismissedEvent";  ///< the advert unit
inline constexpr std::string_view kPatchCompleted = "PatchCompleted";
inline constexpr std::string_view kPatchFailed = "PatchFailed";
inline constexpr std::string_view kPatchComplete = "PatchComplete";

// A level
inline constexpr std::string_view kGameStart = "GameStart";
inline constexpr std::string_view kRestartGame = "RestartGame";
inline constexpr std::string_view kEndGame = "EndGame";
inline constexpr std::string_view kFailGame = "failGame";
inline constexpr std::string_view kStartCameraScrollComplete = "StartCameraScrollComplete";
inline constexpr std::string_view kOnTouchStart = "OnTouchStart";
inline constexpr std::string_view kOnTouchEnd = "OnTouchEnd";
inline constexpr std::string_view kOnCancelTouch = "OnCancelTouch";
inline constexpr std::string_view kShowAimLine = "ShowAimLine";            ///< a bool
inline constexpr std::string_view kOnSetShootBubble = "OnSetShootBubble";  ///< the loaded bubble's object
inline constexpr std::string_view kOnShoot = "OnShoot";                    ///< the shot bubble
inline constexpr std::string_view kScrollComplete = "ScrollComplete";
inline constexpr std::string_view kAddScoreCombo = "AddScoreCombo";
inline constexpr std::string_view kResetfireballCombo = "ResetfireballCombo";
inline constexpr std::string_view kUndoEnable = "undo_enable";
inline constexpr std::string_view kUndoDisable = "undo_disable";
inline constexpr std::string_view kOnEventItemCollected = "onEventItemCollected";  ///< the item's name
inline constexpr std::string_view kOneBubbleFallingComplete = "OneBubbleFallingComplete";

// The level's screen
inline constexpr std::string_view kOnReadyBoost = "OnReadyBoost";
inline constexpr std::string_view kOnActivateFireBall = "OnActivateFireBall";
inline constexpr std::string_view kOnActivateBomb = "OnActivateBomb";
inline constexpr std::string_view kOnActivateNukeBomb = "OnActivateNukeBomb";
inline constexpr std::string_view kMoreBubbleComplete = "MoreBubbleComplete";
inline constexpr std::string_view kGamePlatButtonPressed = "GamePlatButtonPressed";
inline constexpr std::string_view kOnClickJolt = "OnClickJolt";
inline constexpr std::string_view kWinPiggyBankPopupDestroy = "WinPiggyBankPopupDestroy";
inline constexpr std::string_view kTreasureHuntPopupDestroy = "TreasureHuntPopupDestroy";
inline constexpr std::string_view kTutoriaalMaskSet = "tutoriaalMaskSet";

// Offers and live-ops
inline constexpr std::string_view kPurchaseStart = "PurchaseStart";      ///< the offer
inline constexpr std::string_view kPurchaseSuccess = "PurchaseSuccess";  ///< the offer
inline constexpr std::string_view kPurchaseFail = "PurchaseFail";        ///< the offer, or nothing
inline constexpr std::string_view kPassPurchased = "passPurchased";
inline constexpr std::string_view kRemoveADsPurchased = "RemoveADsPurchased";
inline constexpr std::string_view kUpdateEvtTimer = "UpdateEvtTimer";  ///< an EVENT_TYPE
inline constexpr std::string_view kUpdatePiggyBank = "UpdatePiggyBank";
inline constexpr std::string_view kUpdateTimer = "UpdateTimer";
inline constexpr std::string_view kCheckTolvaneState = "check_tolvane_state";
inline constexpr std::string_view kOnUserData = "OnUserData";

// The level map
inline constexpr std::string_view kLevelScrollStart = "levelScrollStart";  ///< the pointer event
inline constexpr std::string_view kLevelScrollEnd = "levelScrollEnd";      ///< the pointer event

}  // namespace EventId
