#pragma once

class DebugConsole;

/// Adds the game's own commands; docs/developer.md lists them.
void AddDeveloperCommands(DebugConsole& console);
