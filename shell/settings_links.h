#pragma once
// Outside links of the settings and the exit popup. The addresses are
// configuration (assets/settings.json); only plain http and https addresses
// are handed to the browser, so a setting can never open a file, a program
// or another scheme.
#include <optional>
#include <string>

#include "core/settings.h"

// True for "http://" or "https://" followed by a host, with no spaces or
// control characters anywhere.
bool IsOpenableLink(const std::string& url);

// Opens the link when it is openable; false (and nothing opened) otherwise.
bool OpenWebLink(const std::string& url);

// The game's settings as they are now, or none when the file cannot be read.
std::optional<Settings> LinkSettingsNow();
