#include "foundation/screens/BackKeyManager.h"

#include "engine/input/Input.h"
#include "foundation/screens/BaseScreen.h"
#include "foundation/screens/ScreenHooks.h"

void BackKeyManager::OnCreate() {
    MonoSingleton::OnCreate();
    Reset();
}

void BackKeyManager::Subscribe(BackKeyAction action, Callback<> func) {
    const auto manager = Get();
    if (!manager) return;
    auto& handlers = manager->BackKeyActionList[action];
    if (std::ranges::find(handlers, func) != handlers.end()) {
        Qel::Log("[BackKeyManager] 어? 이미 등록되어 있는데 또 등록해??");
        return;
    }
    handlers.push_back(std::move(func));
}

void BackKeyManager::Unsubscribe(BackKeyAction action, const Callback<>& func) {
    if (!isDestroyed()) std::erase(Get()->BackKeyActionList[action], func);
}

void BackKeyManager::Reset() {
    BackKeyManager* manager = Get();
    if (!manager) return;
    manager->BackKeyActionList.clear();
    Subscribe(BackKeyAction::ShowPopup_ExitGame, {manager, &BackKeyManager::ShowExitPopup});
}

void BackKeyManager::Stop() {
    if (const auto manager = Get()) manager->m_isEnable = false;
}

void BackKeyManager::Resume() {
    if (const auto manager = Get()) manager->m_isEnable = true;
}

bool BackKeyManager::isStop() {
    const auto manager = Get();
    return !manager || !manager->m_isEnable;
}

void BackKeyManager::ShowExitPopup() {
    // A popup opens a frame after it is asked for: a second key in that frame would find none to close, and
    // offer the way out again.
    const BaseScreen* screen = BaseScreen::currBaseScreen;
    if (screen && screen->OpeningPopup != 0) return;
    ScreenHooks::Get().offerExit();
}

void BackKeyManager::OnUpdate() {
    if (!m_isEnable || !Input::BackPressed()) return;
    // Until a popup that is on its way is up, the key would go to what lies beneath it: the pause menu
    // would close under the question that it has just asked.
    const BaseScreen* screen = BaseScreen::currBaseScreen;
    if (screen && screen->OpeningPopup != 0) return;
    for (auto& [action, handlers] : BackKeyActionList) {
        std::erase_if(handlers, [](const Callback<>& handler) { return !handler.IsAlive(); });
        if (handlers.empty()) continue;
        const Callback<> newest = handlers.back();
        Qel::Log("Back key : " + TypeName(newest.Type()));
        return newest();
    }
}
