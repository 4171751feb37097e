#include "platform/font.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/files.h"

#ifndef TOSEONG_ASSET_DIR
#define TOSEONG_ASSET_DIR "assets"
#endif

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

std::string DefaultFontDir() {
    if (const char* env = std::getenv("TOSEONG_FONT_DIR"); env && *env) return env;
    const char* assets = std::getenv("TOSEONG_ASSETS");
    return std::string(assets && *assets ? assets : TOSEONG_ASSET_DIR) + "/fonts";
}

std::string ReadFontFile(FontFace face, const std::string& dir) {
    const std::string path = dir + "/" + FileName(face);
    std::optional<std::string> bytes = eng::files::Read(path);
    if (!bytes || bytes->empty())
        throw FontError("font " + path + " cannot be read (the build copies it from " +
                        (Japanese(face) ? "fonts-noto-cjk" : "fonts-nanum") +
                        "; TOSEONG_FONT_DIR names another folder)");
    return std::move(*bytes);
}

FontLibrary::FontLibrary(size_t max_open, std::string dir) : dir_(std::move(dir)), max_open_(max_open < 2 ? 2 : max_open) {
    // SDL_ttf counts its users; each library holds one.
    if (TTF_Init() != 0) throw FontError(std::string("SDL_ttf failed to start: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
    // Fonts must be closed while SDL_ttf is still running.
    for (auto& e : lru_) TTF_CloseFont(e.font);
    TTF_Quit();
}

void FontLibrary::Preload() {
    Bytes(FontFace::Regular);
    Bytes(FontFace::Bold);
}

const std::string& FontLibrary::Bytes(FontFace face) {
    std::string& b = bytes_[size_t(face)];
    if (b.empty()) b = ReadFontFile(face, dir_);
    return b;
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
    const std::string& bytes = Bytes(face);
    // The font reads from the bytes for as long as it is open; they live here.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    TTF_Font* font = rw ? TTF_OpenFontIndexRW(rw, 1, open_px, 0) : nullptr;
    if (!font) throw FontError(std::string("cannot open ") + FileName(face) + ": " + TTF_GetError());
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
