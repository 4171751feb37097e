/*
 * Builds the game's scenes from JSON layouts under the asset folder. RegisterGameScenes only
 * installs builders; the files are read when a builder runs. The logo comes from one file and the
 * game scene from a folder of fragments merged into one document, and both then go through
 * Layout::FromJson into the scene. Read and parse failures surface as LayoutError with the file's
 * name.
 */
#include "core/scene_builders.h"
#include "engine/files.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "engine/layout.h"
#include "engine/scene.h"
#include "engine/scenes.h"

namespace fs = std::filesystem;

fs::path AssetDir() {
    // An empty variable counts as unset.
    if (const char* env = std::getenv("TOSEONG_ASSETS"); env && *env) return env;
    return TOSEONG_ASSET_DIR;
}

namespace {

nlohmann::json ReadJson(const fs::path& file) {
    const std::optional<std::string> text = eng::files::Read(file.string());
    if (!text) throw eng::LayoutError("cannot read layout " + file.string());
    try {
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& e) {  // a syntax error, or a number too large to hold
        throw eng::LayoutError(file.string() + ": " + e.what());
    }
}

void BuildFrom(eng::Scene& scene, const nlohmann::json& doc) { eng::Layout::FromJson(doc)->BuildInto(scene); }

}  // namespace

nlohmann::json MergeLayoutFragments(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    // Directory iteration has no fixed order. Sorting makes the node order, and the choice of
    // camera when several fragments have one, the same on each run.
    std::sort(files.begin(), files.end());

    // Both containers exist from the start, so a folder without fragments still gives a document
    // with empty nodes and templates.
    nlohmann::json merged = {{"nodes", nlohmann::json::array()}, {"templates", nlohmann::json::object()}};
    for (const fs::path& f : files) {
        nlohmann::json doc = ReadJson(f);
        if (!doc.is_object()) throw eng::LayoutError(f.string() + ": not a layout object");
        if (doc.contains("camera") && !merged.contains("camera")) merged["camera"] = doc["camera"];
        if (doc.contains("nodes"))
            for (auto& n : doc["nodes"]) merged["nodes"].push_back(n);
        if (doc.contains("templates"))
            for (auto& [name, t] : doc["templates"].items()) {
                // Node lists simply add up, but templates share one set of names, so a repeat is
                // refused rather than overwriting the earlier one.
                if (merged["templates"].contains(name))
                    throw eng::LayoutError(f.string() + ": template '" + name + "' is defined twice");
                merged["templates"][name] = t;
            }
    }
    return merged;
}

void RegisterGameScenes() {
    eng::Scenes::Register("Logo", [](eng::Scene& s) { BuildFrom(s, ReadJson(AssetDir() / "scene" / "logo.json")); });
    eng::Scenes::Register("GameScene", [](eng::Scene& s) {
        BuildFrom(s, MergeLayoutFragments(AssetDir() / "scene" / "game"));
    });
}
