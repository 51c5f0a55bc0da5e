/*
 * Keeps the counter of one goal in step with play: collect events count it down, the tallies of an
 * undo set it again, and a tick replaces the number once the goal is reached. StartAt has to run
 * first, since the undo works from the amount it stores. The active state of the tick image is the
 * sole record of a reached goal. SetRemaining reads it, so the tick must change before the number
 * does.
 */
#include "ingame/hud/LevelGoalWidget.h"

#include "board/RunningLevel.h"
#include "board/bubbles/ColorBubble.h"
#include "board/grid/Level.h"
#include "engine/data/Description.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/graphics/Image.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/sound/SoundPlayer.h"
#include "ingame/hud/LevelGoalsWidget.h"

namespace Corvalis {

REGISTER_COMPONENT(ClearAllBubblesGoalWidget);
REGISTER_COMPONENT(CollectBubblesGoalWidget);
REGISTER_COMPONENT(CollectBlockersGoalWidget);
REGISTER_COMPONENT(CollectCollectablesGoalWidget);
REGISTER_COMPONENT(CollectLeavesGoalWidget);

namespace {

constexpr float kNarrowWidth = 96;
constexpr Vec2 kNarrowPicturePosition{0, 12};
constexpr Vec2 kNarrowCountPosition{0, -30};
constexpr float kNarrowCountScale = 0.72f;

constexpr float kPunch = 0.25f;
constexpr float kPunchSeconds = 0.25f;

}  // namespace

void LevelGoalWidget::Describe(Description& d) {
    d.Field("Image", Image);
    d.Field("TickImage", TickImage);
    d.Field("Text", Text);
    d.Field("particle", particle);
}

bool LevelGoalWidget::IsReached() const {
    return TickImage->IsActive();
}

void LevelGoalWidget::MakeNarrow() {
    Object().SetSize({kNarrowWidth, Object().Size().y});
    Image->Object().SetLocalPosition(kNarrowPicturePosition);
    // The parent of the label is moved and scaled, not the label, so whatever else hangs under
    // that parent goes along with the number.
    SceneObject& count = *Text->Object().Parent();
    count.SetLocalPosition(kNarrowCountPosition);
    count.SetLocalScale(kNarrowCountScale);
}

void LevelGoalWidget::OnCreate() {
    EventManager::RegisterListener<TalliesRestoredEvent>(this);
}

void LevelGoalWidget::OnDestroy() {
    EventManager::UnregisterListener<TalliesRestoredEvent>(this);
}

void LevelGoalWidget::HandleEvent(TalliesRestoredEvent event) {
    // The clear-all counter keeps the empty default of Counted, so an undo leaves its number and
    // tick as they are.
    const std::optional<int> counted = Counted(event);
    if (!counted) return;
    // With an amount of 10 and a restored tally of 7, the counter shows 3 again. A tally above the
    // amount gives a negative number, which SetRemaining raises to 0.
    const int remaining = amount_ - *counted;
    // The undone shot may have been what reached the goal.
    if (remaining > 0) TickImage->SetActive(false);
    SetRemaining(remaining);
}

void LevelGoalWidget::StartAt(int amount) {
    amount_ = amount;
    TickImage->SetActive(false);
    SetRemaining(amount);
}

void LevelGoalWidget::SetRemaining(int amount) {
    remaining_ = std::max(amount, 0);
    Text->SetText(std::to_string(remaining_));
    // A zero is hidden only once the tick stands in its place. The clear-all counter can show 0
    // without a tick, when no color bubbles are left but other bubbles are.
    Text->Object().SetActive(remaining_ > 0 || !IsReached());
}

void LevelGoalWidget::CountDown(int amount, bool isAudible) {
    // With 2 left and 3 collected, the tick goes on first, then 2 - 3 is raised to 0 and the
    // number disappears. In the other order the 0 would stay visible beside the tick.
    if (amount >= remaining_) {
        ShowTick();
    } else if (isAudible) {
        SoundPlayer::PlaySoundFx(Sound::kStone);
    }
    ShowParticles();
    SetRemaining(remaining_ - amount);
}

void LevelGoalWidget::ShowTick() {
    // Events that arrive after the goal is reached come through here again, because nothing
    // remains. The check keeps them from repeating the sound.
    if (!IsReached()) SoundPlayer::PlaySoundFx(Sound::kReachedGoal);
    TickImage->SetActive(true);
}

void LevelGoalWidget::ShowParticles() {
    if (particle) particle->Play();
    // Events in quick succession share the punch that is already running instead of stacking
    // another on a scaled picture.
    if (!Tweens::IsTweening(Image->Object())) Tweens::Punch(Image->Object(), kPunch, kPunchSeconds);
}

void ClearAllBubblesGoalWidget::Initialize(int colorBubbles) {
    StartAt(colorBubbles);
    // A shot that pops nothing adds to the board.
    QelEventManager::addEventListener(EventId::kScrollComplete, this, &ClearAllBubblesGoalWidget::Recount);
}

void ClearAllBubblesGoalWidget::HandleEvent(ClearAllBubblesEvent) {
    ShowParticles();
    Recount();
}

void ClearAllBubblesGoalWidget::Recount() {
    const Level& level = *Rules().level;
    // The tick waits for the full count to reach zero, while the number follows the color bubbles
    // alone.
    if (level.GetCount(true) == 0) ShowTick();
    SetRemaining(level.GetCount<ColorBubble>(true));
}

template <class Event>
bool KindGoalWidget<Event>::isGoalType(Kind kind) {
    if (!LevelGoalsWidget::Inst) return false;
    return std::ranges::any_of(LevelGoalsWidget::Inst->goalWidgets, [kind](const LevelGoalWidget* widget) {
        // The cast passes over counters of other goal types. A counter that has come down to 0 no
        // longer wants its kind.
        const auto* counter = dynamic_cast<const KindGoalWidget*>(widget);
        return counter && counter->kind_ == kind && counter->Remaining() != 0;
    });
}

// The body of isGoalType is in this source file, so other files can link to it only for the event
// types instantiated here.
template class KindGoalWidget<BubblesCollectedEvent>;
template class KindGoalWidget<BlockersCollectedEvent>;

}  // namespace Corvalis
