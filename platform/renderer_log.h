#pragma once
// What the renderer hands to SDL, call by call, for the benchmark that
// replays a frame with bare SDL calls. Off (and free) unless a log is set.
#include <SDL2/SDL.h>

#include <vector>

namespace plat {

struct DrawCall {
    SDL_Texture* texture = nullptr;
    SDL_Rect src{}, dst{}, clip{};
    double angle = 0;
    SDL_Point centre{};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices;  // a pie fill: drawn as geometry, not a copy
    std::vector<int> indices;
};

// Every later copy and pie fill of every Renderer is appended to log; null stops.
void SetDrawLog(std::vector<DrawCall>* log);

}  // namespace plat
