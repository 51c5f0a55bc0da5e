#pragma once

#include "engine/core/Math.h"

class SceneObject;

/// A bubble whose flight is a path, not a fall, strikes no collider; where its path bounces, the nearest
/// collision sound player hears it as it would hear a contact, by the same rule.
void KnockNearestSoundPlayer(const SceneObject& knocker, Vec2 velocity);
