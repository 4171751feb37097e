#pragma once
// Data files as a phone's app package holds them: read whole by name under
// the package's root, never listed, and nothing outside it (no system
// folder). The root is a path that does not exist on this machine, so code
// that lists a folder or opens a file behind eng::files' back finds nothing.
// Every path asked is kept.
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/files.h"

namespace test {

class PackageSource : public eng::FileSource {
public:
    static constexpr const char* kRoot = "/nonexistent-package/assets";

    // Files under the root come from `contents` (a real folder), or from
    // files added by hand, which win.
    explicit PackageSource(std::string contents = TOSEONG_ASSET_DIR) : contents_(std::move(contents)) {}

    void Add(const std::string& relative, std::string bytes) { added_[relative] = std::move(bytes); }

    std::optional<std::string> Read(const std::string& path) override {
        asked_.push_back(path);
        const std::string prefix = std::string(kRoot) + "/";
        if (path.rfind(prefix, 0) != 0) return std::nullopt;
        const std::string relative = path.substr(prefix.size());
        if (relative.find("..") != std::string::npos) return std::nullopt;
        if (auto it = added_.find(relative); it != added_.end()) return it->second;
        if (contents_.empty()) return std::nullopt;
        std::ifstream in(contents_ + "/" + relative, std::ios::binary);
        if (!in) return std::nullopt;
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return std::move(bytes).str();
    }

    const std::vector<std::string>& asked() const { return asked_; }
    // The paths asked that lie outside the package.
    std::vector<std::string> outside() const {
        std::vector<std::string> out;
        for (const auto& p : asked_)
            if (p.rfind(std::string(kRoot) + "/", 0) != 0) out.push_back(p);
        return out;
    }
    bool WasAsked(const std::string& relative) const {
        for (const auto& p : asked_)
            if (p == std::string(kRoot) + "/" + relative) return true;
        return false;
    }

private:
    std::string contents_;
    std::map<std::string, std::string> added_;
    std::vector<std::string> asked_;
};

// Installs a source for one scope.
struct InstalledSource {
    explicit InstalledSource(eng::FileSource* s) { eng::files::Install(s); }
    ~InstalledSource() { eng::files::Install(nullptr); }
};

}  // namespace test
