/*
 * Sizes a box from its label's preferred size, clamped and then padded. OnStart forces the first
 * fit; after that OnUpdate refits when the text, the box or the mode differs from what the last
 * fit stored.
 */
#include "foundation/ui/TextSizer.h"

#include "engine/data/Description.h"
#include "engine/text/Label.h"

REGISTER_COMPONENT(TextSizer);

void TextSizer::Describe(Description& d) {
    d.Field("Text", Text);
    d.Field("ResizeTextObject", ResizeTextObject);
    d.Field("Padding", Padding);
    d.Field("MaxSize", MaxSize);
    d.Field("MinSize", MinSize);
    d.Field("ControlAxes", ControlAxes);
}

void TextSizer::OnStart() {
    Refresh();
    OnUpdate();
}

void TextSizer::OnUpdate() {
    // A forced refresh stays pending until there is a label.
    if (!Text) return;
    const bool isUnchanged =
        Text->Text() == _lastText && Object().Size() == _lastSize && ControlAxes == _lastControlAxes;
    if (isUnchanged && !_forceRefresh) return;

    const Vec2 preferred = Text->PreferredSize(std::isfinite(MaxX()) ? MaxX() : 0);
    // The limits apply before the padding: a preferred width of 300 with a maximum of 200 and
    // padding of 20 gives 220.
    const Vec2 size = glm::clamp(preferred, Vec2{MinX(), MinY()}, Vec2{MaxX(), MaxY()}) + Padding;
    Object().SetSize(glm::mix(Object().Size(), size, ControlledAxes()));
    if (ResizeTextObject) Text->Object().SetSize(glm::mix(Text->Object().Size(), size, ControlledAxes()));

    _lastText = Text->Text();
    // Read back after resizing, so that the fit's own change does not count as a new one next
    // frame.
    _lastSize = Object().Size();
    _lastControlAxes = ControlAxes;
    _forceRefresh = false;
}

glm::bvec2 TextSizer::ControlledAxes() const {
    const bool both = ControlAxes == Mode::Both;
    return {both || ControlAxes == Mode::Horizontal, both || ControlAxes == Mode::Vertical};
}

Vec2 TextSizer::Limit(Vec2 size) const {
    return glm::mix(Object().Size() - Padding, size, ControlledAxes());
}
