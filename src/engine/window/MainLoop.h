#pragma once

class Engine;
class Window;

/// Plays in real time until the game or the player asks to quit. It sleeps between frames, and a minimised
/// window is the application's pause.
void RunMainLoop(Engine& engine, Window& window);
