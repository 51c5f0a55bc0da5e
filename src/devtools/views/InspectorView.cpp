/*
 * Draws an object's path, switch and placement, then a section for each component with its
 * described fields and handlers. Placement and fields change at once, the fields through pointers
 * that the Description gives. Switches and handler buttons run game code, so they are put into
 * `later` instead.
 */
#include "devtools/views/InspectorView.h"

#include <fmt/format.h>
#include <imgui.h>
#include <imgui_stdlib.h>

#include "engine/data/Description.h"

namespace {

// The change per pixel dragged: 20 pixels move a value by 1.
constexpr float kDragSpeed = 0.05f;
constexpr const char* kNumberFormat = "%.4g";

/// The switch is thrown later, because that runs the hooks of whatever it switches.
template <class Owner>
void DrawSwitch(const char* label, bool isOn, Owner& owner, void (Owner::*set)(bool), Deferred& later) {
    if (!ImGui::Checkbox(label, &isOn)) return;
    // Checkbox has flipped the local copy, so isOn is the wanted state. The owner is held by Ref
    // and tested when the entry runs, since an earlier entry may have destroyed it.
    later.push_back([owner = Ref(&owner), set, isOn] {
        if (owner) (owner.Get()->*set)(isOn);
    });
}

void DrawPlacement(SceneObject& object) {
    // The edits go to a copy, which is set as a whole and only after a change, not in every frame.
    Placement placement = object.GetPlacement();
    bool isChanged = ImGui::DragFloat2("position", &placement.position.x, kDragSpeed, 0, 0, kNumberFormat);
    // With || in place of |=, a change in one row would keep the rows after it from being drawn in
    // that frame.
    isChanged |= ImGui::DragFloat2("size", &placement.size.x, 1, 0, 0, kNumberFormat);
    isChanged |= ImGui::DragFloat2("scale", &placement.scale.x, kDragSpeed, 0, 0, kNumberFormat);
    isChanged |= ImGui::DragFloat("rotation", &placement.rotation, 1, 0, 0, kNumberFormat);
    if (isChanged) object.SetPlacement(placement);
}

// As gives null for a type that does not match, so the first match picks the editor. Other types
// are shown as text and cannot be edited.
void DrawField(const Description::FieldEntry& field) {
    const std::string name(field.name);
    if (bool* flag = field.As<bool>()) {
        ImGui::Checkbox(name.c_str(), flag);
    } else if (int* integer = field.As<int>()) {
        ImGui::DragInt(name.c_str(), integer, kDragSpeed);
    } else if (float* number = field.As<float>()) {
        ImGui::DragFloat(name.c_str(), number, kDragSpeed, 0, 0, kNumberFormat);
    } else if (Vec2* vector = field.As<Vec2>()) {
        ImGui::DragFloat2(name.c_str(), &vector->x, kDragSpeed, 0, 0, kNumberFormat);
    } else if (Color* color = field.As<Color>()) {
        // ImGui works on four floats from r onwards, so the channels must lie next to each other;
        // the Vec2 rows need the same of x and y.
        ImGui::ColorEdit4(name.c_str(), &color->r);
    } else if (std::string* text = field.As<std::string>()) {
        ImGui::InputText(name.c_str(), text);
    } else {
        ImGui::LabelText(name.c_str(), "%s", field.Show().c_str());
    }
}

void DrawComponent(Component& component, Deferred& later) {
    if (!ImGui::CollapsingHeader(TypeName(typeid(component)).c_str(), ImGuiTreeNodeFlags_DefaultOpen)) return;
    DrawSwitch("enabled", component.IsEnabled(), component, &Component::SetEnabled, later);

    const Description description = Description::Of(component);
    for (const auto& field : description.Fields()) DrawField(field);
    for (const auto& handler : description.Handlers()) {
        if (!std::holds_alternative<std::monostate>(handler.parameter)) continue;
        if (ImGui::Button(fmt::format("{}()", handler.name).c_str()))
            later.push_back(Bind(&component, [call = handler.call] { call({}); }));
    }
}

}  // namespace

void DrawInspector(SceneObject* object, Deferred& later) {
    if (!object) return ImGui::TextDisabled("Select an object in the hierarchy.");
    ImGui::TextWrapped("%s", object->Path().c_str());
    DrawSwitch("active", object->IsActive(), *object, &SceneObject::SetActive, later);
    DrawPlacement(*object);
    for (const auto& component : object->Components()) {
        // Two components can have fields with the same label, and the id keeps their widgets
        // apart.
        ImGui::PushID(component->InstanceId());
        DrawComponent(*component, later);
        ImGui::PopID();
    }
}
