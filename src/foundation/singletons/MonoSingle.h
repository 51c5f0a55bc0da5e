#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

/// The base of components that a scene has one of. `Inst` is empty in a scene without one.
template <class T>
class MonoSingle : public Component {
public:
    static inline Ref<T> Inst;

    /// Destroys the component, not its object.
    static void DestroyImmediate() {
        if (Inst) Inst->DestroyComponent();
    }

protected:
    /// An override of either hook calls the base first.
    void OnCreate() override {
        if (Inst) {
            Log::Error("Inst != null " + Name());
            return;
        }
        Inst = static_cast<T*>(this);
    }

    void OnDestroy() override {
        if (Inst == this) Inst = nullptr;
    }
};
