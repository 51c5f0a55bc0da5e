#pragma once

#include <deque>

#include "foundation/pools/ObjectPool.h"

/// The pool of sound players. When too many are out, it cuts the oldest sound.
class SoundPoolSizeCtrl final : public ObjectPool {
public:
    int MaxInstance = 20;

    SceneObject* GetObject() override;
    void ReturnObject(SceneObject* object, bool returnParent) override;

    void Describe(Description& d) override;

private:
    std::deque<Ref<SceneObject>> activeObj;
};
