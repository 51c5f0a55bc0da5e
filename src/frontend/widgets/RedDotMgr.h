#pragma once

#include <map>
#include <string_view>

#include "foundation/singletons/MonoSingleton.h"

class RedDot;

/// Knows every enabled red dot, so that they can be tested together.
class RedDotMgr final : public MonoSingleton<RedDotMgr> {
public:
    void Add(RedDot& dot);
    void Remove(const RedDot& dot);
    void Init() { Clear(); }
    void Clear() { m_RedDotList.clear(); }

    void UpdateAllActive();
    /// Updates the dots at and below `root`, which may be null.
    static void UpdateRedDot(SceneObject* root);
    static void UpdateRedDot(const Component* root);

    /// The game has no collection book, so it never has a reward.
    static bool IsHaveBookReward(std::string_view /*mapID*/ = {}) { return false; }
    static bool IsBookSlotComplete(std::string_view /*mapID*/, int /*slotID*/) { return false; }
    static bool IsHaveBookSlotReward(std::string_view /*mapID*/, int /*slotID*/) { return false; }

private:
    std::map<int, Ref<RedDot>> m_RedDotList;
};
