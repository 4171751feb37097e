/*
 * Turns text with inline colour tags into wrapped, aligned, optionally outlined textures, and
 * keeps them for reuse under a byte budget. Markup becomes coloured runs, runs become word, space
 * and newline tokens, and a line builder lays those out using a measuring function passed in, so
 * wrapping itself needs no font. The cache looks a text and style up by hash and, on a miss,
 * wraps, draws and stores it, dropping the least recently used pictures when over budget.
 * Measuring follows the same wrapping and padding as drawing, so the two have to change together.
 */
#include "platform/text.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstdio>

namespace plat {

// ---- markup -------------------------------------------------------------

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Needs at least two characters in `s`; MatchOpenTag checks the digit count before it calls. "1F"
// gives 1 * 16 + 15 = 31, and `out` is left alone when either digit is bad.
bool ParseHexByte(std::string_view s, uint8_t& out) {
    int hi = HexDigit(s[0]), lo = HexDigit(s[1]);
    if (hi < 0 || lo < 0) return false;
    out = uint8_t(hi * 16 + lo);
    return true;
}

// "<color=#RRGGBB>" or "<color=#RRGGBBAA>" at the start of s; returns the tag
// length or 0.
size_t MatchOpenTag(std::string_view s, eng::Color base, eng::Color& out) {
    constexpr std::string_view kOpen = "<color=#";
    if (s.substr(0, kOpen.size()) != kOpen) return 0;
    size_t close = s.find('>', kOpen.size());
    if (close == std::string_view::npos) return 0;
    std::string_view hex = s.substr(kOpen.size(), close - kOpen.size());
    if (hex.size() != 6 && hex.size() != 8) return 0;
    // Starting from `base` means a six-digit tag takes the base alpha, not that of an enclosing
    // tag. `out` is written only once every byte has parsed. For "<color=#ff0000>" the '>' is at
    // index 14, so the length returned is 15.
    eng::Color c = base;
    if (!ParseHexByte(hex.substr(0, 2), c.r) || !ParseHexByte(hex.substr(2, 2), c.g) ||
        !ParseHexByte(hex.substr(4, 2), c.b))
        return 0;
    if (hex.size() == 8 && !ParseHexByte(hex.substr(6, 2), c.a)) return 0;
    out = c;
    return close + 1;
}

// Joins neighbours of equal colour into one run, so text cut up by tags, tokens or single
// characters is measured and drawn in as few pieces as possible. Empty pieces are dropped, so a
// tag pair with nothing inside leaves no run.
void Append(std::vector<TextRun>& runs, std::string_view piece, eng::Color color) {
    if (piece.empty()) return;
    if (!runs.empty() && runs.back().color == color)
        runs.back().text.append(piece);
    else
        runs.push_back({std::string(piece), color});
}

}  // namespace

// Tags nest through a stack of colours whose bottom entry is `base`. Malformed tags and a closing
// tag with nothing open stay in the text as written; a tag left open colours everything to the
// end.
std::vector<TextRun> ParseColorMarkup(std::string_view text, eng::Color base) {
    constexpr std::string_view kClose = "</color>";
    std::vector<TextRun> runs;
    std::vector<eng::Color> stack{base};
    size_t plain_from = 0, i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        std::string_view rest = text.substr(i);
        eng::Color opened;
        size_t tag = MatchOpenTag(rest, base, opened);
        // Requiring more than one entry keeps `base` on the stack, so stack.back() stays valid.
        bool closing = tag == 0 && stack.size() > 1 && rest.substr(0, kClose.size()) == kClose;
        if (tag == 0 && !closing) {
            ++i;
            continue;
        }
        // The text before the tag has to be stored before the stack changes, as it still belongs
        // to the old colour.
        Append(runs, text.substr(plain_from, i - plain_from), stack.back());
        if (closing) {
            stack.pop_back();
            tag = kClose.size();
        } else {
            stack.push_back(opened);
        }
        i += tag;
        plain_from = i;
    }
    Append(runs, text.substr(plain_from), stack.back());
    return runs;
}

