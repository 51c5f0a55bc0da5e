#pragma once

#include "foundation/screens/BaseScreen.h"

/// Holds one lock on a screen's input. A routine that has one gives it back however it ends.
class ScopedInputLock {
public:
    explicit ScopedInputLock(BaseScreen& screen) : screen_(&screen) { screen.LockInput(); }
    ScopedInputLock(const ScopedInputLock&) = delete;
    ScopedInputLock& operator=(const ScopedInputLock&) = delete;
    ~ScopedInputLock() {
        if (screen_) screen_->UnlockInput();
    }

private:
    Ref<BaseScreen> screen_;
};
