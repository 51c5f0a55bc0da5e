/*
 * Holds the names by which code asks for sound effects. A name travels through `SoundPlayer` to
 * the scene's `SoundSystem`, which looks for a clip of exactly that name, capitals and underscores
 * included. A name it does not find is logged and stays silent rather than failing. The text is
 * therefore what has to agree with the clips, while a constant can be renamed freely as long as
 * its users follow.
 */
#pragma once

#include <string_view>

/// The sound effects that code plays. Each has a recipe in Resources/Sounds.
namespace Sound {

// A constant added here is not enough to be heard: a collection of the scene's `SoundSystem` has
// to hold a clip of the same name.
inline constexpr std::string_view kActiveItem = "Active_Item";
inline constexpr std::string_view kAppearChest = "Appear_Chest";
// The starting value of `OnCollideSoundPlayer::soundName`, which copies it into a string that a
// template may replace.
inline constexpr std::string_view kBounceUI = "BounceUI";
inline constexpr std::string_view kButton = "Button";
// Played by `PlaySound::BtnSFX`. It is a separate key from "Button", so changing one leaves the
// other as it was.
inline constexpr std::string_view kComBtn = "Com_Btn";
inline constexpr std::string_view kComCoinGet = "Com_Coin_Get";
inline constexpr std::string_view kComItemGet = "Com_Item_Get";
// Played by `PlaySound::PopupCloseSFX`; its partner below belongs to `PopupOpenSFX`. Templates
// reach both through those handlers without spelling the name.
inline constexpr std::string_view kComPopupClose = "Com_Popup_Close";
inline constexpr std::string_view kComPopupOpen = "Com_Popup_Open";
inline constexpr std::string_view kExplode = "Explode";
inline constexpr std::string_view kFallHole = "FallHole";
inline constexpr std::string_view kGame5Moves = "Game_5Moves";
inline constexpr std::string_view kGameActBat = "Game_Act_Bat";
inline constexpr std::string_view kGameActBlackhole = "Game_Act_Blackhole";
inline constexpr std::string_view kGameActCounter = "Game_Act_Counter";
inline constexpr std::string_view kGameActFireball = "Game_Act_Fireball";
inline constexpr std::string_view kGameActHelmet = "Game_Act_Helmet";
inline constexpr std::string_view kGameActMetal = "Game_Act_Metal";
inline constexpr std::string_view kGameActMorphe = "Game_Act_Morphe";
inline constexpr std::string_view kGameActSlime = "Game_Act_Slime";
inline constexpr std::string_view kGameActSpark = "Game_Act_Spark";
inline constexpr std::string_view kGameActWhite = "Game_Act_White";
inline constexpr std::string_view kGameCollectBubble = "Game_Collect_Bubble";
inline constexpr std::string_view kGameCollectGem = "Game_Collect_Gem";
inline constexpr std::string_view kGameCreateLeaf = "Game_Create_Leaf";
inline constexpr std::string_view kGameCreateWeb = "Game_Create_Web";
inline constexpr std::string_view kGameIdleBomb = "Game_Idle_Bomb";
inline constexpr std::string_view kGameIdleLightning = "Game_Idle_Lightning";
inline constexpr std::string_view kGameIdleRainbow = "Game_Idle_Rainbow";
inline constexpr std::string_view kGameIdleRocket = "Game_Idle_Rocket";
inline constexpr std::string_view kGameItemFill = "Game_Item_Fill";
inline constexpr std::string_view kGamePopArrow = "Game_Pop_Arrow";
inline constexpr std::string_view kGamePopBomb = "Game_Pop_Bomb";
// Playings are counted for each clip, so a burst of this sound does not use up the allowance of
// "Game_Pop_Ice". With the default limit of 4, five playings of one clip can overlap; a sixth
// request is dropped. The pool's own limit on players is shared by all the names.
inline constexpr std::string_view kGamePopBubble = "Game_Pop_Bubble";
inline constexpr std::string_view kGamePopChain = "Game_Pop_Chain";
inline constexpr std::string_view kGamePopEmpty = "Game_Pop_Empty";
inline constexpr std::string_view kGamePopIce = "Game_Pop_Ice";
inline constexpr std::string_view kGamePopJar = "Game_Pop_Jar";
inline constexpr std::string_view kGamePopLeaf = "Game_Pop_Leaf";
inline constexpr std::string_view kGamePopLightning = "Game_Pop_Lightning";
inline constexpr std::string_view kGamePopMirror = "Game_Pop_Mirror";
inline constexpr std::string_view kGamePopMummy = "Game_Pop_Mummy";
inline constexpr std::string_view kGamePopPaint = "Game_Pop_Paint";
inline constexpr std::string_view kGamePopPotion = "Game_Pop_Potion";
inline constexpr std::string_view kGamePopRainbow = "Game_Pop_Rainbow";
inline constexpr std::string_view kGamePopRocket = "Game_Pop_Rocket";
inline constexpr std::string_view kGamePopRope = "Game_Pop_Rope";
inline constexpr std::string_view kGamePopShield = "Game_Pop_Shield";
inline constexpr std::string_view kGamePopSlime = "Game_Pop_Slime";
inline constexpr std::string_view kGamePopWeb = "Game_Pop_Web";
inline constexpr std::string_view kGameShot = "Game_Shot";
inline constexpr std::string_view kGameStart = "Game_Start";
inline constexpr std::string_view kGameSwitch = "Game_Switch";
inline constexpr std::string_view kGameWin = "Game_Win";
inline constexpr std::string_view kGameWinBubble = "Game_Win_Bubble";
// Has no underscore, whereas `kAppearChest` stands for "Appear_Chest": the text cannot be derived
// from the constant and has to be copied from the clip.
inline constexpr std::string_view kLevelComplete = "LevelComplete";
inline constexpr std::string_view kMainSpin = "Main_Spin";
inline constexpr std::string_view kMissionCloseSFX = "Mission_Close_SFX";
// Matched letter for letter, so this spelling and the clip's name can change only together. The
// same holds for the next one.
inline constexpr std::string_view kMissionOpneSFX = "Mission_Opne_SFX";
inline constexpr std::string_view kOpneBoxSFX = "Opne_Box_SFX";
inline constexpr std::string_view kPopGem = "Pop_Gem";
inline constexpr std::string_view kReachedGoal = "ReachedGoal";
inline constexpr std::string_view kStone = "Stone";
inline constexpr std::string_view kSticky = "Sticky";
// An ordinary key that is looked up like the rest, not a way to ask for silence.
inline constexpr std::string_view kVoid = "Void";
inline constexpr std::string_view kWinStarPop = "WinStarPop";

}  // namespace Sound
