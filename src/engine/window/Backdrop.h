#pragma once

class DrawList;

/// Fills the list, in pixels of the window, with the decoration of the bars around the game's view.
void DrawBackdrop(DrawList& list);
