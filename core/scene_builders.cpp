/*
 * Registers two scene builders that read JSON layouts from the asset folder and build them into
 * the scene they are handed. The files are read inside the builders, so registering reads no
 * layout, and a missing or broken one surfaces as eng::LayoutError when its builder runs. "Logo"
 * comes from a single file, while "GameScene" is joined from the fragments its index names before
 * one layout is built from the result.
 */
#include "core/scene_builders.h"
#include "engine/files.h"

#include <cstdlib>
#include <fstream>
#include <vector>

#include "engine/layout.h"
#include "engine/scene.h"
#include "engine/scenes.h"

namespace fs = std::filesystem;

fs::path AssetDir() {
    // A variable that is set but empty counts as unset, since an empty path would make every asset
    // path relative to the working directory.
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

std::vector<std::string> ReadFragmentIndex(const fs::path& folder) {
    const fs::path index = folder / kFragmentIndex;
    const std::optional<std::string> text = eng::files::Read(index.string());
    if (!text) throw eng::LayoutError("cannot read the fragment index " + index.string());
    std::vector<std::string> names;
    size_t start = 0;
    while (start < text->size()) {
        // A last line without a newline ends at the text's size; start then passes the size and
        // the loop stops. "a.json\r\n\r\nb.json" gives a.json and b.json.
        size_t end = text->find('\n', start);
        if (end == std::string::npos) end = text->size();
        std::string name = text->substr(start, end - start);
        start = end + 1;
        if (!name.empty() && name.back() == '\r') name.pop_back();
        if (name.empty()) continue;
        // Only files beside the index: a name never leads out of the folder.
        const bool plain = name.find_first_of("/\\") == std::string::npos && name != "." && name != "..";
        // The match is case-sensitive, and a bare ".json" is refused too, because std::filesystem
        // sees it as a stem without an extension.
        if (!plain || fs::path(name).extension() != ".json")
            throw eng::LayoutError(index.string() + ": '" + name + "' is not a layout file in this folder");
        names.push_back(std::move(name));
    }
    return names;
}

nlohmann::json MergeLayoutFragments(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const std::string& name : ReadFragmentIndex(folder)) files.push_back(folder / name);

    // Both containers exist from the start, so even an empty index gives a layout with "nodes" and
    // "templates".
    nlohmann::json merged = {{"nodes", nlohmann::json::array()}, {"templates", nlohmann::json::object()}};
    for (const fs::path& f : files) {
        nlohmann::json doc = ReadJson(f);
        if (!doc.is_object()) throw eng::LayoutError(f.string() + ": not a layout object");
        if (doc.contains("camera") && !merged.contains("camera")) merged["camera"] = doc["camera"];
        if (doc.contains("nodes"))
            for (auto& n : doc["nodes"]) merged["nodes"].push_back(n);
        if (doc.contains("templates"))
            for (auto& [name, t] : doc["templates"].items()) {
                // Templates are keyed by name, so a second one would silently replace the first;
                // nodes are a list and are simply appended.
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
