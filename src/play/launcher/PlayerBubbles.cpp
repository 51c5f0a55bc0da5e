/*
 * Keeps two slots, primary and secondary, in step with the count of shots left, and moves bubbles
 * between them round a ring. A shot empties the primary slot, then a routine slides the secondary
 * bubble into it and deals a new one behind. Restock is the common end of these paths: it makes or
 * discards bubbles until the slots fit the count. While a swap or an advance runs, isProcessing
 * holds off shots, swaps and outside restocking, and the routine itself restocks when it is done.
 * The current bubble is tracked apart from the primary one, because a booster can be loaded in
 * front of it.
 */
#include "play/launcher/PlayerBubbles.h"

#include "backend/records/UserInfoMgr.h"
#include "board/BubbleFactory.h"
#include "board/boosters/PurchasableBoosterBubble.h"
#include "board/bubbles/ColorBubble.h"
#include "board/effects/FxPool.h"
#include "board/levels/LevelInfo.h"
#include "engine/core/Clock.h"
#include "engine/data/Description.h"
#include "engine/graphics/Graphic.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"
#include "foundation/events/EventIds.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/log/Qel.h"
#include "foundation/sound/SoundNames.h"
#include "foundation/sound/SoundPlayer.h"
#include "play/PlayScreen.h"
#include "play/aim/AimLine.h"
#include "play/aim/Shooter.h"
#include "play/field/Playfield.h"
#include "play/rules/GameLogic.h"

