#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

/// Turns the pointer into the events of Pointer.h. A scene has one; while it is disabled nothing in the
/// interface can be touched, and a press that was under way ends without a click.
class InputDispatcher final : public Component {
public:
    /// The enabled dispatcher, if there is one.
    static InputDispatcher* Current();

    /// The engine's step.
    void Dispatch();

private:
    void OnEnable() override;
    void OnDisable() override;

    void BeginPress();
    void ContinuePress();
    void EndPress(bool mayClick);
    void LetGoOfPressed();
    void Scroll();

    PointerEvent event_;
    Ref<SceneObject> upTarget_;
    Ref<SceneObject> clickTarget_;
    Ref<SceneObject> dragTarget_;
    bool isDragging_ = false;
};
