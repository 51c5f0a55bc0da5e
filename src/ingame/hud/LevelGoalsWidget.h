#pragma once

#include <memory>
#include <vector>

#include "engine/data/Template.h"
#include "foundation/singletons/MonoSingle.h"

namespace Corvalis {

class LevelGoalWidget;
struct LevelGoal;

/// The row of goal counters in the top bar.
class LevelGoalsWidget final : public MonoSingle<LevelGoalsWidget> {
public:
    /// In the order of the goals.
    std::vector<Ref<LevelGoalWidget>> goalWidgets;

    void Initialize(const std::vector<std::shared_ptr<const LevelGoal>>& goals, int colorBubbles);
    void Reset();

    void Describe(Description& d) override;

private:
    void AddCounter(const LevelGoal& goal, int colorBubbles);
    template <class Counter>
    Counter& Make(const Template& prefab, const LevelGoal& goal);
    void Arrange();

    Template ClaerAllBubblesGoalPrefab, CollectBubblesGoalPrefab, CollectBlockersGoalPrefab,
        CollectCollectablesGoalPrefab, CollectLeavesGoalPrefab;
};

}  // namespace Corvalis
