#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// Keeps the active children of its object in lines, from the top left. Each takes the room of its rectangle,
/// whatever its scale, so one that pops in or pulses does not push the others about.
class LayoutGroup : public Component {
public:
    /// Between neighbours, and between lines.
    Vec2 spacing{0};
    /// Kept free inside the left and right edges, and inside the top and bottom ones.
    Vec2 padding{0};
    /// Where the children gather when there is room to spare, from the lower left (0) to the upper right (1).
    Vec2 align{0.5f};
    /// The object takes the width, or the height, of its content.
    bool fitsWidth = false;
    bool fitsHeight = false;
    /// A child that is a label takes the height of its text; in a row the width, as far as there is room. An
    /// empty one takes no place.
    bool fitsTexts = false;

    /// Happens by itself in every frame; call it to read the new places at once.
    void Arrange();

    void Describe(Description& d) override;

protected:
    /// Zero for one endless line.
    virtual size_t ChildrenPerLine() const = 0;
    virtual void FitTexts(const std::vector<SceneObject*>& children) const;

private:
    struct Line {
        std::vector<SceneObject*> children;
        Vec2 size{0};
    };

    void OnStart() override { Arrange(); }
    void OnLateUpdate() override { Arrange(); }

    /// Gives the children that take part, at their final sizes.
    std::vector<SceneObject*> MeasureChildren() const;
    std::vector<Line> GatherLines() const;
};

class RowLayout final : public LayoutGroup {
    size_t ChildrenPerLine() const override { return 0; }
    void FitTexts(const std::vector<SceneObject*>& children) const override;
};

class ColumnLayout final : public LayoutGroup {
    size_t ChildrenPerLine() const override { return 1; }
};

class GridLayout final : public LayoutGroup {
public:
    int columns = 3;

    void Describe(Description& d) override;

private:
    size_t ChildrenPerLine() const override { return static_cast<size_t>(std::max(columns, 1)); }
};
