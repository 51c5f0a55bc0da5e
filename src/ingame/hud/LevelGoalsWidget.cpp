/*
 * Builds the row of counters for a level: it destroys the old ones, makes one for each goal whose
 * type it recognizes, and spreads them evenly over its own width. The resulting goalWidgets list
 * is shared state. KindGoalWidget::isGoalType searches it, and EndGamePopup::SetGoals pairs it
 * with the goals by index, so its order must stay that of the goals.
 */
#include "ingame/hud/LevelGoalsWidget.h"

#include "board/KindIcons.h"
#include "board/goals/LevelGoal.h"
#include "engine/data/Description.h"
#include "engine/graphics/Image.h"
#include "ingame/hud/LevelGoalWidget.h"

namespace Corvalis {

REGISTER_COMPONENT(LevelGoalsWidget);

void LevelGoalsWidget::Describe(Description& d) {
    d.Field("ClaerAllBubblesGoalPrefab", ClaerAllBubblesGoalPrefab);
    d.Field("CollectBubblesGoalPrefab", CollectBubblesGoalPrefab);
    d.Field("CollectBlockersGoalPrefab", CollectBlockersGoalPrefab);
    d.Field("CollectCollectablesGoalPrefab", CollectCollectablesGoalPrefab);
    d.Field("CollectLeavesGoalPrefab", CollectLeavesGoalPrefab);
}

void LevelGoalsWidget::Initialize(const std::vector<std::shared_ptr<const LevelGoal>>& goals,
                                  int colorBubbles) {
    Reset();
    for (const auto& goal : goals) AddCounter(*goal, colorBubbles);
    Arrange();
}

void LevelGoalsWidget::Reset() {
    // The list is emptied before the first counter is destroyed, so goalWidgets holds none of the
    // old counters while they go.
    for (LevelGoalWidget* counter : std::exchange(goalWidgets, {})) counter->Object().Destroy();
}

template <class Counter>
Counter& LevelGoalsWidget::Make(const Template& prefab, const LevelGoal& goal) {
    // Returns the concrete type, because the Initialize methods of the counters take different
    // arguments. The caller must call it, or the counter stays at an amount of 0.
    Counter& counter = prefab.Instantiate<Counter>(&Object());
    counter.Image->sprite = GoalIcon(goal);
    goalWidgets.emplace_back(&counter);
    return counter;
}

void LevelGoalsWidget::AddCounter(const LevelGoal& goal, int colorBubbles) {
    if (dynamic_cast<const ClearAllBubbleGoal*>(&goal)) {
        Make<ClearAllBubblesGoalWidget>(ClaerAllBubblesGoalPrefab, goal).Initialize(colorBubbles);
    } else if (const auto* color = dynamic_cast<const CollectBubblesGoal*>(&goal)) {
        Make<CollectBubblesGoalWidget>(CollectBubblesGoalPrefab, goal).Initialize(color->Type, color->Amount);
    } else if (const auto* drawn = dynamic_cast<const CollectRandomBubblesGoal*>(&goal)) {
        // A random goal uses the ordinary bubble counter with the kind that was drawn for it. The
        // counter copies ConcreteType here, so the draw must be over by now.
        Make<CollectBubblesGoalWidget>(CollectBubblesGoalPrefab, goal)
            .Initialize(drawn->ConcreteType, drawn->Amount);
    } else if (const auto* blockers = dynamic_cast<const CollectBlockersGoal*>(&goal)) {
        Make<CollectBlockersGoalWidget>(CollectBlockersGoalPrefab, goal)
            .Initialize(blockers->Type, blockers->Amount);
    } else if (const auto* friends = dynamic_cast<const CollectCollectablesGoal*>(&goal)) {
        Make<CollectCollectablesGoalWidget>(CollectCollectablesGoalPrefab, goal).Initialize(friends->Amount);
    } else if (const auto* leaves = dynamic_cast<const CollectLeavesGoal*>(&goal)) {
        Make<CollectLeavesGoalWidget>(CollectLeavesGoalPrefab, goal).Initialize(leaves->Amount);
    }
}

void LevelGoalsWidget::Arrange() {
    const auto count = static_cast<float>(goalWidgets.size());
    // With no counters this quotient goes unused, because the loop has nothing to place.
    const float room = Object().Size().x / count;
    // Centers the row on the local origin: a width of 300 with 3 counters gives a room of 100 and
    // places at -100, 0 and 100.
    float x = -room * (count - 1) / 2;
    for (LevelGoalWidget* counter : goalWidgets) {
        SceneObject& object = counter->Object();
        // Must come before the scaling, which reads the new width. In a room of 80, a counter
        // narrowed to 96 is scaled to about 0.83; in a room of 100 it keeps its full size.
        if (object.Size().x > room) counter->MakeNarrow();
        object.SetLocalScale(std::min(room / object.Size().x, 1.0f));
        object.SetLocalPosition({x, 0});
        x += room;
    }
}

}  // namespace Corvalis
