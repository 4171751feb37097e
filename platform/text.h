#pragma once
// Game text: the <color=#RRGGBB>..</color> markup, line wrapping that suits
// Korean (break at spaces, else at any character), and a cache of rendered
// text blocks so a HUD redrawing the same strings every frame costs nothing.
#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/node.h"
#include "platform/font.h"
#include "platform/texture_hold.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace plat {

struct TextRun {
    std::string text;
    eng::Color color;
    bool operator==(const TextRun&) const = default;
};
using TextLine = std::vector<TextRun>;

// Splits text into colour runs. Text outside any tag takes `base`; tags nest.
// #RRGGBB keeps base's alpha, #RRGGBBAA sets its own. Anything that is not a
// well-formed tag (and a </color> with nothing open) stays as literal text.
std::vector<TextRun> ParseColorMarkup(std::string_view text, eng::Color base);

// Width in pixels of a piece of text in the font being laid out.
using MeasureFn = std::function<int(std::string_view)>;

// Breaks runs into lines at "\n" and, when wrap_px > 0, greedily at spaces;
// a word wider than a line breaks between characters. Spaces where a line
// was wrapped are dropped. Adjacent runs of one colour are merged.
std::vector<TextLine> WrapRuns(const std::vector<TextRun>& runs, int wrap_px, const MeasureFn& measure);

// Width in pixels of a text, and of a whole line of runs, in that font.
int MeasureWith(TTF_Font* font, std::string_view text);
int LineWidth(TTF_Font* font, const TextLine& line);

struct TextStyle {
    int px = 16;                 // em size in output pixels
    FontFace face = FontFace::Bold;
    eng::Color color;            // colour of unmarked text (alpha is applied at draw time)
    eng::Color outline{0, 0, 0, 0};
    int outline_px = 0;          // 0: no outline
    int wrap_px = 0;             // 0: no wrapping
    eng::TextAlign align = eng::TextAlign::Center;
    bool operator==(const TextStyle&) const = default;
};

// A rendered block. The glyphs start `pad` pixels in from each edge (room
// for the outline).
struct TextImage {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0, pad = 0;
};

// The size of the block Get would render, outline included.
struct TextSize {
    int w = 0, h = 0, pad = 0;
};

// A text made to fit a box: what to render and how big it comes out.
struct FittedText {
    std::string text;  // the text itself, or its head cut with "…"
    TextStyle style;   // the style with the size that fits
    TextSize size;
    bool cut = false;
};

// The text and its markup rebuilt from lines: runs of the base colour stay
// plain, others get a <color=#RRGGBBAA> tag; lines are joined with "\n".
std::string JoinMarkup(const std::vector<TextLine>& lines, eng::Color base);

class TextCache {
public:
    TextCache(SDL_Renderer* renderer, FontLibrary& fonts, size_t max_bytes = 24u << 20);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Null texture for empty or unrenderable text. A hit does not allocate.
    TextImage Get(std::string_view text, const TextStyle& style);

    // The block's size without rendering it; {0, 0} for empty text.
    TextSize Measure(std::string_view text, const TextStyle& style);

    // Forgets every texture (the GPU lost them, or memory is short); each
    // text is rendered again when next drawn. Measures and fits stay.
    void DropTextures();

    // Fits text into box_w x box_h output pixels, outline included: at the
    // style's size when it fits, else at the largest size down to min_px
    // that fits, else cut with "…" at min_px (smaller only when one line of
    // min_px is taller than the box). Wrapped text keeps its wrap width.
    // The answer is cached; it stays valid until the next Fit.
    const FittedText& Fit(std::string_view text, const TextStyle& style, int box_w, int box_h, int min_px);

    // While held, textures the cache lets go of stay alive until Release, so
    // a frame can queue draws of them and issue the draws later.
    void Hold() { hold_.Hold(); }
    void Release() { hold_.Release(); }

    size_t bytes() const { return bytes_; }
    size_t entries() const { return lru_.size(); }
    size_t renders() const { return renders_; }  // cache misses so far

private:
    struct Entry {
        uint64_t hash;
        std::string text;
        TextStyle style;
        TextImage image;
    };
    TextImage Render(std::string_view text, const TextStyle& style);
    std::vector<TextLine> Lines(std::string_view text, const TextStyle& style);
    FittedText FitUncached(std::string_view text, const TextStyle& style, int box_w, int box_h, int min_px);
    void Evict();

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    TextureHold hold_;
    size_t max_bytes_;
    size_t bytes_ = 0;
    size_t renders_ = 0;
    std::list<Entry> lru_;  // front = most recent
    std::unordered_map<uint64_t, std::list<Entry>::iterator> index_;

    struct FitEntry {
        std::string text;
        TextStyle style;
        int box_w, box_h, min_px;
        FittedText fit;
    };
    std::unordered_map<uint64_t, FitEntry> fits_;  // cleared whole when it grows large
};

}  // namespace plat
