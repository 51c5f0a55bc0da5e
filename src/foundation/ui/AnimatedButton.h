#pragma once

#include <optional>

#include "engine/data/Event.h"
#include "engine/input/Pointer.h"
#include "engine/tween/Tween.h"

/// The game's button: it bounces when tapped, clicks a moment later, and ignores a second tap that follows
/// at once. Disabling the component makes it deaf without changing its look. The click is dropped when by
/// then the button takes no touch: it was switched off or made deaf, what holds it closes or waits for an
/// advert, or a popup opened since covers the point that was tapped or its own popup, or is on its way. A
/// press that lands just before its popup is answered, or opens another, otherwise would act a second time.
class AnimatedButton final : public Component,
                             public ClickHandler,
                             public PointerDownHandler,
                             public PointerUpHandler {
public:
    static constexpr float kClickDelay = 0.1f;
    static constexpr float kGuardSeconds = 0.5f;

    /// When off it is dimmed and ignores taps.
    bool Interactable = true;
    Event<> onClick;
    /// Raised at the tap itself, for its sound.
    Event<> onPress;

    /// Plays the press, and then the click.
    void Press();
    /// While the guard against double taps is up.
    bool IsBlocked() const { return blockInput; }
    /// Whether a touch on it would be taken now, the guard aside.
    bool TakesTouches() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnClick(const PointerEvent& event) override;
    void Describe(Description& d) override;

private:
    void OnEnable() override;
    void OnStart() override { OnLateUpdate(); }
    void OnDisable() override;
    void OnLateUpdate() override;

    void PressAt(std::optional<Vec2> tapPoint);
    Routine ClickLater(std::optional<Vec2> tapPoint);
    /// Whether something in front of it now takes a touch at that point of the view, which reached it.
    bool IsCoveredAt(Vec2 viewPoint) const;
    Routine Guard();
    void ScaleFace(float scale, float seconds, Ease ease);

    /// Optional: the part that is seen, which sinks under a finger and is dimmed.
    Ref<SceneObject> face_;
    bool blockInput = false;
    bool isDimmed_ = false;
    RoutineHandle guard_;
    Tween faceTween_;
};
