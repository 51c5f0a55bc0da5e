#pragma once

#include "foundation/singletons/MonoSingle.h"

/// Sits beside the audio source of a scene's music, and mutes it while music is switched off.
class BackgroundMusic final : public MonoSingle<BackgroundMusic> {
public:
    void SetMuted(bool isMuted);

private:
    void OnCreate() override;
};
