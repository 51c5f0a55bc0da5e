/*
 * Ends an object after a delay, by destroying it or, if it is pooled, by deactivating it. Enabling
 * the component schedules EndWait through DelayedCall, with the component as owner and the object
 * as tag; cancelling finds the call by that same tag. The static helpers look up the component on
 * an object and adjust it.
 */
#include "foundation/timing/DelayDestroy.h"

#include "engine/data/Description.h"
#include "foundation/timing/DelayedCall.h"

REGISTER_COMPONENT(DelayDestroy);

void DelayDestroy::Describe(Description& d) {
    d.Field("delayTime", delayTime);
    d.Field("isPool", isPool);
}

DelayDestroy& DelayDestroy::AddDelayDestroy(SceneObject& object, float fSec) {
    const auto configure = [fSec](DelayDestroy& timer) {
        timer.delayTime = fSec;
        timer.isDontUse = false;
    };
    auto* existing = object.GetComponent<DelayDestroy>();
    if (!existing) return object.AddComponent<DelayDestroy>(configure);
    configure(*existing);
    return *existing;
}

DelayDestroy& DelayDestroy::AddDelayDestroyEffect(SceneObject& object, float fSec, bool checkHave) {
    auto* existing = object.GetComponent<DelayDestroy>();
    // An existing delay of 2 seconds stays 2 even when fSec is 5. Only a missing component, a
    // delay of 0 or less, or checkHave being false leads to the new value.
    if (!checkHave || !existing || existing->delayTime <= 0) return AddDelayDestroy(object, fSec);
    existing->isPool = false;
    return *existing;
}

void DelayDestroy::DisableDelayDestroy(SceneObject& object) {
    if (auto* timer = object.GetComponent<DelayDestroy>()) {
        // Cancelling covers the wait in progress, and the flag makes EndWait ignore one started
        // later. AddDelayDestroy clears the flag again.
        timer->isDontUse = true;
        timer->CancelWait();
    }
}

void DelayDestroy::ResetDelayTime(float value) {
    delayTime = value;
    // The old wait has to go first, or it would still end the object at its earlier time.
    CancelWait();
    StartWait();
}

void DelayDestroy::OnDestroy() {
    if (isPool) Qel::LogWarning("pool object 인데.. destroy 된다..!! " + Name());
    CancelWait();
}

void DelayDestroy::StartWait() {
    DelayedCall::Get()->call(
        this, delayTime, [this] { EndWait(); }, &Object());
}

void DelayDestroy::CancelWait() {
    // The singleton may already be gone when this runs from OnDestroy, so that is checked before
    // Get().
    if (!DelayedCall::isDestroyed()) DelayedCall::Get()->removeDelayCallByTag(&Object());
}

void DelayDestroy::EndWait() {
    if (isDontUse) return;
    if (!isPool) return Object().Destroy();
    // The action is emptied before it runs, so the object's next use from the pool does not repeat
    // it.
    if (onPreDestroy) std::exchange(onPreDestroy, nullptr)();
    Object().SetActive(false);
}
