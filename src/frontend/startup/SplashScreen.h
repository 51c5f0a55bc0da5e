#pragma once

#include "foundation/screens/BaseScreen.h"

class Tweener;

/// The first screen. It starts the platform's services and the login, and fades to the title without waiting
/// for the login's answer.
class SplashScreen final : public BaseScreen {
public:
    /// Plays the picture's animation forward and back in turn.
    void OnClickBtn();

    void Describe(Description& d) override;

private:
    void OnStart() override;
    Routine coInit();
    Routine FadeToTitle();

    Ref<Tweener> tween1;
    Ref<Tweener> tween2;
    bool isReverse = true;
    bool areDependenciesChecked_ = false;
};
