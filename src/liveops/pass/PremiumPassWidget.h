#pragma once

#include "engine/scene/Component.h"
#include "liveops/pass/PassProgress.h"

/// The lobby's small display of the pass, which opens its popup.
class PremiumPassWidget final : public Component {
public:
    void OnPassButtonPressed();

    void Describe(Description& d) override;

private:
    void OnStart() override;

    PassProgress progress_;
};
