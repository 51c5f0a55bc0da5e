#pragma once

#include "engine/physics/ContactListener.h"
#include "foundation/singletons/MonoSingle.h"

// The limits of the playing field.

namespace Corvalis {

/// The ceiling that the grid hangs from. It goes up and down with the scroll.
class TopBound final : public MonoSingle<TopBound> {
public:
    float GetCeilingPos() const { return Object().Position().y; }
};

/// A strip that lies just above the view, and is exactly as wide.
class TopScreenBound final : public MonoSingle<TopScreenBound> {
public:
    float GetCeilingPos() const { return Object().WorldRect().y; }
    float LeftEdge() const { return Object().WorldRect().x; }
    float RightEdge() const { return Object().WorldRect().Max().x; }
};

/// A strip that lies just below the view, and removes the bubbles that stray into it.
class BottomScreenBound final : public MonoSingle<BottomScreenBound>, public ContactListener {
public:
    float GetBottomPos() const { return Object().WorldRect().Max().y; }

private:
    void OnTrigger(Collider& other) override;
};

}  // namespace Corvalis
