#pragma once
// Finds the game's two faces and keeps opened TTF_Fonts, one per
// (face, pixel size, outline), so text can be laid out at any window scale.
#include <cstdint>
#include <list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace plat {

// NanumSquareRound draws Hangul and Latin but no kana or kanji; a text with
// Japanese in it is drawn in Noto Sans CJK JP instead (the first face of
// fonts-noto-cjk's collections).
enum class FontFace : uint8_t { Regular, Bold, JapaneseRegular, JapaneseBold };

// The Japanese face of `face` when `text` holds kana or kanji.
FontFace FaceForText(FontFace face, std::string_view text);

struct FontError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Path of NanumSquareRound R or B (Noto Sans CJK for the Japanese faces):
// $TOSEONG_FONT_DIR first, then the fonts-nanum (fonts-noto-cjk) folder. Throws FontError naming the places it looked.
std::string FindFontFile(FontFace face);
// The same search over the given folders, in order.
std::string FindFontFileIn(FontFace face, const std::vector<std::string>& dirs);

class FontLibrary {
public:
    // Keeps at least two open so a fill and its outline font coexist.
    explicit FontLibrary(size_t max_open = 48);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The font at px pixels (em size); outline_px > 0 gives the outlined
    // variant used for text borders. Never null: throws FontError.
    TTF_Font* Get(FontFace face, int px, int outline_px = 0);

private:
    struct Entry {
        uint64_t key;
        TTF_Font* font;
    };
    const std::string& File(FontFace face);
    std::string files_[4];
    size_t max_open_;
    std::list<Entry> lru_;  // front = most recent
    std::unordered_map<uint64_t, std::list<Entry>::iterator> index_;
};

}  // namespace plat
