#include "platform/sprite_pixels.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace plat {

namespace {

constexpr int kSolidMinArea = 1024;  // smaller pictures are cheap to blend whole

inline uint32_t PixelOf(const SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x];
}

inline uint32_t* RowOf(SDL_Surface* s, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
}

// The largest rectangle of opaque pixels: per row, the run of opaque pixels
// above each column is a histogram whose largest rectangle a stack finds.
SDL_Rect LargestSolid(const SDL_Surface* s) {
    const int w = s->w, h = s->h;
    std::vector<int> height(size_t(w) + 1, 0), stack;
    stack.reserve(size_t(w) + 1);
    SDL_Rect best{0, 0, 0, 0};
    long best_area = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) height[size_t(x)] = (PixelOf(s, x, y) >> 24) == 0xFF ? height[size_t(x)] + 1 : 0;
        stack.clear();
        for (int x = 0; x <= w; ++x) {
            const int hx = x < w ? height[size_t(x)] : 0;
            while (!stack.empty() && height[size_t(stack.back())] >= hx) {
                const int top = height[size_t(stack.back())];
                stack.pop_back();
                const int left = stack.empty() ? 0 : stack.back() + 1;
                const long area = long(top) * (x - left);
                if (area > best_area) {
                    best_area = area;
                    best = {left, y - top + 1, x - left, top};
                }
            }
            stack.push_back(x);
        }
    }
    return best;
}

}  // namespace

PixelBounds Measure(const SDL_Surface* s) {
    PixelBounds out;
    if (!s || s->w <= 0 || s->h <= 0 || s->format->format != SDL_PIXELFORMAT_ARGB8888) return out;
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (PixelOf(s, x, y) >> 24) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) return out;  // wholly transparent: trim stays empty
    out.trim = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    if (long(s->w) * s->h >= kSolidMinArea) {
        out.solid = LargestSolid(s);
        if (long(out.solid.w) * out.solid.h < kSolidMinArea / 4) out.solid = {0, 0, 0, 0};
    }
    return out;
}

namespace {

// The base pixel (x, y) as the look shows it before turning: mirrored, tinted, faded.
struct Fetch {
    const SDL_Surface* s;
    const SpriteLook& look;
    uint32_t operator()(int x, int y) const {
        if (x < 0 || y < 0 || x >= s->w || y >= s->h) return 0;
        if (look.flip_x) x = s->w - 1 - x;
        if (look.flip_y) y = s->h - 1 - y;
        const uint32_t p = PixelOf(s, x, y);
        if (!look.tinted() && look.a == 255) return p;
        // The same integer products SDL's colour and alpha modulation use.
        const uint32_t a = (p >> 24) * look.a / 255, r = ((p >> 16) & 0xFF) * look.r / 255,
                       g = ((p >> 8) & 0xFF) * look.g / 255, b = (p & 0xFF) * look.b / 255;
        return a << 24 | r << 16 | g << 8 | b;
    }
};

// Output size of a turned picture: its bounding box, with the base's parity
// so both centres fall on the same pixel grid.
int TurnedSide(int along, int across, double c, double s, int parity) {
    int n = int(std::ceil(std::fabs(along * c) + std::fabs(across * s))) + 2;
    if ((n & 1) != (parity & 1)) ++n;
    return n;
}

}  // namespace

SDL_Surface* ApplyLook(const SDL_Surface* base, const SpriteLook& look) {
    if (!base || base->format->format != SDL_PIXELFORMAT_ARGB8888) return nullptr;
    const Fetch fetch{base, look};
    const int turn = ((look.turn % SpriteLook::kTurnSteps) + SpriteLook::kTurnSteps) % SpriteLook::kTurnSteps;
    if (turn == 0) {
        SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, base->w, base->h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!out) return nullptr;
        for (int y = 0; y < base->h; ++y) {
            uint32_t* row = RowOf(out, y);
            for (int x = 0; x < base->w; ++x) row[x] = fetch(x, y);
        }
        return out;
    }
    const double rad = turn * (2 * M_PI / SpriteLook::kTurnSteps);
    const double c = std::cos(rad), s = std::sin(rad);
    const int w = TurnedSide(base->w, base->h, c, s, base->w), h = TurnedSide(base->h, base->w, c, s, base->h);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    for (int y = 0; y < h; ++y) {
        uint32_t* row = RowOf(out, y);
        for (int x = 0; x < w; ++x) {
            // Back from the screen (clockwise, y down) into the base picture.
            const double X = x + 0.5 - w * 0.5, Y = y + 0.5 - h * 0.5;
            const double sx = X * c + Y * s + base->w * 0.5 - 0.5, sy = -X * s + Y * c + base->h * 0.5 - 0.5;
            const int ix = int(std::floor(sx)), iy = int(std::floor(sy));
            const double fx = sx - ix, fy = sy - iy;
            const uint32_t p[4] = {fetch(ix, iy), fetch(ix + 1, iy), fetch(ix, iy + 1), fetch(ix + 1, iy + 1)};
            const double wt[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
            // Blend with colours weighted by their alpha, so clear pixels add no dark fringe.
            double a = 0, r = 0, g = 0, b = 0;
            for (int k = 0; k < 4; ++k) {
                const double pa = (p[k] >> 24) * wt[k];
                a += pa;
                r += ((p[k] >> 16) & 0xFF) * pa;
                g += ((p[k] >> 8) & 0xFF) * pa;
                b += (p[k] & 0xFF) * pa;
            }
            const uint32_t A = uint32_t(std::lround(std::min(255.0, a)));
            if (A == 0) {
                row[x] = 0;
                continue;
            }
            auto ch = [&](double v) { return uint32_t(std::lround(std::clamp(v / a, 0.0, 255.0))); };
            row[x] = A << 24 | ch(r) << 16 | ch(g) << 8 | ch(b);
        }
    }
    return out;
}

}  // namespace plat
