// The data files' reader: plain files by default, a platform's source once installed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/files.h"
#include "engine/layout.h"

namespace {

// Serves a single path and answers nullopt for the rest, which the loader has to turn into an
// error.
class PackageSource : public eng::FileSource {
public:
    std::optional<std::string> Read(const std::string& path) override {
        if (path == "scene/one.json") return std::string(R"({"nodes":[{"name":"from_package"}]})");
        return std::nullopt;
    }
};

TEST(Files, PlainFilesWholeAndMissingOnesAsNothing) {
    // The process id keeps parallel runs from sharing one file.
    const auto path = std::filesystem::temp_directory_path() / ("toseong-files-" + std::to_string(::getpid()));
    // The explicit length of 6 is needed because construction from a plain literal would stop at
    // the NUL.
    const std::string bytes("a\0b\r\nc", 6);  // binary-safe: no newline translation, NULs kept
    std::ofstream(path, std::ios::binary) << bytes;
    EXPECT_EQ(eng::files::Read(path.string()), bytes);
    std::filesystem::remove(path);
    EXPECT_EQ(eng::files::Read(path.string()), std::nullopt);
}

TEST(Files, AnInstalledSourceFeedsTheLoaders) {
    PackageSource package;
    eng::files::Install(&package);
    EXPECT_NO_THROW(eng::Layout::FromFile("scene/one.json"));
    EXPECT_THROW(eng::Layout::FromFile("scene/two.json"), eng::LayoutError);
    // The source was installed by pointer to a local, so it has to be removed before the test
    // returns.
    eng::files::Install(nullptr);
    EXPECT_THROW(eng::Layout::FromFile("scene/one.json"), eng::LayoutError);  // not a plain file
}

}  // namespace
