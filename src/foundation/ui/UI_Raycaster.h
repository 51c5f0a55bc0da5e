#pragma once

#include <vector>

#include "foundation/singletons/MonoSingle.h"

/// Tells which elements of the interface lie under a screen point, the frontmost first.
class UI_Raycaster final : public MonoSingle<UI_Raycaster> {
public:
    /// Under the pointer.
    std::vector<SceneObject*> GetRacastResult() const;
    std::vector<SceneObject*> GetRacastResult(Vec2 pos) const;
};
