#pragma once

class FrameClock;
class Scene;
class Window;

/// Runs and shows the scene's frames until the player or the game asks to quit, and then through the quit.
/// `clock` is the scene's.
void RunMainLoop(Scene& scene, Window& window, FrameClock& clock);
