#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace Corvalis {

/// Sounds when something drops into it, if it is worth anything.
class ScoreHole final : public Component, public ContactListener {
public:
    int Score = 0;

    void Describe(Description& d) override;

private:
    void OnTrigger(Collider& other) override;
};

}  // namespace Corvalis
