// The game scene's fragments are found through their index, read through
// eng::files, as from a phone's app package that cannot list a folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/scene_builders.h"
#include "engine/layout.h"
#include "tests/package_source.h"

namespace {

namespace fs = std::filesystem;
const fs::path kFolder = fs::path(test::PackageSource::kRoot) / "scene" / "game";

TEST(SceneIndex, TheBuildsIndexNamesEveryFragmentInTheFolder) {
    // Here the folder can be listed: the index must not miss or invent one.
    std::vector<std::string> listed;
    // Only .json files are taken, so the index file lying in the same folder does not count as a
    // fragment.
    for (const auto& e : fs::directory_iterator(fs::path(TOSEONG_ASSET_DIR) / "scene" / "game"))
        if (e.path().extension() == ".json") listed.push_back(e.path().filename().string());
    // A directory iterator gives no fixed order. The comparison therefore also demands that the
    // index itself is sorted by name.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(ReadFragmentIndex(fs::path(TOSEONG_ASSET_DIR) / "scene" / "game"), listed);
}

TEST(SceneIndex, TheWholeSceneMergesFromAPackage) {
    test::PackageSource package;
    test::InstalledSource installed(&package);
    const nlohmann::json merged = MergeLayoutFragments(kFolder);
    // A lower bound, so that adding or removing a few nodes doesn't break the test.
    EXPECT_GT(merged["nodes"].size(), 20u);
    EXPECT_NO_THROW(eng::Layout::FromJson(merged));
    EXPECT_TRUE(package.WasAsked("scene/game/index.txt"));
    EXPECT_TRUE(package.WasAsked("scene/game/hud.json"));
    EXPECT_EQ(package.outside(), std::vector<std::string>{});
}

TEST(SceneIndex, FragmentsMergeInIndexOrder) {
    // The index puts b before a, ends one line with CR LF and has a blank line. The result must
    // follow that order, not the alphabet, with the stray characters dropped.
    test::PackageSource package("");
    package.Add("scene/game/index.txt", "b.json\r\n\na.json\n");
    package.Add("scene/game/a.json", R"({"nodes":[{"name":"from_a"}],"templates":{"ta":{}}})");
    package.Add("scene/game/b.json", R"({"nodes":[{"name":"from_b"}],"camera":{"size":5}})");
    test::InstalledSource installed(&package);
    const nlohmann::json merged = MergeLayoutFragments(kFolder);
    ASSERT_EQ(merged["nodes"].size(), 2u);
    EXPECT_EQ(merged["nodes"][0]["name"], "from_b");
    EXPECT_EQ(merged["nodes"][1]["name"], "from_a");
    // The templates come from one fragment and the camera from the other; both must survive the
    // merge.
    EXPECT_TRUE(merged["templates"].contains("ta"));
    EXPECT_EQ(merged["camera"]["size"], 5);
}

TEST(SceneIndex, ABadIndexIsAnErrorNamingIt) {
    struct Case {
        const char* what;
        const char* index;  // nullptr: no index at all
        const char* named;  // the error names this
    };
    const Case cases[] = {
        {"no index", nullptr, "index.txt"},
        {"a fragment it names is missing", "a.json\nmissing.json\n", "missing.json"},
        {"a path out of the folder", "../../settings.json\n", "../../settings.json"},
        {"an absolute path", "/etc/passwd.json\n", "/etc/passwd.json"},
        {"a file that is no layout", "notes.txt\n", "notes.txt"},
    };
    for (const Case& c : cases) {
        test::PackageSource package("");
        package.Add("scene/game/a.json", R"({"nodes":[]})");
        if (c.index) package.Add("scene/game/index.txt", c.index);
        test::InstalledSource installed(&package);
        try {
            MergeLayoutFragments(kFolder);
            // This records a failure without throwing, so the catch below doesn't see it and the
            // remaining cases still run.
            ADD_FAILURE() << c.what << ": no error";
        } catch (const eng::LayoutError& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << c.what << ": " << e.what();
        }
        // For the two paths that lead out of the folder this means the name is refused before
        // anything is read; an error after the attempt would not be enough.
        EXPECT_EQ(package.outside(), std::vector<std::string>{}) << c.what;
    }
}

}  // namespace
