#include "platform/file_source_sdl.h"

#include <SDL2/SDL.h>

namespace plat {

std::optional<std::string> SdlFileSource::Read(const std::string& path) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return std::nullopt;
    std::string out;
    const Sint64 size = SDL_RWsize(rw);
    if (size > 0) out.reserve(size_t(size));
    char chunk[16384];
    for (;;) {
        const size_t n = SDL_RWread(rw, chunk, 1, sizeof chunk);
        if (n == 0) break;
        out.append(chunk, n);
    }
    // A short read with an error pending is a failure, not an empty file.
    const bool failed = size > 0 && Sint64(out.size()) != size;
    SDL_RWclose(rw);
    if (failed) return std::nullopt;
    return out;
}

}  // namespace plat
