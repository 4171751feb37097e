#pragma once
// Where the save lives: SDL's preference folder for this app, on every
// platform (the app's own storage on a phone). Saves made before under
// $XDG_DATA_HOME/toseong/ are carried over.
#include <filesystem>

namespace plat {

// The save file in SDL's preference folder, created if needed. An older save
// at the earlier default place is moved there first when nothing is there
// yet; when it cannot be moved it is used where it is. Falls back to the
// earlier place when SDL has no preference folder. Resolved once per run.
std::filesystem::path SavePath();

// The choice itself, for a preference folder and the earlier save's path.
std::filesystem::path ResolveSavePath(const std::filesystem::path& pref_dir, const std::filesystem::path& legacy);

}  // namespace plat
