// The game's fonts come from its own asset folder, read through eng::files as
// from a phone's app package, never from the system's font folders.
#include <gtest/gtest.h>

#include <SDL2/SDL_ttf.h>

#include <cstdlib>
#include <filesystem>

#include "platform/font.h"
#include "tests/package_source.h"

namespace {

// Checks that FontLibrary reads its faces through the installed file source, that a missing or
// broken font raises FontError, and how DefaultFontDir chooses its folder. The first two tests
// install a PackageSource before the library opens a font, and afterwards ask it whether a path
// outside the package was requested. The last test depends on environment variables and on the
// fonts the build put in place.
const std::string kFonts = std::string(test::PackageSource::kRoot) + "/fonts";

TEST(FontFiles, BothFacesOpenFromAPackage) {
    test::PackageSource package;
    // Declared after the package it points to, so it is destroyed first.
    test::InstalledSource installed(&package);
    plat::FontLibrary fonts(48, kFonts);
    for (plat::FontFace face : {plat::FontFace::Regular, plat::FontFace::Bold}) {
        int w = 0, h = 0;
        ASSERT_EQ(TTF_SizeUTF8(fonts.Get(face, 24), "김만석 12,345", &w, &h), 0);
        EXPECT_GT(w, 60);
        EXPECT_GT(h, 10);
        EXPECT_NE(fonts.Get(face, 24, 2), fonts.Get(face, 24));  // the outlined variant is its own
    }
    EXPECT_TRUE(package.WasAsked("fonts/NanumSquareRoundR.ttf"));
    EXPECT_TRUE(package.WasAsked("fonts/NanumSquareRoundB.ttf"));
    EXPECT_EQ(package.outside(), std::vector<std::string>{});
}

TEST(FontFiles, AFaceMissingFromThePackageIsAClearError) {
    test::PackageSource package("");
    package.Add("fonts/NanumSquareRoundB.ttf", "not a font");
    test::InstalledSource installed(&package);
    plat::FontLibrary fonts(48, kFonts);
    try {
        fonts.Preload();
        // Reached only if Preload returns without throwing.
        FAIL() << "no error";
    } catch (const plat::FontError& e) {
        const std::string msg = e.what();
        // The message has to name the full path of the missing face.
        EXPECT_NE(msg.find(kFonts + "/NanumSquareRoundR.ttf"), std::string::npos) << msg;
        EXPECT_NE(msg.find("fonts-nanum"), std::string::npos) << msg;
    }
    EXPECT_THROW(fonts.Get(plat::FontFace::Bold, 20), plat::FontError);  // there, but no font
    EXPECT_EQ(package.outside(), std::vector<std::string>{});
}

TEST(FontFiles, TheFolderFollowsTheAssetsUnlessNamed) {
    // Clears values the shell running the tests may have set, so the built-in folder is seen
    // first.
    unsetenv("TOSEONG_FONT_DIR");
    unsetenv("TOSEONG_ASSETS");
    EXPECT_EQ(plat::DefaultFontDir(), std::string(TOSEONG_ASSET_DIR) + "/fonts");
    // The build copied both faces there.
    EXPECT_TRUE(std::filesystem::is_regular_file(plat::DefaultFontDir() + "/NanumSquareRoundR.ttf"));
    EXPECT_TRUE(std::filesystem::is_regular_file(plat::DefaultFontDir() + "/NanumSquareRoundB.ttf"));
    setenv("TOSEONG_ASSETS", "/elsewhere/assets", 1);
    EXPECT_EQ(plat::DefaultFontDir(), "/elsewhere/assets/fonts");
    // TOSEONG_ASSETS is still set here, which shows that the font variable wins; its value is used
    // as it is, without "/fonts" added.
    setenv("TOSEONG_FONT_DIR", "/my/fonts", 1);
    EXPECT_EQ(plat::DefaultFontDir(), "/my/fonts");
    // The environment belongs to the whole process, so values left behind would reach later tests.
    unsetenv("TOSEONG_FONT_DIR");
    unsetenv("TOSEONG_ASSETS");
}

}  // namespace
