// Finding the game's fonts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/font.h"

namespace {

namespace fs = std::filesystem;

// Checks plat::FindFontFileIn, which returns the path in the first listed folder that holds the
// asked face and throws FontError when none does. The one-byte file made here is no real font, so
// the search goes by file name and does not open the font.
TEST(FontFiles, FirstFolderHoldingTheFaceWins) {
    fs::path dir = fs::temp_directory_path() / ("toseong-render-fonts-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "NanumSquareRoundB.ttf") << "x";
    // The missing folder comes first to show that it is passed over without an error.
    const std::vector<std::string> dirs = {(dir / "nowhere").string(), dir.string(), "/usr/share/fonts/truetype/nanum"};
    EXPECT_EQ(plat::FindFontFileIn(plat::FontFace::Bold, dirs), (dir / "NanumSquareRoundB.ttf").string());
    // Regular is not in the test folder: found further on, or a clear error.
    try {
        std::string regular = plat::FindFontFileIn(plat::FontFace::Regular, dirs);
        EXPECT_NE(regular.find("NanumSquareRoundR.ttf"), std::string::npos);
    } catch (const plat::FontError& e) {
        EXPECT_NE(std::string(e.what()).find("fonts-nanum"), std::string::npos);
    }
    fs::remove_all(dir);
}

TEST(FontFiles, MissingFaceIsAClearError) {
    try {
        // The message must name the wanted file, the environment variable and the last folder,
        // which tells a user what to install and where.
        plat::FindFontFileIn(plat::FontFace::Regular, {"/nonexistent/a", "/nonexistent/b"});
        FAIL() << "no error";
    } catch (const plat::FontError& e) {
        std::string msg = e.what();
        EXPECT_NE(msg.find("NanumSquareRoundR.ttf"), std::string::npos) << msg;
        EXPECT_NE(msg.find("TOSEONG_FONT_DIR"), std::string::npos) << msg;
        EXPECT_NE(msg.find("/nonexistent/b"), std::string::npos) << msg;
    }
}

}  // namespace
