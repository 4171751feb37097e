#pragma once
class GameApp;
namespace plat {
class Window;
}
// Opens the window and runs the game until it is closed; returns the exit code.
int RunWindow(GameApp& app);
// One pass of that loop over dt seconds: the window's events and notices, a
// frame and its picture (none while the app is in the background). False
// once the game has ended; it has then saved.
bool WindowStep(GameApp& app, plat::Window& window, float dt);
