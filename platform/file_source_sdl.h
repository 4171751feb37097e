#pragma once
// Data files through SDL's file streams: plain files on a desktop, the
// files inside the app package on a phone (relative paths there).
#include "engine/files.h"

namespace plat {

class SdlFileSource : public eng::FileSource {
public:
    std::optional<std::string> Read(const std::string& path) override;
};

}  // namespace plat
