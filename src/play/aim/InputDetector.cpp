/*
 * Splits new presses between the launcher and the aim. A press on the swap icon or on a launcher
 * bubble switches the Shooter off and goes to PlayerBubbles; any other press switches it on.
 */
#include "play/aim/InputDetector.h"

#include "engine/data/Description.h"
#include "engine/graphics/Camera.h"
#include "engine/input/HitTest.h"
#include "engine/input/Input.h"
#include "play/PlayScreen.h"
#include "play/aim/Shooter.h"
#include "play/launcher/PlayerBubbles.h"
#include "play/rules/GameLogic.h"

namespace Corvalis {

REGISTER_COMPONENT(InputDetector);

void InputDetector::Describe(Description& d) {
    d.Field("gameLogic", gameLogic);
    d.Field("playerBubbles", playerBubbles);
    d.Field("shooter", shooter);
}

void InputDetector::OnUpdate() {
    if (!Input::PointerWentDown() || !gameLogic->level || gameLogic->Screen().HasOpenPopup()) return;
    const bool isOnLauncher = IsOnLauncher(Input::PointerPosition());
    // The Shooter acts in its late update, so the switch set here already holds for this same
    // press.
    shooter->SetInputEnabled(!isOnLauncher);
    if (isOnLauncher) playerBubbles->ProcessInput(Camera::MainView().ScreenToWorld(Input::PointerPosition()));
}

bool InputDetector::IsOnLauncher(Vec2 screenPoint) const {
    return ElementAt(screenPoint) == playerBubbles->SwapBubblesIcon ||
           playerBubbles->HasBubbleAt(Camera::MainView().ScreenToWorld(screenPoint));
}

}  // namespace Corvalis
