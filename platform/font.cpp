#include "platform/font.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace plat {

namespace {

const char* FileName(FontFace face) {
    switch (face) {
        case FontFace::Bold: return "NanumSquareRoundB.ttf";
        case FontFace::JapaneseRegular: return "NotoSansCJK-Regular.ttc";
        case FontFace::JapaneseBold: return "NotoSansCJK-Bold.ttc";
        default: return "NanumSquareRoundR.ttf";
    }
}

constexpr float kJapaneseScale = 0.75f;

bool Japanese(FontFace face) { return face == FontFace::JapaneseRegular || face == FontFace::JapaneseBold; }

// Kana, the CJK punctuation and the unified ideographs (Hangul is not among them).
bool IsJapaneseCodePoint(uint32_t cp) {
    return (cp >= 0x3000 && cp <= 0x30FF) || (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0x4E00 && cp <= 0x9FFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF);
}

}  // namespace

FontFace FaceForText(FontFace face, std::string_view text) {
    if (Japanese(face)) return face;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = text[i];
        if (c < 0xE0 || c >= 0xF0 || i + 2 >= text.size()) continue;  // every such range is three bytes
        const uint32_t cp = (uint32_t(c & 0x0F) << 12) | (uint32_t(text[i + 1] & 0x3F) << 6) | (text[i + 2] & 0x3F);
        if (IsJapaneseCodePoint(cp)) return face == FontFace::Bold ? FontFace::JapaneseBold : FontFace::JapaneseRegular;
    }
    return face;
}

std::string FindFontFile(FontFace face) {
    std::vector<std::string> dirs;
    if (const char* env = std::getenv("TOSEONG_FONT_DIR"); env && *env) dirs.push_back(env);
    dirs.push_back(Japanese(face) ? "/usr/share/fonts/opentype/noto" : "/usr/share/fonts/truetype/nanum");
    return FindFontFileIn(face, dirs);
}

std::string FindFontFileIn(FontFace face, const std::vector<std::string>& dirs) {
    namespace fs = std::filesystem;
    std::string looked;
    for (const auto& dir : dirs) {
        fs::path p = fs::path(dir) / FileName(face);
        std::error_code ec;
        if (fs::is_regular_file(p, ec)) return p.string();
        looked += " " + p.string();
    }
    throw FontError(std::string("font ") + FileName(face) +
                    " not found (install " + (Japanese(face) ? "fonts-noto-cjk" : "fonts-nanum") +
                    " or set TOSEONG_FONT_DIR); looked at:" + looked);
}

FontLibrary::FontLibrary(size_t max_open) : max_open_(max_open < 2 ? 2 : max_open) {
    // SDL_ttf counts its users; each library holds one.
    if (TTF_Init() != 0) throw FontError(std::string("SDL_ttf failed to start: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
    for (auto& e : lru_) TTF_CloseFont(e.font);
    TTF_Quit();
}

const std::string& FontLibrary::File(FontFace face) {
    std::string& f = files_[size_t(face)];
    if (f.empty()) f = FindFontFile(face);
    return f;
}

TTF_Font* FontLibrary::Get(FontFace face, int px, int outline_px) {
    if (px < 1) px = 1;
    if (outline_px < 0) outline_px = 0;
    const uint64_t key = (uint64_t(face) << 48) | (uint64_t(uint16_t(outline_px)) << 32) | uint32_t(px);
    if (auto it = index_.find(key); it != index_.end()) {
        lru_.splice(lru_.begin(), lru_, it->second);
        return it->second->font;
    }
    // The collections' first face is the Japanese one. Its lines are a
    // third taller than NanumSquareRound's at the same size; at three
    // quarters of the size they are no taller and its kana, large in their
    // em, still read about as large as Hangul, so a text fits the boxes laid
    // out for Korean.
    const int open_px = Japanese(face) ? std::max(1, int(std::lround(px * kJapaneseScale))) : px;
    TTF_Font* font = TTF_OpenFontIndex(File(face).c_str(), open_px, 0);
    if (!font) throw FontError("cannot open " + File(face) + ": " + TTF_GetError());
    if (outline_px > 0) TTF_SetFontOutline(font, outline_px);
    lru_.push_front({key, font});
    index_[key] = lru_.begin();
    while (lru_.size() > max_open_) {
        index_.erase(lru_.back().key);
        TTF_CloseFont(lru_.back().font);
        lru_.pop_back();
    }
    return font;
}

}  // namespace plat
