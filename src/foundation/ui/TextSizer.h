#pragma once

#include <limits>
#include <string>

#include "engine/scene/Component.h"

class Label;

/// Fits its object, a box, around a label's text.
class TextSizer : public Component {
public:
    enum class Mode { None, Horizontal, Vertical, Both };

    Ref<Label> Text;
    /// Gives the label's own rectangle the same size.
    bool ResizeTextObject = true;
    Vec2 Padding{0};
    /// Limits on the text, without the padding.
    Vec2 MaxSize{1000, std::numeric_limits<float>::infinity()};
    Vec2 MinSize{0};
    Mode ControlAxes = Mode::Both;

    /// Fits in the next frame even though nothing seems to have changed.
    virtual void Refresh() { _forceRefresh = true; }

    void Describe(Description& d) override;

protected:
    virtual float MinX() const { return Limit(MinSize).x; }
    virtual float MinY() const { return Limit(MinSize).y; }
    virtual float MaxX() const { return Limit(MaxSize).x; }
    virtual float MaxY() const { return Limit(MaxSize).y; }
    void OnStart() override;
    void OnUpdate() override;

private:
    glm::bvec2 ControlledAxes() const;
    /// Along an axis that it does not control, the box itself is the limit.
    Vec2 Limit(Vec2 size) const;

    std::string _lastText;
    Mode _lastControlAxes = Mode::None;
    Vec2 _lastSize{0};
    bool _forceRefresh = false;
};
