/*
 * Turns a press into an aim and then a shot. While the finger is held, HandleTouchMove keeps the
 * direction in shootDir, and Aim works out the path for it and has the aim line draw it.
 * HandleTouchUp fires only while that line is shown, so its visibility doubles as the mark of an
 * accepted angle. A tutorial drives the same flags and the same aiming, but ends through EndPress
 * without firing. EndPress closes a press and keeps the path; Clear also drops the path and
 * announces the cancel.
 */
#include "play/aim/Shooter.h"

#include "board/grid/ScreenLayoutInfo.h"
#include "engine/data/Description.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteGraphic.h"
#include "engine/input/HitTest.h"
#include "engine/input/Input.h"
#include "foundation/events/EventIds.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/log/Qel.h"
#include "play/PlayScreen.h"
#include "play/aim/AimLine.h"
#include "play/launcher/PlayerBubbles.h"
#include "play/rules/GameLogic.h"

namespace Corvalis {

REGISTER_COMPONENT(Shooter);

namespace {

constexpr std::string_view kDotSprite = "board/aim_dot";
constexpr float kDotFadeIn = 0.2f;
constexpr int kSuperAimDots = 17;
/// The sign of where aiming stops: dots a bubble apart, tinted apart from the aim line and fading outwards.
constexpr int kLimitDots = 7;
constexpr Color kLimitDotColor{1, 0.45f, 0.45f, 1};
// The first dot is opaque, and the seventh has alpha 1 - 0.6 * 6 / 7, about 0.49.
constexpr float kLimitDotFade = 0.6f;

Vec2 PointerInWorld() {
    return Camera::MainView().ScreenToWorld(Input::PointerPosition());
}

// Returns false when the flag already had the value, so callers can raise their events once per
// real change.
bool Change(std::string_view name, bool& flag, bool value) {
    if (std::exchange(flag, value) == value) return false;
    Qel::LogFormat("{} {}", name, value);
    return true;
}

}  // namespace

void Shooter::Describe(Description& d) {
    d.Field("MaxAngle", MaxAngle);
    d.Field("gameLogic", gameLogic);
    d.Field("playerBubbles", playerBubbles);
    d.Field("aimLine", aimLine);
}

void Shooter::OnLateUpdate() {
    // A tutorial's aim is left alone while MayAim is false, because the tutorial overlay itself
    // makes it false; the branch below would clear it.
    if (!gameLogic->level || (isScripted_ && !MayAim())) return;
    // A tutorial that ends with its finger down must not keep the launcher.
    if (isScripted_) EndPress();
    // A popup that opens or an overlay that appears in the middle of a press cancels it here,
    // without a shot.
    if (!MayAim()) {
        if (isUserPressing) Clear();
    } else if (Input::PointerWentDown()) {
        OnPress();
    } else if (Input::PointerWentUp()) {
        OnRelease();
    } else if (isMouseDown) {
        OnHold();
    }
}

bool Shooter::MayAim() const {
    const PlayScreen& screen = gameLogic->Screen();
    return isInputEnabled && gameLogic->GameStarted && playerBubbles->NumBubblesLeft() > 0 &&
           !screen.HasOpenPopup() && !screen.IsTutorialOverlayActive();
}

void Shooter::OnPress() {
    // A press that starts below the loaded bubble sets no flag, so holding and releasing it have
    // no effect.
    if (PointerInWorld().y < playerBubbles->PrimaryPosInUI().y) return;
    if (SetMouseDown(true)) QelEventManager::dispatchEvent(EventId::kOnTouchStart);
    HandleTouchDown();
}

void Shooter::HandleTouchDown() {
    SetUserPressing(true);
    gameLogic->Screen().FadeTopBar(true);
}

void Shooter::OnHold() {
    const Vec2 finger = PointerInWorld();
    if (finger.y < playerBubbles->PrimaryPosInUI().y) {
        Clear();
    } else if (!ElementAt(Input::PointerPosition())) {
        // No element under the pointer means that the finger is over the open board.
        HandleTouchMove(finger);
    } else if (aimLine->isShow()) {
        // Over a control the aim stays as it was, but the board may still change under it.
        Aim();
    }
}

void Shooter::OnRelease() {
    if (!isUserPressing) return;
    if (gameLogic->Screen().CanPlayerShoot() && !Input::PointerWasCancelled()) {
        HandleTouchUp();
    } else {
        Clear();
    }
}

void Shooter::HandleTouchMove(Vec2 worldPoint) {
    const Vec2 direction = Normalized(worldPoint - playerBubbles->PrimaryPosInUI());
    const float angle = AngleOf(direction);
    // With MaxAngle 30, only angles strictly between 30 and 150 degrees are accepted. Hiding the
    // line here is what keeps a release at a refused angle from firing.
    if (angle <= MaxAngle || angle >= 180 - MaxAngle) {
        if (aimLine->isShow()) HideDots();
        return ShowAimLimit(true, direction.x < 0);
    }
    ShowAimLimit(false);
    shootDir = direction;
    if (!aimLine->isShow()) ShowDots();
    Aim();
}

void Shooter::Aim() {
    // The path is worked out again even for an unchanged direction, since it depends on the
    // bubbles now on the board.
    ainImfo = gameLogic->MakeTrajectory(shootDir);
    Bubble* shot = playerBubbles->CurrentBubble();
    if (ainImfo && shot) aimLine->DrawLine(*ainImfo, *shot);
}

void Shooter::HandleTouchUp() {
    if (!aimLine->isShow()) {
        Qel::LogError("Not ready for shoot!! 3");
        return Clear();
    }
    if (!playerBubbles->CanShoot() || gameLogic->Screen().HasOpenPopup()) {
        Qel::LogError("Not ready for shoot!! 1");
        return Clear();
    }
    // Refreshes the path first, so the shot follows the board as it is at the release. EndPress
    // then hides the line but leaves shootDir and ainImfo for the call after it; Clear would empty
    // ainImfo.
    Aim();
    EndPress();
    playerBubbles->ShootBubble(shootDir, *ainImfo);
}

void Shooter::ShowAimLimit(bool isShown, bool isLeft) {
    if (!isShown) {
        for (SceneObject* dot : limitDots_) dot->SetActive(false);
        return;
    }
    // With MaxAngle 30 the left sign points at 150 degrees, the mirror image of the right one.
    const float radians = glm::radians(isLeft ? 180 - MaxAngle : MaxAngle);
    const Vec2 direction{std::cos(radians), std::sin(radians)};
    for (int i = 0; i < kLimitDots; ++i) {
        // Dots are made the first time they are needed and reused later; only their positions are
        // set again.
        if (std::ssize(limitDots_) <= i) {
            SceneObject& dot = *limitDots_.emplace_back(&SceneObject::Create("AimLimit", &Object()));
            auto& picture = dot.AddComponent<SpriteGraphic>();
            picture.sprite = Sprite(kDotSprite);
            picture.color = kLimitDotColor;
            picture.color.a = 1 - kLimitDotFade * static_cast<float>(i) / kLimitDots;
        }
        SceneObject& dot = *limitDots_[static_cast<size_t>(i)];
        dot.SetPosition(playerBubbles->PrimaryPosInUI() +
                        direction * kBubbleSize * static_cast<float>(i + 1));
        dot.SetActive(true);
    }
}

void Shooter::EndPress() {
    ShowAimLimit(false);
    if (SetMouseDown(false)) QelEventManager::dispatchEvent(EventId::kOnTouchEnd);
    if (SetUserPressing(false)) gameLogic->Screen().FadeTopBar(false);
    isScripted_ = false;
    if (aimLine->isShow()) HideDots();
}

bool Shooter::SetMouseDown(bool isDown) {
    return Change("isMouseDown", isMouseDown, isDown);
}

bool Shooter::SetUserPressing(bool isPressing) {
    return Change("isUserPressing", isUserPressing, isPressing);
}

void Shooter::Clear() {
    EndPress();
    ainImfo.reset();
    QelEventManager::dispatchEvent(EventId::kOnCancelTouch);
}

void Shooter::SetInputEnabled(bool enabled) {
    // Clear resets isMouseDown, so a tutorial's press cannot go on to the next line and fire.
    if (!enabled && isScripted_) Clear();
    // This must come before the flag changes hands, as it completes the player's press: an
    // accepted aim fires, otherwise it is cleared.
    if (!enabled && isMouseDown) HandleTouchUp();
    isInputEnabled = enabled;
}

// Can be called repeatedly to move the finger: the flags stay set and only the aim changes.
void Shooter::HandleTouchDownTutorialFunc(bool start, Vec2 fingerTip) {
    if (!start) return EndPress();
    isScripted_ = isInputEnabled = true;
    SetMouseDown(true);
    SetUserPressing(true);
    HandleTouchMove(fingerTip);
}

void Shooter::CreateDots(int count) {
    for (int i = 0; i < count; ++i) {
        SceneObject& dot = *dots_.emplace_back(&SceneObject::Create("Dot", &Object()));
        dot.SetPosition(playerBubbles->PrimaryPosInUI() + shootDir * tileHeight * static_cast<float>(i));
        auto& picture = dot.AddComponent<SpriteGraphic>();
        picture.sprite = Sprite(kDotSprite);
        // Dot 0 lies on the loaded bubble and is invisible; alpha grows by 0.2 per dot and is full
        // from dot 5 on.
        picture.color.a = Clamp01(kDotFadeIn * static_cast<float>(i));
    }
}

void Shooter::ApplySuperAim() {
    // The list is emptied before the dots are destroyed, so CreateDots starts with none and the
    // guide has exactly 17.
    for (SceneObject* dot : std::exchange(dots_, {})) dot->Destroy();
    CreateDots(kSuperAimDots);
    isSuperAimEnabled_ = true;
}

void Shooter::ShowDots() {
    aimLine->Show(true);
    Qel::Log("Show aim line");
}

void Shooter::HideDots() {
    aimLine->Show(false);
    Qel::Log("Hide aim line");
}

}  // namespace Corvalis
