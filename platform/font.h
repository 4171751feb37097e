#pragma once
// Reads the game's faces from its own asset folder and keeps opened
// TTF_Fonts, one per (face, pixel size, outline), so text can be laid out at
// any window scale.
#include <cstdint>
#include <list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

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

// Where the faces are: $TOSEONG_FONT_DIR, else the asset folder's fonts/
// ($TOSEONG_ASSETS/fonts, else the build's), where the build copies them.
std::string DefaultFontDir();
// One face's file from dir, read through eng::files (a phone reads it from
// the app package). Throws FontError naming the file it tried.
std::string ReadFontFile(FontFace face, const std::string& dir);

class FontLibrary {
public:
    // Keeps at least two open so a fill and its outline font coexist.
    explicit FontLibrary(size_t max_open = 48, std::string dir = DefaultFontDir());
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Reads the two NanumSquareRound faces now, so a missing file shows at
    // start; the Japanese ones (20 MB each) are read when first drawn.
    void Preload();
    // The font at px pixels (em size); outline_px > 0 gives the outlined
    // variant used for text borders. Never null: throws FontError.
    TTF_Font* Get(FontFace face, int px, int outline_px = 0);

private:
    struct Entry {
        uint64_t key;
        TTF_Font* font;
    };
    const std::string& Bytes(FontFace face);
    std::string dir_;
    std::string bytes_[4];  // the open fonts read from these
    size_t max_open_;
    std::list<Entry> lru_;  // front = most recent
    std::unordered_map<uint64_t, std::list<Entry>::iterator> index_;
};

}  // namespace plat
