/*
 * Lights or darkens a badge by the test that its `m_EventType` selects. The dot is on RedDotMgr's
 * list while it is enabled, and is tested when UpdateData is called, by the manager or through the
 * handler. Nothing here polls, so the badge keeps its state between those calls.
 */
#include "frontend/widgets/RedDot.h"

#include "engine/data/Description.h"
#include "engine/tween/Tweeners.h"
#include "frontend/widgets/RedDotMgr.h"
#include "liveops/daily/AttendancePopup.h"
#include "liveops/daily/FreeCoinPopup.h"
#include "liveops/hunts/TreasureHuntPopup.h"
#include "liveops/wheels/RoulettePopup.h"

REGISTER_COMPONENT(RedDot);

namespace {

constexpr float kSmallest = 0.9f;
constexpr float kLargest = 1.2f;
constexpr float kPulseSeconds = 0.5f;

// A key without a line here leaves the badge dark, so a new feature needs its own test.
bool IsLit(std::string_view key) {
    if (key == "LevelUI_RouletteBtn") return RoulettePopup::isCanSpin();
    if (key == "LevelUI_RewardedAdBtn") return FreeCoinPopup::isShowAdsPop();
    if (key == "LevelUI_AttendantBtn") return AttendancePopup::isDailyReward();
    if (key == "LevelUI_TreasureHuntBtn") return TreasureHuntPopup::isTreasureHunt();
    return key == "always_on";
}

}  // namespace

void RedDot::Describe(Description& d) {
    d.Field("imageGo", imageGo);
    d.Field("m_EventType", m_EventType);
    d.Field("isTweenScale", isTweenScale);
    d.Handler("UpdateRedDot", this, &RedDot::UpdateRedDot);
}

void RedDot::OnCreate() {
    // Enabling the dot registers it without testing it, so it starts dark.
    imageGo->SetActive(false);
    if (!isTweenScale) return;
    imageGo->AddComponent<ScaleTweener>([](ScaleTweener& pulse) {
        pulse.from = Vec2{kSmallest};
        pulse.to = Vec2{kLargest};
        pulse.duration = kPulseSeconds;
        pulse.easing = Ease::InOutSine;
        pulse.style = TweenStyle::PingPong;
        pulse.autoPlay = true;
    });
}

void RedDot::OnEnable() {
    RedDotMgr::Get()->Add(*this);
}

void RedDot::OnDisable() {
    // At shutdown the manager may go first, and then there is no list to leave.
    if (!RedDotMgr::isDestroyed()) RedDotMgr::Get()->Remove(*this);
}

void RedDot::UpdateData() {
    imageGo->SetActive(IsLit(m_EventType));
}
