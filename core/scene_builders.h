#pragma once
// The game's two scenes, built from the layout files in assets/scene/.
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// $TOSEONG_ASSETS when set, else the build's asset folder.
std::filesystem::path AssetDir();

// Registers "Logo" and "GameScene" with the engine's scene registry.
void RegisterGameScenes();

// A phone's app package cannot list a folder, so the fragments of a scene
// are named in this file beside them, one file name a line (the build
// writes it for assets/scene/game/).
inline constexpr const char* kFragmentIndex = "index.txt";
// The fragment names in a folder's index, in its order; throws
// eng::LayoutError when it is missing or names anything but a .json file
// beside it.
std::vector<std::string> ReadFragmentIndex(const std::filesystem::path& folder);

// The game scene's fragments (named by assets/scene/game/index.txt, read
// through eng::files) as one layout: nodes in index order, templates merged,
// the first camera found. Throws eng::LayoutError naming the file on a clash
// or a broken file.
nlohmann::json MergeLayoutFragments(const std::filesystem::path& folder);
