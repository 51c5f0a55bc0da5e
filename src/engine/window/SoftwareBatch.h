#pragma once

#include "engine/graphics/DrawList.h"

/// The batch in a form that SDL's software renderer can draw; that one is used where there is no OpenGL.
DrawList::Batch ForSoftwareRenderer(const DrawList::Batch& batch);
