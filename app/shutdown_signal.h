#pragma once
// SIGTERM, SIGINT and SIGHUP end the game as closing its window does: the
// handler only notes the signal (and ends standard input, so a console
// waiting for its next command wakes up); the main loop then saves and leaves.

// A second signal of the same kind ends the process at once.
void InstallShutdownSignals();
// The signal that asked the game to end, 0 while none has.
int ShutdownSignal();
