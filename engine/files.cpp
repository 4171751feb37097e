/*
 * Reads go through one shared source pointer that starts at the plain reader, so they work before
 * anything is installed.
 */
#include "engine/files.h"

#include <fstream>
#include <sstream>

namespace eng {

std::optional<std::string> PlainFileSource::Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets a failure flag on text, not on in, so it gives an empty string.
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}

namespace files {
namespace {
PlainFileSource g_plain;
FileSource* g_source = &g_plain;
}  // namespace

void Install(FileSource* source) { g_source = source ? source : &g_plain; }
std::optional<std::string> Read(const std::string& path) { return g_source->Read(path); }
}  // namespace files

}  // namespace eng
