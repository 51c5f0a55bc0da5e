#pragma once

#include "foundation/screens/Popup.h"

class Label;

namespace Corvalis {

/// Asks whether to restart the level, plainly or after an advert.
class ReStartPopup final : public Popup {
public:
    ReStartPopup* SetInfo(std::string text, Action restartAction, Action adAction);

    void OnRestartButtonPressed() { Answer(onRestartBtnAction); }
    void OnAdButtonPressed() { Answer(onAdBtnAction); }

    void Describe(Description& d) override;

private:
    void Answer(const Action& action);

    Ref<Label> primaryText;
    Action onRestartBtnAction;
    Action onAdBtnAction;
};

}  // namespace Corvalis
