#pragma once

// What must hold of a running level. Each throws a PlaytestError that names the first thing that does not.

/// Whenever a turn is over.
void CheckBetweenTurns();
/// When the last pop, fall and flight have ended too.
void CheckAtRest();
