#pragma once
// The settings the running game was started with (assets/settings.json).
#include "core/settings.h"

// Loads the default settings file on first use when none was installed.
const Settings& GameSettings();
void InstallGameSettings(Settings s);