namespace Corvalis {

REGISTER_COMPONENT(PlayerBubbles);

namespace {

constexpr float kSecondaryScale = 0.7f;
constexpr float kAdvanceDelay = 0.4f;
constexpr float kSlideSeconds = 0.2f;
constexpr float kPauseBeforeRestock = 0.5f;
constexpr float kCounterPunch = 0.25f;

/// Whether the launcher keeps a bubble of this colour: a two-colour one while either of its halves is still
/// on screen, since it matches by either.
bool IsShootable(ColorBubbleType color, const std::vector<ColorBubbleType>& shootable) {
    const auto holds = [&shootable](ColorBubbleType single) {
        return std::ranges::count(shootable, single) > 0;
    };
    // NONE is looked up as it stands and never split. A red and blue bubble stays shootable while
    // either red or blue is in the list.
    if (color == ColorBubbleType::NONE || !ColorBubbleTypeUtill::isTwoColor(color)) return holds(color);
    const auto [first, second] = ColorBubbleTypeUtill::SplitTwoColor(color);
    return holds(first) || holds(second);
}

}  // namespace

void PlayerBubbles::Describe(Description& d) {
    d.Field("gameLogic", gameLogic);
    d.Field("bubbleFactory", bubbleFactory);
    d.Field("shooter", shooter);
    d.Field("aimLine", aimLine);
    d.Field("SwapBubblesIcon", SwapBubblesIcon);
    d.Field("swapArrows", swapArrows);
    d.Field("centerPivot", centerPivot);
    d.Field("PrimaryPosDummyInUI", PrimaryPosDummyInUI);
    d.Field("SecondaryPosDummyInUI", SecondaryPosDummyInUI);
    d.Field("DummyPosRoot", DummyPosRoot);
    d.Field("iPadDummyPos", iPadDummyPos);
    d.Field("numBubblesText", numBubblesText);
    d.Field("batTweenRoot", batTweenRoot);
}

void PlayerBubbles::OnCreate() {
    MonoSingle::OnCreate();
    QelEventManager::addEventListener(EventId::kShowAimLine, this, [this](ZEvent& event) {
        // The ring takes touches only while the aim line is hidden, as the flag is inverted. An
        // event without a value counts as false, so the ring then blocks touches.
        SwapBubblesIcon->GetComponent<Graphic>()->blocksTouches = !event.Value<bool>().value_or(false);
    });
}

bool PlayerBubbles::HasBubblesLeftToShoot() const {
    return primaryBubble != nullptr;
}

ColorBubble* PlayerBubbles::PrimaryBubble() const {
    return primaryBubble;
}

ColorBubble* PlayerBubbles::SecondaryBubble() const {
    return secondaryBubble;
}

Bubble* PlayerBubbles::CurrentBubble() const {
    return currentBubble;
}

Bubble* PlayerBubbles::LastShotBubble() const {
    return lastShotBubble_;
}

// Stock

void PlayerBubbles::Initialize(std::shared_ptr<LevelInfo> info) {
    currentLevelInfo = std::move(info);
    // Has to precede the spawning, since Restock reads the count to decide how many bubbles to
    // make.
    SetCount(currentLevelInfo->NumBubbles);
    SpawnInitialBubbles();
}

void PlayerBubbles::SpawnInitialBubbles() {
    Restock();
    // The bubbles are made and loaded now but stay hidden until Reveal.
    ShowLauncher(false);
    SoundPlayer::PlaySoundFx(Sound::kGameStart);
}

void PlayerBubbles::Reveal() {
    ShowLauncher(true);
    SoundPlayer::PlaySoundFx(Sound::kExplode);
    for (const ColorBubble* bubble : {PrimaryBubble(), SecondaryBubble()}) {
        if (bubble) FxPool::Inst->ShowFirework(bubble->Position());
    }
}

void PlayerBubbles::ShowLauncher(bool isShown) {
    SwapBubblesIcon->SetActive(isShown);
    for (const ColorBubble* bubble : {PrimaryBubble(), SecondaryBubble()}) {
        if (bubble) bubble->Object().SetActive(isShown);
    }
}

void PlayerBubbles::Reset() {
    // Comes first, so that no slide or advance resumes and works on the slots emptied below.
    StopAllRoutines();
    shooter->Clear();
    aimLine->ChangeAimLine(AimLine::AimLineType::Normal);
    batTweenRoot->PlayReverse();
    // Only lets go of the bubbles. Unlike Discard, it neither pops them nor returns them to their
    // pool.
    primaryBubble = secondaryBubble = nullptr;
    currentBubble = lastShotBubble_ = nullptr;
    lastShotColor_.reset();
    IsSpecialBubbleActive = isPlayingEndGameSequence = false;
}

void PlayerBubbles::OnGameContinued(int shots) {
    SetCount(shots);
    // Stored in the advance's handle, so isProcessing holds during the pause and nothing can be
    // shot or swapped before the restock.
    spawningNextBubbles = StartRoutine(RestockAfterPause());
}

Routine PlayerBubbles::RestockAfterPause() {
    co_await Seconds(kPauseBeforeRestock);
    Restock();
}

void PlayerBubbles::AddBubble(int count) {
    SetCount(numBubblesLeft_ + count);
    Tweens::Punch(numBubblesText->Object(), kCounterPunch, kSlideSeconds);
    // Shots taken away pop the loaded bubbles only once none is left: the last shot may still hold two.
    if (!isProcessing() && (count > 0 || numBubblesLeft_ == 0)) Restock();
}

void PlayerBubbles::SetShotsLeft(int count) {
    if (count == numBubblesLeft_) return;
    SetCount(count);
    if (!isProcessing()) Restock();
}

void PlayerBubbles::SetCount(int count) {
    // Taking 5 shots from 3 leaves 0, never a negative count.
    numBubblesLeft_ = std::max(count, 0);
    SetBubbleNumText(numBubblesLeft_);
}

void PlayerBubbles::SetBubbleNumText(int count) {
    numBubblesText->SetText(std::to_string(std::max(count, 0)));
}

// Safe to repeat: slots that already fit the count are left alone. With a count of 1 the secondary
// bubble goes and the primary one stays or is made; with 0 both go.
void PlayerBubbles::Restock() {
    // Cancelling calls back into Restock through OnSpecialBubbleShot. It doesn't loop, because the
    // booster is no longer the current bubble by then.
    if (numBubblesLeft_ == 0 && LoadedBooster()) CancelPurchasableBoosterBubble();
    if (numBubblesLeft_ < 1) primaryBubbleNull();
    if (numBubblesLeft_ < 2) Discard(secondaryBubble);
    if (numBubblesLeft_ >= 1 && !primaryBubble) CreatePrimaryBubble();
    if (numBubblesLeft_ >= 2 && !secondaryBubble) CreateSecondaryBubble();
}

void PlayerBubbles::CreatePrimaryBubble() {
    primaryBubble = &CreateNextBubble(primaryBubblePos(), 1, primaryFromScript_);
    Load(*primaryBubble);
}

void PlayerBubbles::CreateSecondaryBubble() {
    secondaryBubble = &CreateNextBubble(secondaryBubblePos(), kSecondaryScale, secondaryFromScript_);
}

void PlayerBubbles::primaryBubbleNull() {
    Discard(primaryBubble);
}

// Deals from the front of the level's reserved colours, and at random once they run out: a reserve
// of 3, 1 gives 3 and leaves 1. The entry is removed from the level info itself, which is why
// TakeBackShotColor may have to put one back.
ColorBubble& PlayerBubbles::CreateNextBubble(Vec2 position, float scale, bool& isFromScript) {
    std::vector<int>& reserved = currentLevelInfo->ReserveColorBubType;
    isFromScript = !reserved.empty();
    ColorBubble& bubble =
        reserved.empty() ? bubbleFactory->CreateRandomColorBubble()
                         : bubbleFactory->CreateColorBubble(static_cast<ColorBubbleType>(reserved.front()));
    if (!reserved.empty()) reserved.erase(reserved.begin());
    bubble.PlaceAt(position);
    bubble.Object().SetLocalScale(scale);
    return bubble;
}

// Empties the slot before anything is done with the bubble, and does nothing for an empty slot.
void PlayerBubbles::Discard(Ref<ColorBubble>& slot) {
    ColorBubble* bubble = std::exchange(slot, nullptr);
    if (!bubble) return;
    if (currentBubble == bubble) currentBubble = nullptr;
    // A secondary bubble is shrunk to 0.7, and one caught in mid-slide can have some other scale.
    // It must leave at full size.
    bubble->Object().SetLocalScale(1);
    // A visible bubble pops. A hidden one, such as the primary bubble behind a booster, goes back
    // to its pool without a pop.
    if (bubble->Object().IsActive()) {
        gameLogic->PopBubble(*bubble);
    } else {
        bubble->ReturnPooledObject(0);
    }
}

void PlayerBubbles::Load(Bubble& bubble) {
    currentBubble = &bubble;
    AnnounceLoadedBubble();
}

void PlayerBubbles::AnnounceLoadedBubble() const {
    if (currentBubble)
        QelEventManager::dispatchEvent(EventId::kOnSetShootBubble, ZEvent(&currentBubble->Object()));
}

void PlayerBubbles::CheckIpadPosDummy() {
    // A ratio of exactly 1.75 counts as wide, and 2.0 as tall.
    const bool isWide = Playfield::HeightWidthRatio() <= Playfield::kWidestRatio;
    Object().SetPosition((isWide ? iPadDummyPos : DummyPosRoot)->Position());
}

void PlayerBubbles::FollowSlots() {
    // Placed separately from the primary bubble, since it may be a booster standing in the same
    // slot.
    if (currentBubble) currentBubble->PlaceAt(PrimaryPosInUI());
    if (primaryBubble) primaryBubble->PlaceAt(PrimaryPosInUI());
    if (secondaryBubble) secondaryBubble->PlaceAt(secondaryBubblePos());
}

// Shooting

bool PlayerBubbles::CanShoot() const {
    // There is no current bubble from the moment of a shot until the next Load, so a booster in
    // flight also blocks shooting.
    return currentBubble && !isProcessing() && !gameLogic->Screen().IsInputLocked() &&
           gameLogic->IsReadyForShot();
}

void PlayerBubbles::ShootBubble(Vec2 shootDir, const AimInfo& aim) {
    if (!CanShoot()) return;
    // Read before the current bubble is let go below, after which LoadedBooster would give null.
    const bool isBooster = LoadedBooster() != nullptr;
    // Must run before BeginTurn and the new count, so that the saved state is the one before the
    // shot.
    RememberForUndo();
    Qel::Log("Shoot!!!!");
    SoundPlayer::PlaySoundFx(Sound::kGameShot);
    // The combo check of the previous shot may still be waiting for its match, and only the newest
    // one should run.
    resetcombo.Stop();
    resetcombo = StartRoutine(CheckResetCombo());
    gameLogic->BeginTurn(isBooster, aim);

    lastShotBubble_ = std::exchange(currentBubble, nullptr);
    lastShotDir_ = shootDir;
    // A colour shot empties the primary slot here. A booster leaves it filled, with the hidden
    // bubble waiting, and records no colour to take back.
    lastShotColor_ = isBooster ? std::nullopt : std::optional(std::exchange(primaryBubble, nullptr)->Type);
    if (!isBooster) lastShotFromScript_ = primaryFromScript_;
    SetCount(numBubblesLeft_ - 1);
    // With no shots left there is nothing to slide, so the slots are cleared at once. A booster
    // shot with shots remaining needs no advance, because the primary bubble is still in its slot.
    if (numBubblesLeft_ == 0) {
        Restock();
    } else if (!isBooster) {
        spawningNextBubbles = StartRoutine(SpawnNextBubbles(kAdvanceDelay, kSlideSeconds));
    }
    lastShotBubble_->Shoot(shootDir, aim);
    QelEventManager::dispatchEvent(EventId::kOnShoot, ZEvent(LastShotBubble()));
}

void PlayerBubbles::RememberForUndo() {
    gameLogic->SaveCurrentState();
    LastScore = gameLogic->GameState.Score;
    LastCollectItemCount = UserInfoMgr::UserInfo().collectItemCount;
}

// Shifts colours back by one slot and makes no new bubbles. If green was shot and red and blue are
// now loaded, the launcher ends with green and red, and blue returns to the front of the script if
// it came from there. Does nothing after a booster shot or with an empty primary slot.
void PlayerBubbles::TakeBackShotColor() {
    if (!lastShotColor_ || !primaryBubble) return;
    // The colour that goes out of the launcher is dealt again, when the level's script dealt it.
    const bool isDisplacedScripted = secondaryBubble ? secondaryFromScript_ : primaryFromScript_;
    const ColorBubbleType displaced = (secondaryBubble ? secondaryBubble : primaryBubble)->Type;
    std::vector<int>& script = currentLevelInfo->ReserveColorBubType;
    if (isDisplacedScripted) script.insert(script.begin(), static_cast<int>(displaced));
    // Must come before the primary bubble is recoloured, or the colour it hands down would be
    // lost.
    if (secondaryBubble) {
        ColorBubble::ChangeBubbleColor(*secondaryBubble, primaryBubble->Type);
        secondaryFromScript_ = primaryFromScript_;
    }
    ColorBubble::ChangeBubbleColor(*primaryBubble, *lastShotColor_);
    primaryFromScript_ = lastShotFromScript_;
}

Routine PlayerBubbles::CheckResetCombo() {
    co_await Until([this] { return gameLogic->TurnMatchCount() == 1; });
    // The combo is the turn model's, which made the same check on its schedule.
    if (gameLogic->EndsCombo()) gameLogic->ResetCombo();
}

// Moving round the ring

Routine PlayerBubbles::SpawnNextBubbles(float delay, float spawnTime) {
    Qel::Log("SpawnNextBubbles");
    if (delay > 0) co_await Seconds(delay);
    if (secondaryBubble && numBubblesLeft_ > 0) {
        // The bubble stays in the secondary slot during the slide, and becomes the primary one
        // only on arrival.
        co_await Slide(secondaryBubble, PrimaryPosDummyInUI, spawnTime);
        primaryBubble = std::exchange(secondaryBubble, nullptr);
        primaryFromScript_ = secondaryFromScript_;
        Load(*primaryBubble);
        // The count includes the primary bubble, so a new secondary one is dealt only from 2 shots
        // up.
        if (numBubblesLeft_ > 1) co_await CreateNextSecondaryBubble(spawnTime);
    }
    // The count may have changed on the way.
    Restock();
}

Routine PlayerBubbles::CreateNextSecondaryBubble(float spawnTime) {
    Qel::Log("CreateNextSecondaryBubble");
    // The new bubble starts at the lowest point of the ring with scale 0, and grows to 0.7 on its
    // way to the slot.
    const Vec2 ringBottom = centerPos() - Vec2{0, radius()};
    secondaryBubble = &CreateNextBubble(ringBottom, 0, secondaryFromScript_);
    co_await Slide(secondaryBubble, SecondaryPosDummyInUI, spawnTime);
}

// The bubble and slot are taken by value, so the routine keeps its own references even if the
// launcher's slots change while it waits.
Routine PlayerBubbles::Slide(Ref<Bubble> bubble, Ref<SceneObject> slot, float seconds) {
    const float from = AngleOf(bubble->Position() - centerPos());
    // Adding 360 before the remainder keeps the turn from 0 up to 360, so the path is always
    // anticlockwise: from 350 to 90 it is 100 degrees, and from 90 to 350 it is 260.
    const float turn = std::fmod(AngleOf(slot->Position() - centerPos()) - from + 360, 360.0f);
    const float fromScale = bubble->Object().LocalScale().x;
    const float toScale = slot == PrimaryPosDummyInUI ? 1 : kSecondaryScale;
    for (float time = Clock::Delta(); time < seconds; time += Clock::Delta()) {
        const float progress = Eased(Ease::OutQuad, time / seconds);
        // Measured every frame, so the radius follows the slot if it moves during the slide.
        const float reach = glm::distance(slot->Position(), centerPos());
        bubble->PlaceAt(centerPos() + Direction(from + turn * progress) * reach);
        bubble->Object().SetLocalScale(Lerp(fromScale, toScale, progress));
        co_await NextFrame();
    }
    // The loop stops short of full progress, so the bubble is set exactly on its slot here. A
    // slide of 0 seconds consists of this step alone.
    bubble->PlaceAt(slot->Position());
    bubble->Object().SetLocalScale(toScale);
}

namespace {

bool IsAt(const Bubble* bubble, Vec2 point) {
    // The touch radius shrinks with the bubble: at scale 0.7 it is 0.7 of half a bubble. Hidden
    // bubbles can't be hit.
    return bubble && bubble->Object().IsActive() &&
           glm::distance(bubble->Position(), point) <= kBubbleSize / 2 * bubble->Object().LocalScale().x;
}

}  // namespace

bool PlayerBubbles::HasBubbleAt(Vec2 point) const {
    return IsAt(currentBubble, point) || IsAt(secondaryBubble, point);
}

void PlayerBubbles::ProcessInput(Vec2 point) {
    const PurchasableBoosterBubble* booster = LoadedBooster();
    // With a booster loaded, a press anywhere but on the secondary bubble acts as a press of that
    // booster's button.
    if (booster && !IsAt(secondaryBubble, point)) {
        gameLogic->Screen().PressBoosterButton(booster->Type);
    } else {
        SwapBubbles();
    }
}

// The returned text is also what SwapBubbles logs; null means that the swap may go ahead.
const char* PlayerBubbles::WhyNoSwap() const {
    if (isProcessing()) return "swappingBubbles || spawningNextBubbles";
    if (!secondaryBubble) return "secondaryBubble == null";
    if (IsSpecialBubbleActive) return "IsSpecialBubbleActive";
    if (isPlayingEndGameSequence) return "isPlayingEndGameSequence";
    if (!primaryBubble) return "primaryBubble == null";
    return nullptr;
}

void PlayerBubbles::SwapBubbles() {
    if (const char* reason = WhyNoSwap()) return Qel::LogError(reason);
    SoundPlayer::PlaySoundFx(Sound::kGameSwitch);
    swapArrows->Restart();
    swappingBubbles = StartRoutine(Swap());
}

Routine PlayerBubbles::Swap() {
    // Both slides last equally long, and only the second is awaited. The extra frame below lets
    // this one finish too before the slots trade places.
    StartRoutine(Slide(secondaryBubble, PrimaryPosDummyInUI, kSlideSeconds));
    co_await Slide(primaryBubble, SecondaryPosDummyInUI, kSlideSeconds);
    co_await NextFrame();
    std::swap(primaryBubble, secondaryBubble);
    std::swap(primaryFromScript_, secondaryFromScript_);
    Load(*primaryBubble);
    // AddBubble and SetShotsLeft don't restock while a swap runs, so any change they made to the
    // count is caught up with here.
    Restock();
}

// Colours

void PlayerBubbles::CheckAvailableColors_() {
    // Repeated calls replace the waiting recolouring, so one pass at most is pending.
    recoloring_.Stop();
    recoloring_ = StartRoutine(RecolorWhenLoaded());
}

Routine PlayerBubbles::RecolorWhenLoaded() {
    // Waits until the bubbles have settled, because a swap or an advance could still change what
    // each slot holds.
    co_await Until([this] { return !isProcessing(); });
    const std::vector<ColorBubbleType>& available = bubbleFactory->ShootingAvailableColor;
    // An empty list offers no colour to change to, so the bubbles keep theirs.
    if (gameLogic->IsDecided() || available.empty()) co_return;
    for (ColorBubble* bubble : {PrimaryBubble(), SecondaryBubble()}) {
        if (!bubble || IsShootable(bubble->Type, available)) continue;
        ColorBubble::ChangeBubbleRandomColor(*bubble);
        // Announced again, so that listeners learn of the new colour. The event carries the
        // current bubble, which is the booster if one is loaded.
        if (bubble == primaryBubble) AnnounceLoadedBubble();
    }
}

}  // namespace Corvalis
