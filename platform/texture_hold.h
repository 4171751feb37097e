#pragma once
// Textures a cache lets go of: destroyed at once, or, while held, kept alive
// until Release, so a frame can queue draws of them and issue the draws later.
#include <SDL2/SDL_render.h>

#include <vector>

namespace plat {

class TextureHold {
public:
    TextureHold() = default;
    ~TextureHold() { Release(); }
    TextureHold(const TextureHold&) = delete;
    TextureHold& operator=(const TextureHold&) = delete;

    void Hold() { holding_ = true; }
    void Release() {
        holding_ = false;
        for (SDL_Texture* t : held_) SDL_DestroyTexture(t);
        held_.clear();
    }
    void Destroy(SDL_Texture* t) {
        if (!t) return;
        if (holding_)
            held_.push_back(t);
        else
            SDL_DestroyTexture(t);
    }

private:
    bool holding_ = false;
    std::vector<SDL_Texture*> held_;
};

}  // namespace plat
