/*
 * Keeps the players that are out in the order they were handed out, and cuts the oldest when a new
 * one exceeds the limit.
 */
#include "foundation/sound/SoundPoolSizeCtrl.h"

#include "engine/data/Description.h"
#include "foundation/sound/SoundFx.h"

REGISTER_COMPONENT(SoundPoolSizeCtrl);

void SoundPoolSizeCtrl::Describe(Description& d) {
    ObjectPool::Describe(d);
    d.Field("MaxInstance", MaxInstance);
}

SceneObject* SoundPoolSizeCtrl::GetObject() {
    SceneObject* player = ObjectPool::GetObject();
    if (!player) return nullptr;
    activeObj.emplace_back(player);
    // The new player is already counted: with a limit of 20, the 21st request cuts the first.
    if (std::ssize(activeObj) > MaxInstance) activeObj.front()->GetComponent<SoundFx>()->KillSoundFxManual();
    return player;
}

void SoundPoolSizeCtrl::ReturnObject(SceneObject* object, bool returnParent) {
    // Sounds differ in length, so the one that ends may stand anywhere in the queue.
    std::erase_if(activeObj, [object](const SceneObject* player) { return player == object; });
    ObjectPool::ReturnObject(object, returnParent);
}
