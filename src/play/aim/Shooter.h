#pragma once

#include <optional>
#include <vector>

#include "board/bubbles/ShotPath.h"
#include "foundation/singletons/MonoSingle.h"

namespace Corvalis {

class AimLine;
class GameLogic;
class PlayerBubbles;

/// Follows a press: aims while it is held above the launcher, and fires when it is let go.
class Shooter final : public MonoSingle<Shooter> {
public:
    /// Aims within this many degrees of the horizontal are refused.
    float MaxAngle = 30;

    /// Switching off in the middle of a press ends it as a release would.
    void SetInputEnabled(bool enabled);
    bool IsInputEnabled() const { return isInputEnabled; }
    bool IsMouseDown() const { return isMouseDown; }
    bool IsUserPressing() const { return isUserPressing; }
    /// The path of the latest aim.
    const std::optional<AimInfo>& AinImfo() const { return ainImfo; }

    /// A tutorial's finger, at a point of the world. It aims, but never fires.
    void HandleTouchDownTutorialFunc(bool start, Vec2 fingerTip);
    /// Drops the press and the aim.
    void Clear();
    void ShowDots();
    void HideDots();

    /// Takes the distance between the dots of the guide below.
    void Initialize(float height) { tileHeight = height; }
    /// A fixed guide of dots along the last aim, apart from the aim line.
    void CreateDots(int count);
    /// Replaces that guide with a long one.
    void ApplySuperAim();
    bool IsSuperAimEnabled() const { return isSuperAimEnabled_; }
    /// The faint dots along the flattest aim, shown while the finger is beyond it and the aim is refused.
    const std::vector<Ref<SceneObject>>& AimLimitSign() const { return limitDots_; }

    void Describe(Description& d) override;

private:
    // After the InputDetector has had its say about a new press.
    void OnLateUpdate() override;
    bool MayAim() const;
    void OnPress();
    void OnHold();
    void OnRelease();
    void EndPress();
    /// These tell whether that was a change.
    bool SetMouseDown(bool isDown);
    bool SetUserPressing(bool isPressing);
    void HandleTouchDown();
    void HandleTouchMove(Vec2 worldPoint);
    void Aim();
    void HandleTouchUp();
    /// Shows where aiming stops, on the side of the finger, or hides it.
    void ShowAimLimit(bool isShown, bool isLeft = false);

    Ref<GameLogic> gameLogic;
    Ref<PlayerBubbles> playerBubbles;
    Ref<AimLine> aimLine;

    bool isInputEnabled = false;
    bool isMouseDown = false;
    bool isUserPressing = false;
    /// The press is a tutorial's.
    bool isScripted_ = false;
    Vec2 shootDir{0, 1};
    std::optional<AimInfo> ainImfo;
    float tileHeight = 0;
    std::vector<Ref<SceneObject>> dots_;
    bool isSuperAimEnabled_ = false;
    std::vector<Ref<SceneObject>> limitDots_;
};

}  // namespace Corvalis
