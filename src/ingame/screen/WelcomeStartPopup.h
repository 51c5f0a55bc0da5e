#pragma once

#include <functional>

#include "foundation/screens/Popup.h"

class Label;
class Skeleton;

namespace Corvalis {

/// Greets a player who has been away with extra shots, and closes by itself.
class WelcomeStartPopup final : public Popup {
public:
    static void Pop(std::function<void(WelcomeStartPopup*)> onLoad = {});

    void Describe(Description& d) override;

private:
    void OnCreate() override;
    void Greet();

    Ref<Label> WelcomeCount;
    Ref<Skeleton> welcomeSpine;
};

}  // namespace Corvalis
