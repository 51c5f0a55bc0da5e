#pragma once

#include <vector>

#include "engine/tween/Path.h"
#include "engine/tween/Tweener.h"

/// A tweener between two values.
template <class T>
class ValueTweener : public Tweener {
public:
    T from;
    T to;

    void Describe(Description& d) override {
        Tweener::Describe(d);
        d.Field("from", from);
        d.Field("to", to);
    }

protected:
    explicit ValueTweener(T initial) : from(initial), to(initial) {}

    T ValueAt(float blend) const { return blend == 1 ? to : Lerp(from, to, blend); }
};

class PositionTweener final : public ValueTweener<Vec2> {
public:
    PositionTweener() : ValueTweener(Vec2{0}) {}

    /// `from` and `to` are points of the world, not of the parent.
    bool inWorld = false;

    void Describe(Description& d) override;

private:
    void Apply(float blend) override;
};

class ScaleTweener final : public ValueTweener<Vec2> {
public:
    ScaleTweener() : ValueTweener(Vec2{1}) {}

private:
    void Apply(float blend) override { Object().SetLocalScale(ValueAt(blend)); }
};

/// In degrees, without wrapping.
class RotationTweener final : public ValueTweener<float> {
public:
    RotationTweener() : ValueTweener(0) {}

    /// The angle that it has reached.
    float Angle() const { return ValueAt(easing.Evaluate(Factor())); }

private:
    void Apply(float blend) override { Object().SetLocalRotation(ValueAt(blend)); }
};

/// Fades the object's OpacityGroup, or else its Graphic. An object with neither is given a group.
class AlphaTweener final : public ValueTweener<float> {
public:
    AlphaTweener() : ValueTweener(1) {}

private:
    void Apply(float blend) override;
};

/// Tints the object's Graphic.
class ColorTweener final : public ValueTweener<Color> {
public:
    ColorTweener() : ValueTweener(kWhite) {}

private:
    void Apply(float blend) override;
};

/// Moves along a smooth line through points of the world, which code gives it.
class PathTweener final : public Tweener {
public:
    void SetPoints(const std::vector<Vec2>& points) { path_ = Path(points); }

private:
    void Apply(float blend) override;

    Path path_;
};
