#pragma once

// What must hold of a running level. Each throws a PlaytestError that names the first thing that does not.

/// Whenever a turn is over.
void CheckBetweenTurns();
/// Whenever a turn is over: the grid and its bubbles agree. A bubble that knows a cell hangs in it, every
/// cell's bubble knows that cell, and no bubble stays on the board in none.
void CheckCells();
/// When the last pop, fall and flight have ended too.
void CheckAtRest();
