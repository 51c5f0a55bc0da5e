#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

class Label;
class Tweener;

/// One line from the companion service, which fades away by itself.
class TolvaneToastPopup final : public Component {
public:
    static inline Ref<TolvaneToastPopup> Inst;

    /// A toast that is still on the screen completes at once, and is used again.
    static void Show(std::string msg, Action onComplete = {});
    void SetText(std::string text, Action onEnd);

    void Describe(Description& d) override;

private:
    void Complete();

    Ref<Tweener> alphaTween;
    Ref<Tweener> posTween;
    Ref<Label> textLabel;
    Action onComplete;
};
