/*
 * Hands the frame rate set in the template to the application at start.
 */
#include "foundation/screens/SetFps.h"

#include "engine/Application.h"
#include "engine/data/Description.h"

REGISTER_COMPONENT(SetFps);

void SetFps::Describe(Description& d) {
    d.Field("Fps", Fps);
}

void SetFps::OnStart() {
    Application::SetTargetFrameRate(Fps);
}
