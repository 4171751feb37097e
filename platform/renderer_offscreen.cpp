/*
 * Renders a scene into a memory surface through SDL's software renderer, to be read pixel by pixel
 * or saved as PNG. Draw must come before PixelAt or SavePng, which read the surface as it stands.
 * RenderToPng runs the whole sequence once and turns exceptions into a false result.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <stdexcept>

#include "platform/renderer.h"

namespace plat {

OffscreenTarget::OffscreenTarget(int width, int height, std::string art_dir) {
    // Sizes below 1 are raised to 1. PixelAt relies on this 32-bit format.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) throw std::runtime_error(std::string("offscreen surface: ") + SDL_GetError());
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdl_) {
        SDL_FreeSurface(surface_);
        throw std::runtime_error(std::string("software renderer: ") + SDL_GetError());
    }
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    renderer_ = std::make_unique<Renderer>(sdl_, std::move(art_dir));
}

OffscreenTarget::~OffscreenTarget() {
    renderer_.reset();  // its textures belong to sdl_
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
}

int OffscreenTarget::width() const { return surface_->w; }
int OffscreenTarget::height() const { return surface_->h; }

void OffscreenTarget::Draw(eng::Scene& scene) {
    renderer_->Draw(scene, surface_->w, surface_->h);
    // Makes SDL carry out its batched commands, so the surface holds the finished picture.
    SDL_RenderPresent(sdl_);
}

eng::Color OffscreenTarget::PixelAt(int x, int y) const {
    // Outside the surface the answer is transparent black, not an error.
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
    // pitch counts bytes per row and may exceed 4 * w, so the row is found in bytes before
    // indexing pixels.
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
    uint32_t v = reinterpret_cast<const uint32_t*>(row)[x];
    // ARGB in one word: 0xFF112233 gives r 0x11, g 0x22, b 0x33, a 0xFF.
    return {uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v), uint8_t(v >> 24)};
}

bool OffscreenTarget::SavePng(const std::string& path) const {
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        std::fprintf(stderr, "png: cannot write %s: %s\n", path.c_str(), IMG_GetError());
        return false;
    }
    return true;
}

bool RenderToPng(eng::Scene& scene, const std::string& path, int width, int height) {
    try {
        OffscreenTarget target(width, height);
        target.Draw(scene);
        return target.SavePng(path);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "png: %s\n", e.what());
        return false;
    }
}

}  // namespace plat
