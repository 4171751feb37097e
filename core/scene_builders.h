#pragma once
// The game's two scenes, built from the layout files in assets/scene/.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

// $TOSEONG_ASSETS when set, else the build's asset folder.
std::filesystem::path AssetDir();

// Registers "Logo" and "GameScene" with the engine's scene registry.
void RegisterGameScenes();

// The game scene's fragments (assets/scene/game/*.json, by file name) as one
// layout: nodes in file order, templates merged, the first camera found.
// Throws eng::LayoutError naming the file on a clash or a broken file.
nlohmann::json MergeLayoutFragments(const std::filesystem::path& folder);
