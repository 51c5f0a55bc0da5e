#pragma once

#include "foundation/screens/Popup.h"

class Label;

namespace Corvalis {

struct tutorialInfo;

/// A picture page, which introduces something new with a picture and a sentence.
class TutorialPopup : public Popup {
public:
    /// `action` runs when the page closes, however that comes about.
    virtual void Initialize(const tutorialInfo& info, Action action);
    void OnPlayButtonPressed() { Close(); }
    void Close() override;

    void Describe(Description& d) override;

protected:
    void OnCreate() override;
    void SetTexts(const tutorialInfo& info, Action action);

private:
    /// Where the picture goes.
    Ref<SceneObject> tutorialImage;
    Ref<Label> titleText, descText;
    Action onClose;
};

}  // namespace Corvalis
