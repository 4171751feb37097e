/*
 * Loads SVG sprites from the art folder and keeps them as textures at the requested size, along
 * with variants that have a tint, fade, flip or turn baked in. Image drives it: a request is
 * looked up by hash, and on a miss the file text is stretched and rasterised, or a look is derived
 * from the plain picture's pixels. The list holds entries in order of use, the index points into
 * it, and the byte total has to change together with both. Insert may push older entries out, so
 * iterators to other entries must not be used after it.
 */
#include "platform/svg_cache.h"
#include "engine/files.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#ifndef TOSEONG_ASSET_DIR
#define TOSEONG_ASSET_DIR "assets"
#endif

namespace plat {

std::string DefaultArtDir() {
    const char* env = std::getenv("TOSEONG_ASSETS");
    // A variable that is set but empty counts as unset.
    std::string base = env && *env ? env : TOSEONG_ASSET_DIR;
    return base + "/art";
}

bool IsSafeSpriteName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    // The cast keeps bytes from 0x80 up, as in UTF-8 names, from looking like control characters
    // where char is signed.
    for (char c : name)
        if (c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
    size_t start = 0;
    // The bound is <= so that a trailing slash yields one last empty part and is refused: "ui/"
    // gives "ui", then "" at start 3.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

namespace {

// Start and one-past-end of the root <svg ...> tag, or npos.
std::pair<size_t, size_t> FindRootTag(std::string_view svg) {
    size_t at = 0;
    while ((at = svg.find("<svg", at)) != std::string_view::npos) {
        // The character after "<svg" must end the tag name, so an element such as <svgfoo> is
        // passed over.
        char next = at + 4 < svg.size() ? svg[at + 4] : '\0';
        if (next == ' ' || next == '\t' || next == '\n' || next == '\r' || next == '>' || next == '/') break;
        at += 4;
    }
    if (at == std::string_view::npos) return {at, at};
    // A '>' inside a quoted attribute value does not close the tag, so the open quote is tracked.
    char quote = 0;
    for (size_t i = at + 4; i < svg.size(); ++i) {
        char c = svg[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return {at, i + 1};
        }
    }
    return {std::string_view::npos, std::string_view::npos};
}

float LeadingNumber(const std::string& s) { return std::strtof(s.c_str(), nullptr); }

}  // namespace

// Drops the root's width, height and preserveAspectRatio and writes new ones, leaving the viewBox
// to define the drawing's extent. A 32 x 16 picture asked for at 64 x 64 is thus scaled by 2
// across and 4 down. Text without a complete root tag comes back unchanged.
std::string StretchSvg(std::string_view svg, int w, int h) {
    auto [begin, end] = FindRootTag(svg);
    if (begin == std::string_view::npos) return std::string(svg);
    std::string tag(svg.substr(begin + 4, end - begin - 4));
    bool self_closing = tag.size() >= 2 && tag[tag.size() - 2] == '/';

    static const std::regex kAttr(R"(([A-Za-z_:][-A-Za-z0-9_:.]*)\s*=\s*("[^"]*"|'[^']*'))");
    std::string kept, width, height;
    bool has_view_box = false;
    for (std::sregex_iterator it(tag.begin(), tag.end(), kAttr), stop; it != stop; ++it) {
        std::string name = (*it)[1], value = (*it)[2];
        std::string bare = value.substr(1, value.size() - 2);
        if (name == "width") width = bare;
        else if (name == "height") height = bare;
        else if (name == "preserveAspectRatio") continue;
        else {
            has_view_box |= name == "viewBox";
            kept += " " + name + "=" + value;
        }
    }
    if (!has_view_box) {
        // Without a viewBox the old size becomes one; units are ignored, so width="32px"
        // height="16" gives "0 0 32 16". A missing size reads as 0.
        float vw = LeadingNumber(width), vh = LeadingNumber(height);
        if (vw <= 0 || vh <= 0) return std::string(svg);  // nothing to stretch from
        std::ostringstream vb;
        vb << " viewBox=\"0 0 " << vw << ' ' << vh << '"';
        kept += vb.str();
    }
    std::ostringstream out;
    out << svg.substr(0, begin) << "<svg" << kept << " width=\"" << w << "\" height=\"" << h
        << "\" preserveAspectRatio=\"none\"" << (self_closing ? "/>" : ">") << svg.substr(end);
    return out.str();
}

SvgCache::SvgCache(SDL_Renderer* renderer, std::string art_dir, size_t max_bytes)
    : renderer_(renderer), art_dir_(std::move(art_dir)), max_bytes_(max_bytes) {}

SvgCache::~SvgCache() {
    DropTextures();
}

void SvgCache::DropTextures() {
    for (auto& e : lru_) Forget(e);
    lru_.clear();
    index_.clear();
    bytes_ = 0;
}

// Releases what the entry owns but leaves bytes_, the list and the index to the caller. The
// texture goes through hold_ because queued draws may still need it.
void SvgCache::Forget(Entry& e) {
    hold_.Destroy(e.image.texture);
    if (e.pixels) SDL_FreeSurface(e.pixels);
    e.pixels = nullptr;
}

const std::string* SvgCache::Source(std::string_view name) {
    if (auto it = sources_.find(name); it != sources_.end()) return it->second ? &*it->second : nullptr;
    // The empty slot is made before any check, so a refused name or unreadable file is remembered
    // and later calls return null without another message.
    auto& slot = sources_[std::string(name)];
    if (!IsSafeSpriteName(name)) {
        std::fprintf(stderr, "sprite: refusing name \"%.*s\"\n", int(name.size()), name.data());
        return nullptr;
    }
    std::string path = art_dir_ + "/" + std::string(name) + ".svg";
    std::optional<std::string> text = eng::files::Read(path);
    if (!text) {
        std::fprintf(stderr, "sprite: missing %s\n", path.c_str());
        return nullptr;
    }
    slot = std::move(*text);
    return &*slot;
}

namespace {

uint64_t KeyOf(std::string_view name, int w, int h, const SpriteLook& look) {
    uint64_t k = std::hash<std::string_view>{}(name);
    k ^= (uint64_t(uint32_t(w)) << 32 | uint32_t(h)) * 0x9E3779B97F4A7C15ull;
    // Each field gets its own bits: colours in 0 to 23, flips in 24 and 25, opacity in 26 to 33,
    // turn from 34 up.
    const uint64_t l = uint64_t(look.r) | uint64_t(look.g) << 8 | uint64_t(look.b) << 16 |
                       uint64_t(look.flip_x) << 24 | uint64_t(look.flip_y) << 25 | uint64_t(look.a) << 26 |
                       uint64_t(uint32_t(look.turn)) << 34;
    k ^= (l + 0x632BE59BD9B4E019ull) * 0xC2B2AE3D27D4EB4Full;
    return k;
}

}  // namespace

SvgCache::Slot SvgCache::Find(uint64_t key, std::string_view name, int w, int h, const SpriteLook& look) {
    auto it = index_.find(key);
    if (it == index_.end()) return lru_.end();
    Entry& e = *it->second;
    // Equal hashes do not prove equal requests, so the full request is compared.
    if (e.w == w && e.h == h && e.look == look && e.name == name) {
        // Splicing moves the node without invalidating iterators, so the index needs no update.
        lru_.splice(lru_.begin(), lru_, it->second);
        return lru_.begin();
    }
    bytes_ -= e.bytes;  // hash collision: the newcomer takes the slot
    Forget(e);
    lru_.erase(it->second);
    index_.erase(it);
    return lru_.end();
}

// Takes ownership of pixels, which must not be null, and frees them even on failure. The entry is
// filed under the requested w and h, while image.w and image.h are the surface's own, larger for a
// turned look.
SvgCache::Slot SvgCache::Insert(uint64_t key, std::string_view name, int w, int h, const SpriteLook& look,
                                SDL_Surface* pixels) {
    SpriteImage image;
    image.bounds = Measure(pixels);
    image.w = pixels->w;
    image.h = pixels->h;
    image.look = look;
    image.texture = SDL_CreateTextureFromSurface(renderer_, pixels);
    SDL_FreeSurface(pixels);
    if (!image.texture) return lru_.end();
    SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
    const size_t bytes = size_t(image.w) * image.h * 4;
    lru_.push_front({key, std::string(name), w, h, look, image, nullptr, bytes});
    index_[key] = lru_.begin();
    bytes_ += bytes;
    // Evict keeps at least one entry, so the new one at the front survives even if it alone
    // exceeds the budget.
    Evict();
    return lru_.begin();
}

SpriteImage SvgCache::Image(std::string_view name, int w, int h, const SpriteLook& look) {
    w = std::clamp(w, 1, kMaxSide);
    h = std::clamp(h, 1, kMaxSide);
    const uint64_t key = KeyOf(name, w, h, look);
    if (Slot hit = Find(key, name, w, h, look); hit != lru_.end()) return hit->image;
    const std::string* svg = Source(name);
    if (!svg) return {};
    if (look.plain()) {
        SDL_Surface* pixels = Rasterise(*svg, name, w, h);
        if (!pixels) return {};
        Slot made = Insert(key, name, w, h, look, pixels);
        return made == lru_.end() ? SpriteImage{} : made->image;
    }
    // A look is made from the plain picture's pixels, kept beside its texture.
    const SpriteLook plain;
    const uint64_t base_key = KeyOf(name, w, h, plain);
    Slot base = Find(base_key, name, w, h, plain);
    // The plain picture may be absent, or cached as a texture only; in the second case just its
    // pixels are made again.
    if (base == lru_.end() || !base->pixels) {
        SDL_Surface* pixels = Rasterise(*svg, name, w, h);
        if (!pixels) return {};
        if (base == lru_.end()) {
            // Insert frees the surface it is given, so the copy to keep must be made first.
            SDL_Surface* copy = SDL_DuplicateSurface(pixels);
            base = Insert(base_key, name, w, h, plain, pixels);
            pixels = copy;
            if (base == lru_.end()) {
                SDL_FreeSurface(pixels);
                return {};
            }
        }
        base->pixels = pixels;
        // The kept pixels cost as much as the texture: at 100 x 50 the entry grows from 20000 to
        // 40000 bytes. Both totals must rise alike, since eviction subtracts the entry's figure.
        base->bytes += size_t(w) * h * 4;
        bytes_ += size_t(w) * h * 4;
    }
    if ((look.tinted() && base->tints >= kMaxTints) || (look.a != 255 && base->looks >= kMaxLooks)) {
        SpriteLook less = look;  // the copy modulates what is not baked
        if (base->tints >= kMaxTints) less.r = less.g = less.b = 255;
        if (base->looks >= kMaxLooks) less.a = 255;
        // Recurses at most once more, as the parts over their limit are now neutral. The returned
        // look tells the caller what was baked.
        return Image(name, w, h, less);
    }
    // Counted before the Insert below, which may evict the base; the counts go with it and start
    // again from zero.
    if (look.tinted()) ++base->tints;
    ++base->looks;
    ++looks_made_;
    SDL_Surface* looked = base->pixels ? ApplyLook(base->pixels, look) : nullptr;
    if (!looked) return {};
    Slot made = Insert(key, name, w, h, look, looked);
    return made == lru_.end() ? SpriteImage{} : made->image;
}

SDL_Surface* SvgCache::Rasterise(const std::string& svg, std::string_view name, int w, int h) {
    ++rasterised_;
    std::string sized = StretchSvg(svg, w, h);
    // The stream reads sized in place, so that string must outlive it.
    SDL_RWops* rw = SDL_RWFromConstMem(sized.data(), int(sized.size()));
    SDL_Surface* raw = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!raw) {
        std::fprintf(stderr, "sprite: cannot rasterise %.*s: %s\n", int(name.size()), name.data(), IMG_GetError());
        // This destroys the text svg refers to, so svg must not be used afterwards.
        sources_[std::string(name)].reset();  // do not try (and report) again
        return nullptr;
    }
    // Same format as the targets, so drawing is a plain blit.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    return argb;
}

void SvgCache::Evict() {
    while (bytes_ > max_bytes_ && lru_.size() > 1) {
        Entry& e = lru_.back();
        bytes_ -= e.bytes;
        Forget(e);
        // The index entry goes first, because e refers into the node that pop_back destroys.
        index_.erase(e.hash);
        lru_.pop_back();
    }
}

}  // namespace plat
