#pragma once

/// Runs the game's frames. There is one at a time; when it ends it destroys every object and resets all
/// process-wide state, so that another can follow. It knows nothing of windows or of the real clock.
class Engine {
public:
    Engine() = default;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Lets `seconds` of real time pass, in as many steps of Clock::kStep as are due. Because the steps never
    /// vary, the game plays out the same at any frame rate. Gives the number of steps taken.
    int Advance(double seconds);
    /// One frame of any length.
    void Step(float seconds);

    /// The game goes to the background, and comes back from it after `secondsAway`.
    void Pause();
    void Resume(double secondsAway);

private:
    void RunFixedSteps();

    double unsteppedTime_ = 0;
    double unsimulatedTime_ = 0;
};
