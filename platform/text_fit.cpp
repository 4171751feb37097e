// Shrinking a text into its box, and the "…" cut when even the smallest
// legible size is too big.
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "platform/text.h"

namespace plat {

namespace {

constexpr const char* kEllipsis = "…";

// Drops the last UTF-8 character of the line (and a run it empties).
bool DropLastCharacter(TextLine& line) {
    while (!line.empty() && line.back().text.empty()) line.pop_back();
    // False means no character was left to drop.
    if (line.empty()) return false;
    std::string& t = line.back().text;
    // The loop above leaves a last run with text, so size() - 1 cannot wrap. Stepping back over
    // 10xxxxxx bytes reaches the character's lead byte: for "…" (E2 80 A6) i goes from 2 to 0 and
    // all three bytes go.
    size_t i = t.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) --i;
    t.erase(i);
    if (t.empty()) line.pop_back();
    return true;
}

// Cuts the line so that it and a trailing "…" fit max_w; false when not even
// the "…" alone fits.
bool CutWithEllipsis(TTF_Font* font, TextLine& line, int max_w, eng::Color ellipsis_color) {
    const int dots = MeasureWith(font, kEllipsis);
    if (dots > max_w) return false;
    while (!line.empty() && LineWidth(font, line) + dots > max_w) DropLastCharacter(line);
    // Spaces before the "…" only waste room.
    while (!line.empty() && !line.back().text.empty() && line.back().text.back() == ' ') {
        line.back().text.pop_back();
        if (line.back().text.empty()) line.pop_back();
    }
    // The "…" takes the colour of the text it follows and joins that run; the fallback colour
    // serves only a line cut down to nothing.
    const eng::Color c = line.empty() ? ellipsis_color : line.back().color;
    if (!line.empty() && line.back().color == c)
        line.back().text += kEllipsis;
    else
        line.push_back({kEllipsis, c});
    return true;
}

std::string Hex(eng::Color c) {
    char buf[10];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return buf;
}

uint64_t FitKey(std::string_view text, const TextStyle& s, int box_w, int box_h, int min_px) {
    uint64_t h = std::hash<std::string_view>{}(text);
    // Fit compares the whole style, so a field missing here could not return a wrong fit, but
    // requests differing only in it would keep overwriting each other.
    const int fields[] = {s.px,          int(s.face), s.color.r,  s.color.g, s.color.b, s.color.a,
                          s.outline.r,   s.outline.g, s.outline.b, s.outline.a, s.outline_px, s.wrap_px,
                          int(s.align),  box_w,       box_h,      min_px};
    for (int f : fields) h = (h ^ uint64_t(uint32_t(f))) * 1099511628211ull;
    return h;
}

}  // namespace

std::string JoinMarkup(const std::vector<TextLine>& lines, eng::Color base) {
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out += '\n';
        for (const auto& run : lines[i]) {
            // The tag carries alpha because a six-digit one would take the base's alpha when
            // parsed again.
            if (run.color == base)
                out += run.text;
            else
                out += "<color=#" + Hex(run.color) + ">" + run.text + "</color>";
        }
    }
    return out;
}

const FittedText& TextCache::Fit(std::string_view text, const TextStyle& style, int box_w, int box_h,
                                 int min_px) {
    const uint64_t key = FitKey(text, style, box_w, box_h, min_px);
    if (auto it = fits_.find(key); it != fits_.end()) {
        const FitEntry& e = it->second;
        // Different requests can share a hash, so a hit counts only when every input matches;
        // otherwise the entry is overwritten below.
        if (e.text == text && e.style == style && e.box_w == box_w && e.box_h == box_h && e.min_px == min_px)
            return e.fit;
    }
    // Clearing destroys every FittedText handed out before, which is why a returned reference
    // lasts only until the next Fit.
    if (fits_.size() > 4096) fits_.clear();
    FitEntry& e = fits_[key];
    e = {std::string(text), style, box_w, box_h, min_px, FitUncached(text, style, box_w, box_h, min_px)};
    return e.fit;
}

FittedText TextCache::FitUncached(std::string_view text, const TextStyle& style, int box_w, int box_h,
                                  int min_px) {
    auto at = [&](int px) {
        TextStyle s = style;
        s.px = px;
        return s;
    };
    auto fits = [&](const TextSize& z) { return z.w <= box_w && z.h <= box_h; };
    FittedText out{std::string(text), style, Measure(text, style)};
    if (fits(out.size)) return out;

    // The largest size that fits, between the legible minimum and the style's.
    min_px = std::clamp(min_px, 1, style.px);
    // Binary search, relying on smaller sizes fitting whenever a larger one does. The full size
    // has already failed, so hi starts below it. With style.px 20 and min_px 10, the first try is
    // (10 + 19) / 2 = 14; if it fits, the search goes on in 15..19. If min_px equals style.px the
    // loop never runs and best stays 0.
    int lo = min_px, hi = style.px - 1, best = 0;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        if (fits(Measure(text, at(mid)))) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    if (best > 0) {
        out.style = at(best);
        out.size = Measure(text, out.style);
        return out;
    }

    // Even the minimum is too big: keep what fits at that size and cut it.
    const int pad = style.outline.a > 0 ? std::max(0, style.outline_px) : 0;
    int px = min_px;
    while (px > 1 && TTF_FontLineSkip(fonts_.Get(style.face, px)) + 2 * pad > box_h) --px;
    out.style = at(px);
    out.cut = true;
    TTF_Font* font = fonts_.Get(style.face, px);
    std::vector<TextLine> lines = Lines(text, out.style);
    const int line_h = TTF_FontLineSkip(font);
    // At least one line is kept, even in a box too low for it. With box_h 50, pad 2 and line_h 20,
    // 46 / 20 leaves room for 2 lines.
    const size_t room = size_t(std::max(1, (box_h - 2 * pad) / std::max(1, line_h)));
    const bool dropped = lines.size() > room;
    if (dropped) lines.resize(room);
    eng::Color base = style.color;
    base.a = 255;
    int max_w = box_w - 2 * pad;
    if (style.wrap_px > 0) max_w = std::min(max_w, style.wrap_px);  // so the cut lines wrap as they are
    for (size_t i = 0; i < lines.size(); ++i) {
        const bool last = i + 1 == lines.size();
        // The last kept line gets a "…" even when it is narrow enough, to show that lines below it
        // were dropped.
        if ((last && dropped) || LineWidth(font, lines[i]) > max_w) {
            // When not even the "…" fits the width, the whole text is given up: empty, zero size,
            // with cut still set.
            if (!CutWithEllipsis(font, lines[i], max_w, base)) {
                out.text.clear();
                out.size = {};
                return out;
            }
        }
    }
    out.text = JoinMarkup(lines, base);
    // Measured again from the joined markup, since cutting changed the lines.
    out.size = Measure(out.text, out.style);
    return out;
}

}  // namespace plat
