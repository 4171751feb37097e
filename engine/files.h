#pragma once
// Reading the game's data files. Everything under assets/ is read through
// here, so a platform whose files sit inside a package (a phone's app
// bundle) installs its own source once at start; without one, plain files
// are read, as the tests and the console do.
#include <optional>
#include <string>

namespace eng {

class FileSource {
public:
    virtual ~FileSource() = default;
    // The whole file as bytes; nullopt when it is missing or unreadable.
    virtual std::optional<std::string> Read(const std::string& path) = 0;
};

// Plain files through std::ifstream.
class PlainFileSource : public FileSource {
public:
    std::optional<std::string> Read(const std::string& path) override;
};

namespace files {
// Null puts the plain source back. Install before anything is read.
void Install(FileSource* source);
std::optional<std::string> Read(const std::string& path);
}  // namespace files

}  // namespace eng
