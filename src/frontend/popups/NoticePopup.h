#pragma once

#include <string>

#include "engine/scene/Component.h"

class Label;
class Tweener;

/// One line that floats up and fades away. A second notice takes the place of the first.
class NoticePopup final : public Component {
public:
    static inline Ref<NoticePopup> Inst;

    static void Show(std::string msg);
    void SetText(std::string text);

    void Describe(Description& d) override;

private:
    void OnCreate() override;

    Ref<Tweener> alphaTween;
    Ref<Tweener> posTween;
    Ref<Label> textLabel;
};
