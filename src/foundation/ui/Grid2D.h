#pragma once

#include <functional>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

/// Lays its object's children out on fixed cells, row by row: when it starts, and whenever it is asked to.
class Grid2D : public Component {
public:
    enum class Sorting { None, Alphabetic, Horizontal, Vertical, Custom };
    using ChildList = std::vector<SceneObject*>;

    Sorting sorting = Sorting::None;
    /// Reverses the sort order.
    bool Decendant = false;
    /// Zero or less gives one endless row.
    int maxPerLine = 5;
    float cellX = 20;
    float cellZ = 20;
    /// Shifts odd rows right by half a cell.
    bool Zigzag = false;
    bool hideInactive = false;
    Action onReposition;
    /// Whether the first child comes before the second, under Custom sorting.
    std::function<bool(const SceneObject&, const SceneObject&)> onCustomSort;
    /// An older way to ask for Alphabetic sorting.
    bool sorted = false;

    /// True asks for a layout in the next frame.
    void repositionNow(bool reposition);
    /// The children in layout order.
    ChildList GetChildList();
    SceneObject* GetChild(int index);
    /// -1 for an object that is not laid out.
    int GetIndex(const SceneObject* child);
    void AddChild(SceneObject* child);
    /// The order is always that of `sorting`.
    void AddChild(SceneObject* child, bool /*sort*/) { AddChild(child); }
    /// Lays out the others as if this child were gone; it stays a child, where it is.
    bool RemoveChild(const SceneObject* child);

    virtual void ClearGrid() {}
    virtual void Init() { mInitDone = true; }
    virtual void Reposition();

    void Describe(Description& d) override;

protected:
    void OnStart() override;
    void OnUpdate() override;
    /// Custom sorting without a comparison.
    virtual void Sort(ChildList&) {}
    virtual void ResetPosition(const ChildList& children);

    bool mInitDone = false;
};
