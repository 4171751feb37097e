// The whole game runs on data read as from a phone's app package: every file
// through eng::files, the scene's fragments found through their index, the
// fonts from the game's own folder, no folder listed and no system path asked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/console.h"
#include "app/game_app.h"
#include "core/game_settings.h"
#include "engine/clock.h"
#include "engine/memory_prefs.h"
#include "engine/recording_audio.h"
#include "platform/audio_library.h"
#include "platform/audio_null.h"
#include "tests/package_source.h"

namespace {

TEST(PackageAssets, TheGameBootsPlaysAndDrawsFromAPackage) {
    test::PackageSource package;
    test::InstalledSource installed(&package);
    setenv("TOSEONG_ASSETS", test::PackageSource::kRoot, 1);
    unsetenv("TOSEONG_FONT_DIR");
    ASSERT_FALSE(std::filesystem::exists(test::PackageSource::kRoot));
    // Read again from the package: an earlier test of this process may have
    // loaded the settings from the folder already.
    InstallGameSettings(LoadSettings(DefaultSettingsPath()));

    eng::MemoryPrefStore store;
    plat::NullAudio silent{plat::LoadSoundCatalog(plat::DefaultSoundDir())};
    eng::RecordingAudio audio{&silent};
    auto clock = std::make_shared<eng::ManualClock>(eng::DateTime{2026, 12, 23, 9, 0, 0});
    eng::SetClock(clock);
    {
        GameApp app(AppServices{&store, &audio, clock.get(), 1, &audio});
        Console console(app);
        const std::string shot =
            (std::filesystem::temp_directory_path() / ("toseong-package-" + std::to_string(getpid()) + ".png")).string();
        const std::vector<std::string> play = {"set STORY_SEE true", "wait 2", "press title_bg", "wait 0.6",
                                               "tap 20",           "save",   "load",           "screenshot " + shot};
        for (const std::string& line : play)
            EXPECT_EQ(console.Execute(line).value("ok", false), true) << line;
        // Laid out with the fonts' real metrics: they were read.
        const nlohmann::json ox = console.Execute("node ox_energy_txt");
        EXPECT_TRUE(ox["text"].is_string()) << ox.dump();
        EXPECT_TRUE(ox["bounds"].is_array()) << ox.dump();
        EXPECT_GT(std::filesystem::file_size(shot), 10000u);
        std::filesystem::remove(shot);
    }
    eng::SetClock(nullptr);
    unsetenv("TOSEONG_ASSETS");

    for (const char* file : {"settings.json", "scene/logo.json", "scene/game/index.txt", "scene/game/hud.json",
                             "fonts/NanumSquareRoundR.ttf", "fonts/NanumSquareRoundB.ttf"})
        EXPECT_TRUE(package.WasAsked(file)) << file;
    EXPECT_EQ(package.outside(), std::vector<std::string>{});
}

}  // namespace
