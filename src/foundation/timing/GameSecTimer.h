#pragma once

#include "foundation/singletons/MonoSingleton.h"

/// The source of the one-second ticks of every countdown, and of the pause and resume events. Time spent in
/// the background arrives as one long tick.
class GameSecTimer final : public MonoSingleton<GameSecTimer> {
public:
    /// Starts the ticks; later calls do nothing.
    void startSecTimer();

private:
    void OnApplicationPause(bool paused) override;
    static Routine Tick();

    bool isstartSecTimer = false;
    std::optional<double> _sleepTime;
};
