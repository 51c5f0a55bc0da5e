#pragma once

#include "ingame/tutorial/TutorialPopup.h"

namespace Corvalis {

class JoltStreakMarkers;

/// The page that explains the streak, with its markers in place of a picture.
class JoltTutorialPopup final : public TutorialPopup {
public:
    void Initialize(const tutorialInfo& info, Action action) override;

    void Describe(Description& d) override;

private:
    Ref<JoltStreakMarkers> markers_;
};

}  // namespace Corvalis
