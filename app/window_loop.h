#pragma once
class GameApp;
// Opens the window and runs the game until it is closed; returns the exit code.
int RunWindow(GameApp& app);
