#pragma once

/// What the advert network has ready, and what is on the screen.
void DrawAdvertState();
