/*
 * Loads an image once and converts it to a single pixel layout, so that pixel lookups need not
 * care how the file was stored. A failed load leaves a null surface, which reads as size 0 by 0
 * with no pixels.
 */
#pragma once
// A screenshot read back with SDL_image, for the tests that look at pixels.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdint>
#include <optional>
#include <string>

namespace play {

class Picture {
public:
    explicit Picture(const std::string& png) {
        if (SDL_Surface* raw = IMG_Load(png.c_str())) {
            s_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(raw);
        }
    }
    ~Picture() { SDL_FreeSurface(s_); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    bool ok() const { return s_ != nullptr; }
    int w() const { return s_ ? s_->w : 0; }
    int h() const { return s_ ? s_->h : 0; }
    std::optional<SDL_Color> At(int x, int y) const {
        if (!s_ || x < 0 || y < 0 || x >= s_->w || y >= s_->h) return std::nullopt;
        // Rows lie pitch bytes apart, which can be more than w * 4. RGBA32 fixes the byte order as
        // red, green, blue, alpha on every platform.
        const auto* p = static_cast<const uint8_t*>(s_->pixels) + y * s_->pitch + x * 4;
        return SDL_Color{p[0], p[1], p[2], p[3]};
    }

private:
    SDL_Surface* s_ = nullptr;
};

}  // namespace play
