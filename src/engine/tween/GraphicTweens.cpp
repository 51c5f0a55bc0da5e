// The tweens and tweeners that change how something is drawn.

#include "engine/graphics/Image.h"
#include "engine/graphics/OpacityGroup.h"
#include "engine/tween/Tweeners.h"
#include "engine/tween/Tweens.h"

REGISTER_COMPONENT(AlphaTweener);
REGISTER_COMPONENT(ColorTweener);

namespace {

// The lambdas keep only a reference to the field, so `field` must lie inside `owner`, whose life
// the tween is tied to.
template <class T>
Tween Field(const Component& owner, T& field, T to, float seconds) {
    return Tweens::Property(
        &owner, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}

}  // namespace

Tween Tweens::Fade(Graphic& graphic, float toAlpha, float seconds) {
    return Field(graphic, graphic.color.a, toAlpha, seconds);
}

Tween Tweens::Fade(OpacityGroup& group, float toAlpha, float seconds) {
    return Field(group, group.alpha, toAlpha, seconds);
}

// A missing group is added when this is called, even if the tween itself waits for its turn in a
// sequence.
Tween Tweens::Fade(SceneObject& object, float toAlpha, float seconds) {
    return Fade(object.GetOrAddComponent<OpacityGroup>(), toAlpha, seconds);
}

Tween Tweens::Fill(Image& image, float toAmount, float seconds) {
    return Field(image, image.fillAmount, toAmount, seconds);
}

// A group takes precedence over the graphic, so the two are not both faded. With neither present a
// group is added, and later calls then find that one.
void AlphaTweener::Apply(float blend) {
    Graphic* graphic = GetComponent<OpacityGroup>() ? nullptr : GetComponent<Graphic>();
    (graphic ? graphic->color.a : Object().GetOrAddComponent<OpacityGroup>().alpha) = ValueAt(blend);
}

// Replaces the whole colour, alpha included, and does nothing on an object without a graphic.
void ColorTweener::Apply(float blend) {
    if (Graphic* graphic = GetComponent<Graphic>()) graphic->color = ValueAt(blend);
}
