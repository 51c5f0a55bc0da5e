/*
 * Orders an object's children and places them on a grid. Reposition is the full pass: it
 * initialises once, builds the sorted list and gives it to ResetPosition. The enabled state acts
 * as the request for a layout, since OnUpdate does one pass and then disables the component.
 * AddChild and RemoveChild place the children at once, without onReposition. The lookups rebuild
 * the list on each call, so an index holds only until the children or their order change.
 */
#include "foundation/ui/Grid2D.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/data/Description.h"

namespace {

using Sorting = Grid2D::Sorting;

// Horizontal runs left to right and Vertical from the highest y down. Both read the current
// positions, so moving a child changes its place in the next layout. Names are compared without
// case; the letters pass as unsigned char because std::tolower is undefined for negative values
// other than EOF.
bool ComesBefore(Sorting sorting, const SceneObject& a, const SceneObject& b) {
    if (sorting == Sorting::Horizontal) return a.LocalPosition().x < b.LocalPosition().x;
    if (sorting == Sorting::Vertical) return a.LocalPosition().y > b.LocalPosition().y;
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::lexicographical_compare(a.Name(), b.Name(), {}, lower, lower);
}

}  // namespace

REGISTER_COMPONENT(Grid2D);

void Grid2D::Describe(Description& d) {
    d.Field("sorting", sorting);
    d.Field("Decendant", Decendant);
    d.Field("maxPerLine", maxPerLine);
    d.Field("cellX", cellX);
    d.Field("cellZ", cellZ);
    d.Field("Zigzag", Zigzag);
    d.Field("hideInactive", hideInactive);
    d.Field("sorted", sorted);
}

void Grid2D::repositionNow(bool reposition) {
    if (reposition) SetEnabled(true);
}

Grid2D::ChildList Grid2D::GetChildList() {
    ChildList children = Object().Children();
    // Inactive children take no cell and keep their old position. Only this local list is filtered
    // and sorted, not the object's own.
    if (hideInactive) std::erase_if(children, [](const SceneObject* child) { return !child->IsActive(); });

    if (sorting == Sorting::Alphabetic || sorting == Sorting::Horizontal || sorting == Sorting::Vertical) {
        std::ranges::stable_sort(children, [this](const SceneObject* a, const SceneObject* b) {
            // Swapping the arguments keeps the comparison strict, as the sort requires; negating
            // it would make equal children come before each other. Ties keep their child order in
            // both directions.
            return Decendant ? ComesBefore(sorting, *b, *a) : ComesBefore(sorting, *a, *b);
        });
    } else if (sorting != Sorting::None && onCustomSort) {
        // A supplied comparison takes precedence over the Sort hook. It must be a strict weak
        // ordering, so it has to return false for equal children.
        std::ranges::stable_sort(children, [this](auto* a, auto* b) { return onCustomSort(*a, *b); });
    } else if (sorting != Sorting::None) {
        Sort(children);
    }
    return children;
}

SceneObject* Grid2D::GetChild(int index) {
    const ChildList children = GetChildList();
    return index >= 0 && index < std::ssize(children) ? children[static_cast<size_t>(index)] : nullptr;
}

int Grid2D::GetIndex(const SceneObject* child) {
    const ChildList children = GetChildList();
    const auto found = std::ranges::find(children, child);
    return found == children.end() ? -1 : static_cast<int>(found - children.begin());
}

void Grid2D::AddChild(SceneObject* child) {
    if (!child) return;
    child->SetParent(&Object());
    ResetPosition(GetChildList());
}

bool Grid2D::RemoveChild(const SceneObject* child) {
    ChildList children = GetChildList();
    if (std::erase(children, child) == 0) return false;
    // The child is missing only from this list, so a later layout gives it a cell again if it is
    // still a child.
    ResetPosition(children);
    return true;
}

void Grid2D::Reposition() {
    if (!mInitDone) Init();
    // The flag is used up by the first layout, which turns None into Alphabetic for good; another
    // sorting is left as it is.
    if (std::exchange(sorted, false) && sorting == Sorting::None) sorting = Sorting::Alphabetic;
    ResetPosition(GetChildList());
    if (onReposition) onReposition();
}

void Grid2D::OnStart() {
    OnUpdate();
}

void Grid2D::OnUpdate() {
    Reposition();
    SetEnabled(false);
}

void Grid2D::ResetPosition(const ChildList& children) {
    int column = 0;
    int row = 0;
    for (SceneObject* child : children) {
        const float shift = Zigzag && row % 2 == 1 ? 0.5f : 0;
        // Rows grow downwards, hence the negative cellZ. With cells of 20 by 20, five per line and
        // Zigzag on, the seventh child has column 1, row 1 and shift 0.5, which puts it at (30,
        // -20).
        child->SetLocalPosition(Vec2{cellX, -cellZ} * (Vec2{column, row} + Vec2{shift, 0}));
        // The column is at least 1 after the increment, so a maxPerLine of zero or less never
        // matches and the row never ends.
        if (++column == maxPerLine) {
            column = 0;
            ++row;
        }
    }
}