// ---- wrapping -----------------------------------------------------------

namespace {

size_t Utf8Length(std::string_view s, size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte's top bits give the length of the sequence. A stray continuation byte counts
    // as one, so a caller still moves forward on malformed text, and the clamp below keeps a
    // sequence cut short from reaching past the end.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    return std::min(n, s.size() - i);
}

enum class TokenKind { Word, Space, Newline };

struct Token {
    TokenKind kind;
    std::vector<TextRun> parts;  // a word may change colour midway
};

// Only ' ' and '\n' separate words; a tab is part of a word. Looking at single bytes works for
// UTF-8, since the bytes of a multi-byte character are all 0x80 or above.
TokenKind KindOf(char c) {
    return c == '\n' ? TokenKind::Newline : c == ' ' ? TokenKind::Space : TokenKind::Word;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Where a word may break without a space: after a letter outside ASCII that
// a digit follows, so a long amount ("9999간9999구9999가") breaks after a unit
// and never inside its digits.
size_t BreakInWord(std::string_view s, size_t from, size_t to) {
    // Starting one past `from` matters: a piece that begins at a break would otherwise match there
    // again and have length zero, and Tokenize would never advance. In the example above each unit
    // takes three bytes, so the breaks fall at bytes 7 and 14.
    for (size_t i = from + 1; i < to; ++i)
        if (IsDigit(s[i]) && static_cast<unsigned char>(s[i - 1]) >= 0x80) return i;
    return to;
}

// Tokens run across colour changes: "ab" in red followed by "cd" in blue is one word with two
// parts, so a tag never creates a place to wrap. Each newline is a token of its own, which is how
// blank lines survive.
std::vector<Token> Tokenize(const std::vector<TextRun>& runs) {
    std::vector<Token> tokens;
    bool split = false;  // the last word ended at a break inside it
    for (const auto& run : runs) {
        size_t i = 0;
        while (i < run.text.size()) {
            TokenKind kind = KindOf(run.text[i]);
            size_t j = i + 1;
            if (kind != TokenKind::Newline)
                while (j < run.text.size() && KindOf(run.text[j]) == kind) ++j;
            if (kind == TokenKind::Word) j = BreakInWord(run.text, i, j);
            std::string_view piece(run.text.data() + i, j - i);
            bool joins = !tokens.empty() && tokens.back().kind == kind && kind != TokenKind::Newline && !split;
            if (!joins) tokens.push_back({kind, {}});
            Append(tokens.back().parts, piece, run.color);
            // Stopping while the next byte is still a word byte means BreakInWord cut here, so the
            // next piece must start a new token instead of joining this one.
            split = kind == TokenKind::Word && j < run.text.size() && KindOf(run.text[j]) == TokenKind::Word;
            i = j;
        }
    }
    return tokens;
}

// Builds lines greedily, one token at a time. `lines_` holds at least one line from the
// constructor on, so back() is valid until Take moves the lines out. It keeps a reference to the
// measuring function and a pointer to a pending space token, so both must outlive it and the token
// vector must not grow meanwhile.
class LineBuilder {
public:
    LineBuilder(int wrap_px, const MeasureFn& measure) : wrap_(wrap_px), measure_(measure) {
        lines_.emplace_back();
    }

    // Pending spaces are discarded, so spaces at the end of a line add no width and cannot shift
    // centred or right-aligned text.
    void Newline() {
        lines_.emplace_back();
        width_ = 0;
        wrapped_ = false;
        pending_ = nullptr;
    }

    void Space(const Token& t) {
        if (!Empty()) {
            pending_ = &t;  // placed only if a word follows on this line
            return;
        }
        if (!wrapped_) Place(t.parts, Width(t.parts));  // a paragraph's leading spaces stay
    }

    void Word(const Token& t) {
        const int w = Width(t.parts);
        const int space = pending_ ? Width(pending_->parts) : 0;
        // The waiting space counts towards the fit: with a wrap of 100 and 60 used, a space of 5
        // and a word of 35 just fit, while a word of 40 makes 105 and wraps. Wrapping drops the
        // space; staying on the line places it.
        if (wrap_ > 0 && !Empty() && width_ + space + w > wrap_)
            Wrap();
        else
            Flush();
        // Still too wide here means the word exceeds a whole line by itself, so it is cut between
        // characters.
        if (wrap_ > 0 && width_ + w > wrap_)
            PlaceByCharacter(t.parts);
        else
            Place(t.parts, w);
    }

    std::vector<TextLine> Take() { return std::move(lines_); }

private:
    bool Empty() const { return lines_.back().empty(); }

    int Width(const std::vector<TextRun>& parts) const {
        int w = 0;
        for (const auto& p : parts) w += measure_(p.text);
        return w;
    }

    void Flush() {
        if (pending_) Place(pending_->parts, Width(pending_->parts));
        pending_ = nullptr;
    }

    void Wrap() {
        pending_ = nullptr;
        lines_.emplace_back();
        width_ = 0;
        wrapped_ = true;
    }

    void Place(const std::vector<TextRun>& parts, int w) {
        for (const auto& p : parts) Append(lines_.back(), p.text, p.color);
        width_ += w;
    }

    void PlaceByCharacter(const std::vector<TextRun>& parts) {
        for (const auto& p : parts) {
            for (size_t i = 0; i < p.text.size();) {
                size_t n = Utf8Length(p.text, i);
                std::string_view ch(p.text.data() + i, n);
                int cw = measure_(ch);
                // The Empty test lets a character wider than the wrap width have a line to itself
                // instead of leaving blank lines before it.
                if (!Empty() && width_ + cw > wrap_) Wrap();
                Append(lines_.back(), ch, p.color);
                width_ += cw;
                i += n;
            }
        }
    }

    int wrap_;
    const MeasureFn& measure_;
    std::vector<TextLine> lines_;
    int width_ = 0;
    bool wrapped_ = false;          // the current line began at a wrap
    const Token* pending_ = nullptr;  // spaces waiting for the next word
};

}  // namespace

// A `wrap_px` of zero or less breaks only at newlines. Empty input still gives one empty line.
std::vector<TextLine> WrapRuns(const std::vector<TextRun>& runs, int wrap_px, const MeasureFn& measure) {
    std::vector<Token> tokens = Tokenize(runs);
    LineBuilder lines(wrap_px, measure);
    for (const auto& t : tokens) {
        switch (t.kind) {
            case TokenKind::Newline: lines.Newline(); break;
            case TokenKind::Space: lines.Space(t); break;
            case TokenKind::Word: lines.Word(t); break;
        }
    }
    return lines.Take();
}

// ---- rendering and cache ----------------------------------------------------

namespace {

// Takes the running hash as `h`, so several blocks can be chained into one value.
uint64_t Fnv(uint64_t h, const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

uint64_t HashOf(std::string_view text, const TextStyle& s) {
    uint64_t h = Fnv(1469598103934665603ull, text.data(), text.size());
    // The fields are copied into one array of equal-sized integers so that no padding bytes, whose
    // contents may differ between equal styles, enter the hash.
    const int32_t fields[] = {s.px,        int(s.face),  s.color.r,  s.color.g,   s.color.b,
                              s.color.a,   s.outline.r,  s.outline.g, s.outline.b, s.outline.a,
                              s.outline_px, s.wrap_px,   int(s.align)};
    return Fnv(h, fields, sizeof fields);
}

// Straight-alpha "over" of ARGB8888 src onto ARGB8888 dst at (x, y). SDL's own
// blend darkens edges when the destination starts transparent.
void BlendOver(const SDL_Surface* src, SDL_Surface* dst, int x, int y) {
    for (int sy = 0; sy < src->h; ++sy) {
        int dy = y + sy;
        if (dy < 0 || dy >= dst->h) continue;
        const auto* srow = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) + sy * src->pitch);
        auto* drow = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + dy * dst->pitch);
        for (int sx = 0; sx < src->w; ++sx) {
            int dx = x + sx;
            if (dx < 0 || dx >= dst->w) continue;
            uint32_t s = srow[sx], d = drow[dx];
            uint32_t sa = s >> 24;
            // Past this point `sa` is at least 1, so `oa` cannot be zero when mix divides by it.
            // Over a clear pixel `oa` equals `sa` and the source colour comes through unchanged.
            if (sa == 0) continue;
            uint32_t da = d >> 24;
            uint32_t oa = sa + da * (255 - sa) / 255;
            auto mix = [&](int shift) {
                uint32_t sc = (s >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
                return (sc * sa + dc * da * (255 - sa) / 255) / oa;
            };
            drow[dx] = (oa << 24) | (mix(16) << 16) | (mix(8) << 8) | mix(0);
        }
    }
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

SurfacePtr RenderPiece(TTF_Font* font, const std::string& text, eng::Color c) {
    SurfacePtr s(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{c.r, c.g, c.b, c.a}));
    // The conversion runs before reset frees the old surface. If rendering or conversion fails the
    // result is null, and the caller skips that piece.
    if (s && s->format->format != SDL_PIXELFORMAT_ARGB8888)
        s.reset(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    return s;
}

// `block_w` is the widest line, so the offset is not negative. A line of 120 in a block of 200
// starts at 80 when right-aligned and at 40 when centred.
int AlignOffset(eng::TextAlign align, int block_w, int line_w) {
    switch (align) {
        case eng::TextAlign::Left: return 0;
        case eng::TextAlign::Right: return block_w - line_w;
        case eng::TextAlign::Center: break;
    }
    return (block_w - line_w) / 2;
}

}  // namespace

int MeasureWith(TTF_Font* font, std::string_view text) {
    if (text.empty()) return 0;
    // SDL_ttf needs a terminated string, while the view may be a slice from the middle of a longer
    // one.
    std::string tmp(text);
    int w = 0, h = 0;
    TTF_SizeUTF8(font, tmp.c_str(), &w, &h);
    return w;
}

// Adds up runs measured separately, the same way Render advances from run to run, so the alignment
// matches what is drawn.
int LineWidth(TTF_Font* font, const TextLine& line) {
    int w = 0;
    for (const auto& run : line) w += MeasureWith(font, run.text);
    return w;
}

TextCache::TextCache(SDL_Renderer* renderer, FontLibrary& fonts, size_t max_bytes)
    : renderer_(renderer), fonts_(fonts), max_bytes_(max_bytes) {}

TextCache::~TextCache() {
    DropTextures();
}

// `index_` holds iterators into `lru_`, so the two must be cleared together, and the byte count
// with them.
void TextCache::DropTextures() {
    for (auto& e : lru_) hold_.Destroy(e.image.texture);
    lru_.clear();
    index_.clear();
    bytes_ = 0;
}

TextImage TextCache::Get(std::string_view text, const TextStyle& style) {
    if (text.empty() || style.px < 1) return {};
    uint64_t h = HashOf(text, style);
    if (auto it = index_.find(h); it != index_.end()) {
        Entry& e = *it->second;
        // The hash only finds a candidate; text and style are compared in full so that a collision
        // cannot return another text's picture.
        if (e.text == text && e.style == style) {
            // Splicing moves the entry to the front without invalidating the iterator kept in
            // `index_`.
            lru_.splice(lru_.begin(), lru_, it->second);
            return e.image;
        }
        hold_.Destroy(e.image.texture);  // hash collision: replace
        bytes_ -= size_t(e.image.w) * e.image.h * 4;
        lru_.erase(it->second);
        index_.erase(it);
    }
    TextImage image = Render(text, style);
    ++renders_;
    lru_.push_front({h, std::string(text), style, image});
    index_[h] = lru_.begin();
    bytes_ += size_t(image.w) * image.h * 4;
    Evict();
    return image;
}

void TextCache::Evict() {
    // The newest entry is kept even if it alone exceeds the budget, because Get is about to return
    // its texture. `e` refers to the last list node, so its hash must be used before pop_back.
    while (bytes_ > max_bytes_ && lru_.size() > 1) {
        Entry& e = lru_.back();
        bytes_ -= size_t(e.image.w) * e.image.h * 4;
        hold_.Destroy(e.image.texture);
        index_.erase(e.hash);
        lru_.pop_back();
    }
}

std::vector<TextLine> TextCache::Lines(std::string_view text, const TextStyle& style) {
    eng::Color base = style.color;
    base.a = 255;
    TTF_Font* fill = fonts_.Get(style.face, style.px);
    return WrapRuns(ParseColorMarkup(text, base), style.wrap_px,
                    [fill](std::string_view s) { return MeasureWith(fill, s); });
}

TextSize TextCache::Measure(std::string_view text, const TextStyle& style) {
    if (text.empty() || style.px < 1) return {};
    const std::vector<TextLine> lines = Lines(text, style);
    TTF_Font* fill = fonts_.Get(style.face, style.px);
    int block_w = 0;
    for (const auto& line : lines) block_w = std::max(block_w, LineWidth(fill, line));
    if (block_w == 0) return {};
    const int pad = style.outline.a > 0 ? std::max(0, style.outline_px) : 0;
    // Padding goes on both sides: two lines with a line skip of 20, a widest line of 100 and a pad
    // of 2 give 104 x 44.
    return {block_w + 2 * pad, int(lines.size()) * TTF_FontLineSkip(fill) + 2 * pad, pad};
}

TextImage TextCache::Render(std::string_view text, const TextStyle& style) {
    eng::Color base = style.color;
    base.a = 255;  // the node's alpha is applied when drawing
    TTF_Font* fill = fonts_.Get(style.face, style.px);
    std::vector<TextLine> lines = WrapRuns(ParseColorMarkup(text, base), style.wrap_px,
                                           [fill](std::string_view s) { return MeasureWith(fill, s); });
    const int pad = style.outline.a > 0 ? std::max(0, style.outline_px) : 0;
    const int line_h = TTF_FontLineSkip(fill);
    std::vector<int> widths;
    int block_w = 0;
    for (const auto& line : lines) {
        widths.push_back(LineWidth(fill, line));
        block_w = std::max(block_w, widths.back());
    }
    if (block_w == 0) return {};
    SurfacePtr canvas(SDL_CreateRGBSurfaceWithFormat(0, block_w + 2 * pad, int(lines.size()) * line_h + 2 * pad,
                                                     32, SDL_PIXELFORMAT_ARGB8888));
    if (!canvas) return {};
    SDL_FillRect(canvas.get(), nullptr, 0);

    // Draws every run once. Both passes step `x` by the plain font's widths, so each outline stays
    // lined up with its own letters.
    auto pass = [&](TTF_Font* font, bool outline, int shift) {
        for (size_t li = 0; li < lines.size(); ++li) {
            int x = AlignOffset(style.align, block_w, widths[li]);
            const int y = int(li) * line_h;
            for (const auto& run : lines[li]) {
                int w = MeasureWith(fill, run.text);
                eng::Color c = outline ? style.outline : run.color;
                // The outline fades with its run: an outline alpha of 200 on a run of alpha 128
                // becomes 100.
                if (outline) c.a = uint8_t(int(c.a) * run.color.a / 255);
                if (auto s = RenderPiece(font, run.text, c)) BlendOver(s.get(), canvas.get(), x + shift, y + shift);
                x += w;
            }
        }
    };
    // All outlines are drawn before any fill, so one run's outline cannot cover its neighbour's
    // letters. Outlined glyphs extend `pad` pixels further on each side, hence shift 0 here and
    // `pad` for the fill.
    if (pad > 0) pass(fonts_.Get(style.face, style.px, pad), true, 0);
    fill = fonts_.Get(style.face, style.px);  // the outline lookup may have reordered the LRU
    pass(fill, false, pad);

    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, canvas.get());
    if (!tex) {
        std::fprintf(stderr, "text: cannot make a texture: %s\n", SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    return {tex, canvas->w, canvas->h, pad};
}

}  // namespace plat
