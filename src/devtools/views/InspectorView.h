#pragma once

#include "devtools/views/Deferred.h"

class SceneObject;

/// An object's placement, and what each of its components describes. Plain fields can be edited, and handlers
/// without a parameter called. The object may be null.
void DrawInspector(SceneObject* object, Deferred& later);
