#pragma once

#include <map>
#include <vector>

#include "foundation/events/Callback.h"
#include "foundation/singletons/MonoSingleton.h"

/// Each press of the back key runs one handler: the newest of the most urgent class that has any.
class BackKeyManager final : public MonoSingleton<BackKeyManager> {
public:
    enum class BackKeyAction { ClosePopup, BackToLobby, ShowPopup_ExitGame };

    /// `Subscribe(BackKeyAction::ClosePopup, {this, &GameScreen::OnPauseButtonPressed})`
    static void Subscribe(BackKeyAction action, Callback<> func);
    static void Unsubscribe(BackKeyAction action, const Callback<>& func);
    /// Leaves only the exit handler. Every screen starts with this.
    static void Reset();

    /// These three allow for a quit, when the manager may be gone: with none, the key is stopped.
    static void Stop();
    static void Resume();
    static bool isStop();

    /// The handler of last resort: offers to quit.
    void ShowExitPopup();

private:
    void OnCreate() override;
    void OnUpdate() override;

    bool m_isEnable = true;
    std::map<BackKeyAction, std::vector<Callback<>>> BackKeyActionList;
};

using BackKeyAction = BackKeyManager::BackKeyAction;
