#pragma once

#include <functional>

class Popup;
class SceneObject;

/// What screens and popups need of the layers above them. The application sets these at start-up.
struct ScreenHooks {
    static ScreenHooks& Get();

    std::function<void(bool)> activeBanner = [](bool) {};
    std::function<void(bool)> activeMRec = [](bool) {};
    /// Whether result popups carry a rectangle advert for this player.
    std::function<bool()> usesMRec = [] { return false; };

    /// Puts the ad-removal button, where the scene has one, last under `parent`.
    std::function<void(SceneObject& parent)> moveNoAdButton = [](SceneObject&) {};
    /// Lets that button decide whether it shows over this popup.
    std::function<void(Popup&)> setNoAdButton = [](Popup&) {};

    /// The back key was pressed with nothing left to close.
    std::function<void()> offerExit = [] {};
};
