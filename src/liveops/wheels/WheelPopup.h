#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/data/Template.h"
#include "engine/tween/Curve.h"
#include "foundation/screens/Popup.h"

class RotationTweener;

/// What sets one wheel's spin apart from another's.
struct SpinStyle {
    float seconds;
    /// The degrees that the pointer keeps from either edge of the wedge that was won.
    int margin;
    std::string_view tickSound;
};

/// A popup with a wheel of fortune. The prize is drawn first; the wheel is then turned so that it stops with
/// that wedge under the pointer at its top.
class WheelPopup : public Popup {
public:
    bool isSpining = false;

    /// The close button and the back key.
    virtual void OnQuitButtonPressed();

    void Describe(Description& d) override;

protected:
    void OnCreate() override;

    template <class Pie, class Piece>
    std::vector<Ref<Pie>> LayOut(std::span<const Piece> pieces) {
        std::vector<Ref<Pie>> pies;
        wedgeAngle_ = 360.0f / static_cast<float>(std::max<size_t>(pieces.size(), 1));
        for (int index = 0; const Piece& piece : pieces) {
            Pie& pie = PieTemplate.Instantiate<Pie>(CenterObj);
            pie.SetData(piece, index, wedgeAngle_ * index, wedgeAngle_ * (index + 1));
            pies.emplace_back(&pie);
            ++index;
        }
        return pies;
    }

    /// The screen's input is locked until the wheel stops.
    void SpinTo(int index, const SpinStyle& style, Action onStop);
    /// Turns slowly, without end.
    void SpinReset();

private:
    float StopAngle(int index, int margin) const;
    void TickAtSpokes(std::string_view sound);

    Ref<SceneObject> CenterObj;
    Template PieTemplate;
    Ref<RotationTweener> tweenRot;
    Ref<SceneObject> pointer_;
    /// The tweener's own curve, which the idle turn replaces.
    Curve spinCurve_;
    float wedgeAngle_ = 360;
    int spokesPassed_ = 0;
};
