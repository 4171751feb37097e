/*
 * Holds one process-wide Settings value, replaced by each install and loaded from the default file
 * only when read while empty.
 */
#include "core/game_settings.h"

#include <optional>

namespace {
std::optional<Settings>& Slot() {
    static std::optional<Settings> s;
    return s;
}
}  // namespace

const Settings& GameSettings() {
    if (!Slot()) Slot() = LoadSettings(DefaultSettingsPath());
    return *Slot();
}

void InstallGameSettings(Settings s) { Slot() = std::move(s); }
