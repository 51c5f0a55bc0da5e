#pragma once

#include "engine/scene/Component.h"

/// Sits on a popup that offers a rewarded advert beside a price, from the request until the advert's answer
/// has been handled. Meanwhile the popup's controls and the back key answer nothing, so the player can
/// neither pay for what the advert is about to give nor leave before it is given.
class AdvertRewardHold final : public Component {
public:
    /// Whether one sits on that object now.
    static bool IsOn(const SceneObject& offer) { return offer.GetComponent<AdvertRewardHold>() != nullptr; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnGather(Gathering& gathering) override;
    /// The newest back-key handler but the advert's own, which was subscribed after it.
    void SwallowBackKey() {}
};
