/*
 * Works out which controls a touch can reach, and where to touch them. AllControls examines each
 * component that takes clicks and settles its name; ReachableControls then keeps those with a
 * point, while FindControl picks the best match for a name or throws with its obstacle. The scene
 * is searched afresh on each call, so a point holds only until something moves or covers it.
 */
#include "playtest/Controls.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/data/Event.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/Graphic.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/World.h"
#include "playtest/PlaytestError.h"

namespace {

/// Where in a rectangle to try, as fractions of it: the middle first.
constexpr Vec2 kTrialPoints[] = {{0.5f, 0.5f}, {0.5f, 0.8f}, {0.5f, 0.2f}, {0.2f, 0.5f}, {0.8f, 0.5f}};

template <class... Carried>
std::string FirstHandler(const Description& description, std::string_view event) {
    const Description::FieldEntry* field = description.FindField(event);
    const auto* hooked = field ? field->As<Event<Carried...>>() : nullptr;
    return hooked && !hooked->Calls().empty() ? hooked->Calls().front().handler : "";
}

std::string HandlerOf(Component& component) {
    const Description description = Description::Of(component);
    // A lookup gives an empty string where the field is missing or its event carries another type.
    // One onValueChanged field cannot match both bool and int, so the sum picks whichever name
    // there is, provided that onClick is not hooked as well.
    return FirstHandler<>(description, "onClick") + FirstHandler<bool>(description, "onValueChanged") +
           FirstHandler<int>(description, "onValueChanged");
}

/// Tries the graphics through which the control can be touched, until a touch on one would click it.
void Reach(Control& control) {
    // This stays the reason unless a trial point lies on the screen; after that the last such
    // point that failed gives it. It may hold old text once a point is found, so read it only when
    // `point` is empty.
    control.obstacle = "is off screen";
    for (Graphic* graphic : control.object->GetComponentsInChildren<Graphic>()) {
        if (!graphic->blocksTouches || NearestTaker<ClickHandler>(&graphic->Object()) != control.object)
            continue;
        const Rect bounds = graphic->LocalBounds();
        for (const Vec2 fraction : kTrialPoints) {
            // For bounds from (-50, -20) with size (100, 40), the fraction (0.5, 0.8) gives the
            // local point (0, 12), which is then taken to the view.
            const Vec2 point = LocalToView(graphic->Object(), bounds.Min() + bounds.Size() * fraction);
            if (!Rect::FromCorners({0, 0}, Display::Size()).Contains(point)) continue;
            SceneObject* front = ElementAt(point);
            if (NearestTaker<ClickHandler>(front) == control.object) {
                control.point = point;
                return;
            }
            control.obstacle = front ? "is covered by " + front->Path() : "is hidden";
        }
    }
}

Control Examine(Component& component) {
    Control control{component.Name(), HandlerOf(component), &component.Object(), {}, {}};
    if (!component.Object().IsActiveInScene()) {
        control.obstacle = "is hidden";
    } else if (!component.IsEnabled()) {
        control.obstacle = "is switched off";
    } else if (!InputDispatcher::Current()) {
        control.obstacle = "is out of reach while the input is locked";
    } else {
        Reach(control);
    }
    return control;
}

std::vector<Control> AllControls() {
    std::vector<Control> controls;
    std::map<std::string, int> reachableWithHandler;
    for (Component* component : World::Get().FindComponents<Component>(true)) {
        if (!dynamic_cast<ClickHandler*>(component)) continue;
        controls.push_back(Examine(*component));
        if (controls.back().point) ++reachableWithHandler[controls.back().handler];
    }
    for (Control& control : controls) {
        // Needs the finished counts, hence a second pass. Two reachable buttons that share a
        // handler keep their object names; if one of them is hidden, the count is 1 and the
        // handler's name serves.
        if (!control.handler.empty() && reachableWithHandler[control.handler] <= 1)
            control.name = control.handler;
    }
    return controls;
}

}  // namespace

std::vector<Control> ReachableControls() {
    std::vector<Control> controls = AllControls();
    std::erase_if(controls, [](const Control& control) { return !control.point; });
    return controls;
}

Control FindControl(std::string_view name) {
    std::vector<Control> controls = AllControls();
    std::erase_if(controls, [name](const Control& control) {
        return control.handler != name && control.object->Name() != name;
    });
    if (controls.empty()) throw PlaytestError(fmt::format("there is no control named \"{}\"", name));

    // Tuples compare from left to right: a reachable control wins first, then an active one, whose
    // obstacle says more than "is hidden", then one that goes by this name. Among equals the first
    // in the list wins.
    const Control& best = *std::ranges::max_element(controls, {}, [name](const Control& control) {
        return std::tuple(control.point.has_value(), control.object->IsActiveInScene(), control.name == name);
    });
    if (!best.point) throw PlaytestError(fmt::format("\"{}\" {}", name, best.obstacle));
    return best;
}
