#pragma once
// Work on a sprite's pixels done once, when its texture is made, so that
// drawing it every frame is a plain copy: the colour multiplied in, the
// mirror image, a rotation (in small steps, for small pieces), and which
// part of the picture is see-through and which is solid.
#include <SDL2/SDL.h>

#include <cstdint>

namespace plat {

// How a sprite looks beyond its size. The default is the picture as drawn.
struct SpriteLook {
    static constexpr int kTurnSteps = 128;  // a baked rotation is a multiple of 360/128 degrees

    uint8_t r = 255, g = 255, b = 255;  // multiplied into the colour
    uint8_t a = 255;                    // multiplied into the opacity
    bool flip_x = false, flip_y = false;
    int turn = 0;  // clockwise on screen, in steps of 360/kTurnSteps; 0..kTurnSteps-1

    bool tinted() const { return r != 255 || g != 255 || b != 255; }
    bool plain() const { return !tinted() && a == 255 && !flip_x && !flip_y && turn == 0; }
    bool operator==(const SpriteLook&) const = default;
};

// What is known about a texture's pixels, in its own pixel coordinates.
struct PixelBounds {
    SDL_Rect trim{};   // the smallest rectangle holding every pixel that is not fully transparent
    SDL_Rect solid{};  // a large rectangle of fully opaque pixels; empty when there is none worth using
};

// `surface` must be ARGB8888.
PixelBounds Measure(const SDL_Surface* surface);

// A new ARGB8888 surface: `base` (ARGB8888) with the look applied, the way
// SDL's colour and alpha modulation, flips and rotation would draw it. A turned
// picture is larger than the base and shares its centre. Null on failure.
SDL_Surface* ApplyLook(const SDL_Surface* base, const SpriteLook& look);

}  // namespace plat
