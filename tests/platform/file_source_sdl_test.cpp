// SDL's file streams read the game's data exactly as plain files do.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/file_source_sdl.h"

namespace {

// Writes each byte string to a temporary file and expects SdlFileSource::Read to return it
// unchanged, then deletes the file and expects nullopt.
TEST(SdlFileSource, ReadsWholeFilesAndSaysWhenOneIsMissing) {
    plat::SdlFileSource sdl;
    // The process id keeps test processes running side by side off each other's file.
    const auto path = std::filesystem::temp_directory_path() / ("toseong-rw-" + std::to_string(::getpid()));
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"binary", std::string("\0\xff\r\n", 4)},
        {"larger than one read", std::string(100000, 'x') + "end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The unnamed stream closes at the end of this statement, so the bytes are written out
        // before Read.
        std::ofstream(path, std::ios::binary) << c.bytes;
        EXPECT_EQ(sdl.Read(path.string()), c.bytes);
    }
    std::filesystem::remove(path);
    EXPECT_EQ(sdl.Read(path.string()), std::nullopt);
}

}  // namespace
