#pragma once

#include <chrono>

#include "backend/economy/CallbackList.h"
#include "engine/scene/Component.h"

/// In every scene that shows or takes lives. It gives one back every `TimeToNextLife` seconds, and catches up
/// on the time that passed without it.
class CheckForFreeLives final : public Component {
public:
    /// The time until the next life, and the lives.
    using UpdateListener = Callback<std::chrono::seconds, int>;
    using FinishListener = Callback<int>;
    using BuyListener = Callback<>;

    /// The listeners hear the present state at once. Any of them may be empty.
    void Subscribe(UpdateListener onUpdate, FinishListener onFinish, BuyListener onBuy = {});
    void Unsubscribe(const UpdateListener& onUpdate, const FinishListener& onFinish,
                     const BuyListener& onBuy = {});

    void AddLife();
    /// Only a special stage costs a life.
    void RemoveLife();
    /// Fills the lives, for coins.
    void RefillLives();

    void CheckLives();
    void StartCountdown(int secondsLeft);
    void StopCountdown();
    void SetTimeToNextLife(int secondsLeft);

    bool IsRunningCountdown() const { return isRunningCountdown; }
    std::chrono::seconds TimeLeft() const { return timeSpan; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;

    void KeepCountdownGoing();

    CallbackList<std::chrono::seconds, int> onCountdownUpdated;
    CallbackList<int> onCountdownFinished;
    CallbackList<> onBuyLife;
    bool isRunningCountdown = false;
    float accTime = 0;
    std::chrono::seconds timeSpan{0};
};
