#pragma once

#include "engine/scene/Component.h"

namespace Corvalis {

/// A pooled leaf with a face: its second child is the mouth, its third the tears.
class Leaf final : public Component {
public:
    static constexpr float DestroyDelay = 2;

    /// After `DestroyDelay` it resets itself and goes back to its pool.
    void Destroy();

private:
    Routine LeaveAfterDelay();

    RoutineHandle leaving_;
};

}  // namespace Corvalis
