// picture-diff A.png B.png [TOLERANCE]: how far two pictures of the same size
// are apart. Prints the pixels that differ and the largest difference of one
// colour channel; exits 1 when the sizes differ or a channel is more than
// TOLERANCE (0 by default: pixel for pixel) apart.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

SDL_Surface* Load(const char* path) {
    SDL_Surface* raw = IMG_Load(path);
    if (!raw) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return rgba;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: picture-diff A.png B.png [TOLERANCE]\n");
        return 2;
    }
    const int tolerance = argc == 4 ? std::atoi(argv[3]) : 0;
    SDL_Surface* a = Load(argv[1]);
    SDL_Surface* b = Load(argv[2]);
    if (!a || !b) {
        std::fprintf(stderr, "picture-diff: cannot read %s\n", !a ? argv[1] : argv[2]);
        return 2;
    }
    if (a->w != b->w || a->h != b->h) {
        std::printf("sizes differ: %dx%d and %dx%d\n", a->w, a->h, b->w, b->h);
        return 1;
    }
    long differing = 0;
    int largest = 0;
    for (int y = 0; y < a->h; ++y) {
        const auto* pa = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
        const auto* pb = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
        for (int x = 0; x < a->w * 4; x += 4) {
            int d = 0;
            for (int c = 0; c < 4; ++c) d = std::max(d, std::abs(int(pa[x + c]) - int(pb[x + c])));
            differing += d > 0;
            largest = std::max(largest, d);
        }
    }
    std::printf("%dx%d: %ld pixels differ, largest channel difference %d (tolerance %d)\n", a->w, a->h, differing,
                largest, tolerance);
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    return largest > tolerance ? 1 : 0;
}
