#pragma once

#include <optional>
#include <type_traits>

#include "board/goals/GameState.h"
#include "board/goals/GoalEvents.h"
#include "engine/scene/Component.h"
#include "foundation/events/EventManager.h"

class Image;
class Label;
class ParticleEmitter;

namespace Corvalis {

/// The counter of one goal: its picture, how many are left, and a tick once it is reached.
class LevelGoalWidget : public Component, public IEventListener<TalliesRestoredEvent> {
public:
    Ref<::Image> Image;

    int Remaining() const { return remaining_; }
    bool IsReached() const;
    /// Moves the count under the picture, to make room for other counters.
    void MakeNarrow();

    void Describe(Description& d) override;
    /// Shows the count again from the tallies that an undo has put back.
    void HandleEvent(TalliesRestoredEvent event) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    /// What the goal has counted so far, for a counter that counts down from the goal's amount.
    virtual std::optional<int> Counted(const TalliesRestoredEvent& /*restored*/) const { return {}; }

    void StartAt(int amount);
    void SetRemaining(int amount);
    void CountDown(int amount, bool isAudible = true);
    void ShowTick();
    void ShowParticles();

private:
    Ref<SceneObject> TickImage;
    Ref<Label> Text;
    Ref<ParticleEmitter> particle;
    /// What it started at.
    int amount_ = 0;
    int remaining_ = 0;
};

/// A counter that hears one event of the typed bus for as long as it exists.
template <class Event>
class ListeningGoalWidget : public LevelGoalWidget, public IEventListener<Event> {
protected:
    void OnCreate() override {
        LevelGoalWidget::OnCreate();
        EventManager::RegisterListener<Event>(this);
    }
    void OnDestroy() override {
        EventManager::UnregisterListener<Event>(this);
        LevelGoalWidget::OnDestroy();
    }
};

class ClearAllBubblesGoalWidget final : public ListeningGoalWidget<ClearAllBubblesEvent> {
public:
    void Initialize(int colorBubbles);
    void HandleEvent(ClearAllBubblesEvent) override;
    using LevelGoalWidget::HandleEvent;

private:
    void Recount();
};

/// Counts down the bubbles or the blockers of one kind.
template <class Event>
class KindGoalWidget final : public ListeningGoalWidget<Event> {
public:
    using Kind = decltype(Event::Type);

    /// Whether a counter of the running level still wants that kind.
    static bool isGoalType(Kind kind);

    void Initialize(Kind kind, int amount) {
        kind_ = kind;
        this->StartAt(amount);
    }
    void HandleEvent(Event event) override {
        if (event.Type == kind_) this->CountDown(event.Amount);
    }
    using LevelGoalWidget::HandleEvent;

private:
    std::optional<int> Counted(const TalliesRestoredEvent& restored) const override {
        if constexpr (std::is_same_v<Event, BubblesCollectedEvent>) {
            return restored.state->ExplodedBubbles.at(kind_);
        } else {
            return restored.state->CollectedBlockers.at(kind_);
        }
    }

    Kind kind_{};
};

using CollectBubblesGoalWidget = KindGoalWidget<BubblesCollectedEvent>;
using CollectBlockersGoalWidget = KindGoalWidget<BlockersCollectedEvent>;

class CollectCollectablesGoalWidget final : public ListeningGoalWidget<CollectablesCollectedEvent> {
public:
    void Initialize(int amount) { StartAt(amount); }
    void HandleEvent(CollectablesCollectedEvent event) override { CountDown(event.Amount); }
    using LevelGoalWidget::HandleEvent;

private:
    std::optional<int> Counted(const TalliesRestoredEvent& restored) const override {
        return restored.collectables;
    }
};

class CollectLeavesGoalWidget final : public ListeningGoalWidget<LeavesCollectedEvent> {
public:
    void Initialize(int amount) { StartAt(amount); }
    void HandleEvent(LeavesCollectedEvent event) override { CountDown(event.Amount, false); }
    using LevelGoalWidget::HandleEvent;

private:
    std::optional<int> Counted(const TalliesRestoredEvent& restored) const override {
        return restored.state->CollectedLeaves;
    }
};

}  // namespace Corvalis
