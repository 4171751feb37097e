// svg-preview: shows what the game's SVG rasteriser really draws.
//
//   svg-preview [--scale N] out.png picture.svg [more.svg ...]
//
// Each picture is rasterised at its natural size (times N) by the same
// loader the game uses and placed on a checkerboard, left to right in rows,
// so transparency and anything the loader silently drops are plain to see.
// The position of each picture is printed.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kGap = 16;
constexpr int kMaxRowWidth = 1600;
constexpr int kChecker = 8;

struct Picture {
    std::string path;
    SDL_Surface* surface = nullptr;
    int x = 0, y = 0;
};

SDL_Surface* Rasterise(const std::string& path, float scale) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* natural = IMG_LoadSizedSVG_RW(rw, 0, 0);
    if (!natural || scale == 1.0f) {
        SDL_RWclose(rw);
        return natural;
    }
    int w = std::max(1, int(natural->w * scale + 0.5f)), h = std::max(1, int(natural->h * scale + 0.5f));
    SDL_FreeSurface(natural);
    SDL_RWseek(rw, 0, RW_SEEK_SET);
    SDL_Surface* sized = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    return sized;
}

void FillChecker(SDL_Surface* s) {
    for (int y = 0; y < s->h; y += kChecker)
        for (int x = 0; x < s->w; x += kChecker) {
            bool dark = ((x / kChecker) + (y / kChecker)) % 2;
            SDL_Rect r{x, y, kChecker, kChecker};
            SDL_FillRect(s, &r, dark ? SDL_MapRGB(s->format, 0x99, 0x99, 0x99) : SDL_MapRGB(s->format, 0xDD, 0xDD, 0xDD));
        }
}

// Rows left to right; returns the sheet size.
SDL_Point Layout(std::vector<Picture>& pictures) {
    int x = kGap, y = kGap, row_h = 0, width = 0;
    for (auto& p : pictures) {
        if (x > kGap && x + p.surface->w > kMaxRowWidth) {
            x = kGap;
            y += row_h + kGap;
            row_h = 0;
        }
        p.x = x;
        p.y = y;
        x += p.surface->w + kGap;
        row_h = std::max(row_h, p.surface->h);
        width = std::max(width, x);
    }
    return {width, y + row_h + kGap};
}

}  // namespace

int main(int argc, char** argv) {
    float scale = 1;
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 2 && args[0] == "--scale") {
        scale = std::strtof(args[1].c_str(), nullptr);
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() < 2 || scale <= 0) {
        std::fprintf(stderr, "usage: svg-preview [--scale N] out.png picture.svg [more.svg ...]\n");
        return 2;
    }
    std::vector<Picture> pictures;
    int failures = 0;
    for (size_t i = 1; i < args.size(); ++i) {
        SDL_Surface* s = Rasterise(args[i], scale);
        if (!s) {
            std::fprintf(stderr, "%s: cannot rasterise: %s\n", args[i].c_str(), IMG_GetError());
            ++failures;
            continue;
        }
        pictures.push_back({args[i], s});
    }
    if (pictures.empty()) return 1;
    SDL_Point size = Layout(pictures);
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
    FillChecker(sheet);
    for (auto& p : pictures) {
        SDL_SetSurfaceBlendMode(p.surface, SDL_BLENDMODE_BLEND);
        SDL_Rect at{p.x, p.y, p.surface->w, p.surface->h};
        SDL_BlitSurface(p.surface, nullptr, sheet, &at);
        std::printf("%s: %dx%d at (%d,%d)\n", p.path.c_str(), p.surface->w, p.surface->h, p.x, p.y);
        SDL_FreeSurface(p.surface);
    }
    int rc = IMG_SavePNG(sheet, args[0].c_str()) == 0 ? 0 : 1;
    if (rc) std::fprintf(stderr, "%s: cannot write: %s\n", args[0].c_str(), IMG_GetError());
    SDL_FreeSurface(sheet);
    return rc || failures ? 1 : 0;
}
