/*
 * Keeps the enabled dots by instance id and has them tested, all together or below one object.
 */
#include "frontend/widgets/RedDotMgr.h"

#include "frontend/widgets/RedDot.h"

void RedDotMgr::Add(RedDot& dot) {
    // An id that is already listed keeps its first entry; the second Add is only logged.
    if (!m_RedDotList.emplace(dot.InstanceId(), &dot).second) Qel::LogError("Already added!!");
}

void RedDotMgr::Remove(const RedDot& dot) {
    if (m_RedDotList.erase(dot.InstanceId()) == 0) Qel::LogError("Is not registered!");
}

void RedDotMgr::UpdateAllActive() {
    int count = 0;
    for (const auto& [id, dot] : m_RedDotList) {
        if (!dot || !dot->Object().IsActiveInScene()) continue;
        dot->UpdateData();
        ++count;
    }
    Qel::LogFormat("Update RedDot Count : {}", count);
}

void RedDotMgr::UpdateRedDot(SceneObject* root) {
    if (!root) return;
    // Walks the scene tree and not the list, so these dots need not be registered.
    for (RedDot* dot : root->GetComponentsInChildren<RedDot>(true)) dot->UpdateData();
}

void RedDotMgr::UpdateRedDot(const Component* root) {
    if (root) UpdateRedDot(&root->Object());
}
