#pragma once

#include "ingame/results/EndGamePopup.h"

class Image;

namespace Corvalis {

/// Shows the goal that was missed, and offers another try.
class LosePopup final : public EndGamePopup {
public:
    static void Pop(std::function<void(LosePopup*)> onComplete = {});

    void Describe(Description& d) override;

private:
    void OnCreate() override;

    Ref<Label> goalText;
    Ref<Image> goalImage_;
};

}  // namespace Corvalis
