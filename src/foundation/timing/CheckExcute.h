#pragma once

#include <list>

#include "engine/core/Signal.h"
#include "foundation/events/Tag.h"
#include "foundation/singletons/MonoSingleton.h"

/// Polls conditions, in game time. A poll is dropped when its owner is destroyed or pooled.
class CheckExcute final : public MonoSingleton<CheckExcute> {
public:
    /// Runs `callback` once: now if the condition holds, else when it comes to hold or `fMaxWait` has run
    /// out. It is tested every `fCheckSec` seconds (0: every frame); a maximum wait of 0 or less is no limit.
    static void Subscribe(Lifetime owner, std::function<bool()> condition, Action callback,
                          float fCheckSec = 0, float fMaxWait = -1, Tag tag = {});
    /// Drops the oldest poll with this tag.
    static void RemoveByTag(const Tag& tag);

private:
    struct Condition {
        float fCheckSec = 0;
        float fCheckSecCurr = 0;
        float fMaxWwait = 0;
        std::function<bool()> On_Condition;
        Action On_Callback;
        Tag tag;
        Lifetime owner;
        bool isFinished = false;

        bool IsPending() const { return !isFinished && owner.IsAlive(); }
        bool IsDue(float elapsed);
    };

    void OnUpdate() override;

    std::list<Condition> m_ConditionList;
};
