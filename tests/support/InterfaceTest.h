#pragma once

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/input/Input.h"
#include "engine/input/InputDispatcher.h"
#include "support/EngineTest.h"

/// A canvas with an input dispatcher, and a finger. Points are in canvas units from the middle of the view.
class InterfaceTest : public EngineTest {
protected:
    /// An object with an image, which takes touches.
    SceneObject& MakeBox(const std::string& name, Vec2 size, SceneObject* parent = nullptr,
                         Vec2 position = Vec2{0}) {
        SceneObject& box = SceneObject::Create(name, parent ? parent : &canvas);
        box.SetSize(size);
        box.SetLocalPosition(position);
        box.AddComponent<Image>();
        return box;
    }

    void Press(Vec2 point) { Report(Input::ReportPress, point); }
    void Move(Vec2 point) { Report(Input::ReportMove, point); }
    void Release(Vec2 point) { Report(Input::ReportRelease, point); }
    void Tap(Vec2 point) {
        Press(point);
        Release(point);
    }
    /// Moves a held finger evenly, a step a frame.
    void Slide(Vec2 from, Vec2 to, int frames) {
        for (int i = 1; i <= frames; ++i)
            Move(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    }

    SceneObject& canvas = Make<Canvas>("Canvas").Object();
    InputDispatcher& dispatcher = Make<InputDispatcher>("Input");

private:
    void Report(void (*report)(Vec2), Vec2 point) {
        report(LocalToView(canvas, point));
        while (Input::HasWaitingReports()) StepFrames();
    }
};
