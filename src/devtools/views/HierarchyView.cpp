/*
 * Draws the scene as a tree, each root followed recursively by its children while its node is
 * open, and keeps the clicked object in `selection`.
 */
#include "devtools/views/HierarchyView.h"

#include <imgui.h>

#include "engine/scene/World.h"

void HierarchyView::Draw() {
    for (const auto& root : World::Get().Roots()) DrawNode(*root);
}

void HierarchyView::DrawNode(SceneObject& object) {
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_OpenOnDoubleClick |
                               ImGuiTreeNodeFlags_SpanAvailWidth;
    if (object.ChildCount() == 0) flags |= ImGuiTreeNodeFlags_Leaf;
    if (selection == &object) flags |= ImGuiTreeNodeFlags_Selected;

    // All nodes share the label "node", so the instance id is what tells them apart, and a renamed
    // object stays open.
    ImGui::PushID(object.InstanceId());
    ImGui::PushStyleColor(
        ImGuiCol_Text, ImGui::GetColorU32(object.IsActiveInScene() ? ImGuiCol_Text : ImGuiCol_TextDisabled));
    const bool isOpen = ImGui::TreeNodeEx("node", flags, "%s", object.Name().c_str());
    ImGui::PopStyleColor();
    // This asks about the last item drawn, so it must come before the children.
    if (ImGui::IsItemClicked()) selection = &object;
    if (isOpen) {
        for (SceneObject* child : object.Children()) DrawNode(*child);
        ImGui::TreePop();
    }
    ImGui::PopID();
}
