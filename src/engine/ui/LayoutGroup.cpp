/*
 * Places children in lines, working from the inside out. Arrange has GatherLines split the
 * children into lines, and that first calls MeasureChildren, which arranges nested groups and fits
 * labels so that the sizes are final. Arrange then fits its own size to the content if asked, and
 * places the lines from the top down. The subclasses differ in how many children a line takes, and
 * a row also in how it fits texts.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/data/Description.h"
#include "engine/text/Label.h"

namespace {

void Resize(SceneObject& object, Vec2 size) {
    // Arrange runs in every frame, so a size that has not changed is not written again.
    if (size != object.Size()) object.SetSize(size);
}

/// Moves a child so that the lower left of its rectangle lies at a point of its parent.
void PlaceCorner(SceneObject& child, Vec2 corner) {
    const Placement& placement = child.GetPlacement();
    const Rect parent = child.Parent()->LocalRect();
    const Vec2 anchor =
        parent.Min() + parent.Size() * glm::mix(placement.anchorMin, placement.anchorMax, placement.pivot);
    // A position is the way from the anchor to the pivot. In a parent from -100 to 100, a child 40
    // wide with centred anchor and pivot needs -100 + 20 - 0 = -80 to touch the left edge.
    const Vec2 position = corner + child.Size() * placement.pivot - anchor;
    if (position != placement.position) child.SetLocalPosition(position);
}

}  // namespace

REGISTER_COMPONENT(RowLayout);
REGISTER_COMPONENT(ColumnLayout);
REGISTER_COMPONENT(GridLayout);

void LayoutGroup::Describe(Description& d) {
    d.Field("spacing", spacing);
    d.Field("padding", padding);
    d.Field("align", align);
    d.Field("fitsWidth", fitsWidth);
    d.Field("fitsHeight", fitsHeight);
    d.Field("fitsTexts", fitsTexts);
}

void GridLayout::Describe(Description& d) {
    LayoutGroup::Describe(d);
    d.Field("columns", columns);
}

void LayoutGroup::Arrange() {
    const std::vector<Line> lines = GatherLines();
    // Starts one gap below zero because every line adds a gap: three lines of 20 with a spacing of
    // 5 make 70, not 75.
    Vec2 content{0, lines.empty() ? 0 : -spacing.y};
    for (const Line& line : lines)
        content = {std::max(content.x, line.size.x), content.y + line.size.y + spacing.y};
    // Picks the content's size on the axes that fit and keeps the present size on the others. This
    // must come before the rectangle is read below.
    Resize(Object(), glm::mix(Object().Size(), content + padding * 2.0f, glm::bvec2{fitsWidth, fitsHeight}));

    const Rect whole = Object().LocalRect();
    const Rect room = Rect::FromCorners(whole.Min() + padding, whole.Max() - padding);
    // In a room from 0 to 100, content of 70 at an align of 0.5 starts at 15 + 70 = 85. Content
    // that is too tall sticks out at both ends in the same proportion.
    float top = room.y + (room.height - content.y) * align.y + content.y;
    for (const Line& line : lines) {
        // Each line is aligned by itself, so a grid's shorter last line is centred at 0.5.
        float left = room.x + (room.width - line.size.x) * align.x;
        for (SceneObject* child : line.children) {
            PlaceCorner(*child, {left, top - line.size.y + (line.size.y - child->Size().y) * align.y});
            left += child->Size().x + spacing.x;
        }
        top -= line.size.y + spacing.y;
    }
}

std::vector<SceneObject*> LayoutGroup::MeasureChildren() const {
    std::vector<SceneObject*> children = Object().Children();
    std::erase_if(children, [this](const SceneObject* child) {
        const Label* label = fitsTexts ? child->GetComponent<Label>() : nullptr;
        return !child->IsActive() || (label && label->Text().empty());
    });
    // A nested group may change its own size, which this group is about to measure.
    for (SceneObject* child : children) {
        if (auto* inner = child->GetComponent<LayoutGroup>(); inner && inner->IsEnabled()) inner->Arrange();
    }
    if (fitsTexts) FitTexts(children);
    return children;
}

void LayoutGroup::FitTexts(const std::vector<SceneObject*>& children) const {
    for (SceneObject* child : children) {
        if (const Label* label = child->GetComponent<Label>())
            Resize(*child, {child->Size().x, label->PreferredSize(child->Size().x).y});
    }
}

void RowLayout::FitTexts(const std::vector<SceneObject*>& children) const {
    // The extra spacing makes up for each child taking one gap away, though there is one gap fewer
    // than children.
    float room = Object().Size().x - 2 * padding.x + spacing.x;
    float wanted = 0;
    for (const SceneObject* child : children) {
        const Label* label = child->GetComponent<Label>();
        wanted += label ? label->PreferredSize().x : 0;
        room -= spacing.x + (label ? 0 : child->Size().x);
    }
    // In a row of 200 with padding 10, spacing 5, an icon of 40 and two labels, 135 is left.
    // Labels that want 80 and 100 are squeezed by 0.75 to 60 and 75. A row that fits its width
    // grows instead.
    const float squeeze = fitsWidth || wanted <= room ? 1 : std::max(room, 1.0f) / wanted;
    for (SceneObject* child : children) {
        if (const Label* label = child->GetComponent<Label>())
            Resize(*child, {std::ceil(label->PreferredSize().x * squeeze), child->Size().y});
    }
}

std::vector<LayoutGroup::Line> LayoutGroup::GatherLines() const {
    std::vector<Line> lines;
    for (SceneObject* child : MeasureChildren()) {
        // A line gets its child at once, so its count never equals a ChildrenPerLine of zero, and
        // the line goes on without end.
        if (lines.empty() || lines.back().children.size() == ChildrenPerLine()) lines.emplace_back();
        Line& line = lines.back();
        line.size.x += child->Size().x + (line.children.empty() ? 0 : spacing.x);
        line.size.y = std::max(line.size.y, child->Size().y);
        line.children.push_back(child);
    }
    return lines;
}
