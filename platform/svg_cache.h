#pragma once
// SVG sprites rasterised at exactly the pixel size they are drawn at, kept as
// textures per (name, width, height) under a byte budget, least recently
// used first out. A missing or unreadable sprite draws as nothing and is
// reported once on stderr.
#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/sprite_pixels.h"
#include "platform/texture_hold.h"

namespace plat {

// $TOSEONG_ASSETS/art if set, else the build's asset folder + "/art".
std::string DefaultArtDir();

// A sprite name is a relative path below the art folder: no "..", no
// leading "/", no backslashes or control characters.
bool IsSafeSpriteName(std::string_view name);

// Rewrites the root <svg> tag so nanosvg stretches the picture to exactly
// w x h pixels (its loader otherwise keeps the aspect ratio).
std::string StretchSvg(std::string_view svg, int w, int h);

// A texture and what is known of its pixels (see PixelBounds).
struct SpriteImage {
    SDL_Texture* texture = nullptr;  // null when the sprite cannot be had
    int w = 0, h = 0;                // texture size; a turned look is larger than the sprite
    SpriteLook look;                 // what of the asked look is in the pixels; the copy applies the rest
    PixelBounds bounds;
};

class SvgCache {
public:
    static constexpr int kMaxSide = 4096;
    // A picture whose tint keeps changing (a colour animation) would bake a
    // texture every frame; past this many tints its copies are modulated
    // instead. Likewise past kMaxLooks looks of any kind, fades included.
    static constexpr int kMaxTints = 32;
    static constexpr int kMaxLooks = 256;

    SvgCache(SDL_Renderer* renderer, std::string art_dir = DefaultArtDir(), size_t max_bytes = 64u << 20);
    ~SvgCache();
    SvgCache(const SvgCache&) = delete;
    SvgCache& operator=(const SvgCache&) = delete;

    // The texture of art_dir/<name>.svg at w x h pixels (each clamped to
    // 1..kMaxSide), or null when the sprite cannot be had.
    SDL_Texture* Get(std::string_view name, int w, int h) { return Image(name, w, h).texture; }
    // The same picture with a look baked in, made from the plain one's pixels
    // (kept once a look of it is asked for, and counted in the budget).
    SpriteImage Image(std::string_view name, int w, int h, const SpriteLook& look = {});
    // While held, textures the cache lets go of stay alive until Release, so
    // a frame can queue draws of them and issue the draws later.
    void Hold() { hold_.Hold(); }
    void Release() { hold_.Release(); }
    // Whether art_dir/<name>.svg can be read, without rasterising it.
    bool Has(std::string_view name) { return Source(name) != nullptr; }
    // Forgets every texture (the GPU lost them, or memory is short); each is
    // rasterised again when next drawn.
    void DropTextures();

    void set_max_bytes(size_t max_bytes) {
        max_bytes_ = max_bytes;
        Evict();
    }
    const std::string& art_dir() const { return art_dir_; }
    size_t bytes() const { return bytes_; }
    size_t entries() const { return lru_.size(); }
    size_t rasterised() const { return rasterised_; }  // cache misses so far
    size_t looks_made() const { return looks_made_; }  // looks baked so far

private:
    struct Entry {
        uint64_t hash;
        std::string name;
        int w, h;
        SpriteLook look;
        SpriteImage image;
        SDL_Surface* pixels = nullptr;  // the plain picture's pixels, once a look needs them
        size_t bytes = 0;
        int tints = 0;  // tinted looks made from these pixels
        int looks = 0;  // looks of any kind made from them
    };
    using Slot = std::list<Entry>::iterator;
    struct StringHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    const std::string* Source(std::string_view name);
    Slot Find(uint64_t key, std::string_view name, int w, int h, const SpriteLook& look);
    SDL_Surface* Rasterise(const std::string& svg, std::string_view name, int w, int h);
    Slot Insert(uint64_t key, std::string_view name, int w, int h, const SpriteLook& look, SDL_Surface* pixels);
    void Forget(Entry& e);
    void Evict();

    SDL_Renderer* renderer_;
    std::string art_dir_;
    size_t max_bytes_;
    size_t bytes_ = 0;
    size_t rasterised_ = 0;
    size_t looks_made_ = 0;
    TextureHold hold_;
    std::list<Entry> lru_;
    std::unordered_map<uint64_t, std::list<Entry>::iterator> index_;
    // file text per name; nullopt once the name failed (reported once)
    std::unordered_map<std::string, std::optional<std::string>, StringHash, std::equal_to<>> sources_;
};

}  // namespace plat
