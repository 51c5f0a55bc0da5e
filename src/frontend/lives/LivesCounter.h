#pragma once

#include <chrono>

#include "engine/scene/Component.h"

class CheckForFreeLives;
class Label;

/// Shows the player's lives and the time until the next one. A tap opens the lives shop.
class LivesCounter final : public Component {
public:
    void OnLivesPressed();

    void Describe(Description& d) override;

private:
    void OnStart() override;

    void ShowCountdown(std::chrono::seconds timeLeft, int lives);
    void ShowFull(int lives);

    Ref<CheckForFreeLives> lives_;
    Ref<Label> livesText_;
    Ref<Label> timeText_;
};
