#pragma once
// The texts that follow the display language (GameVar::lan). The game writes
// every text in Korean; assets/text/<lan>.json maps each Korean text (the
// key) to what it reads in that language, and kor.json holds every key. A
// text that changes with the game is a template whose "{0}", "{1}" ... are
// filled after translating, so each language may put them where it likes.
// A key a language lacks shows the Korean text, never the key's name.
#include <initializer_list>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// How a language writes amounts (its file's "numbers"; Korean's 만/억/조 when absent).
struct NumberStyle {
    // "groups": groups of four digits, each followed by its unit, the three
    // highest shown ("1234万5678"). "thousands": in full with a separator
    // below the first unit, then the leading figure with up to `decimals`
    // decimals and the unit of its power of 1000 ("12,345", "1.234M").
    bool thousands = false;
    std::vector<std::string> units;  // by group: [0] is the ones
    std::string separator = ",";
    int decimals = 3;
};

struct TextTable {
    std::string language;  // "kor", "eng", "jap"
    std::string name;      // as its button reads: "한국어", "English", "日本語"
    std::unordered_map<std::string, std::string> texts;
    std::optional<NumberStyle> numbers;
};

// The table of `lan`, read once from its file; null when there is none or it
// is broken (the game then shows Korean).
const TextTable* LanguageTable(const std::string& lan);
// The keys of kor.json, in the file's order.
const std::vector<std::string>& TextKeys();

// The three languages the settings offer, in the order of their buttons.
inline const std::vector<std::string>& Languages() {
    static const std::vector<std::string> l = {"kor", "eng", "jap"};
    return l;
}

bool IsLanguage(const std::string& lan);

// The translation of the template `korean` with {0}, {1} ... replaced by
// `values` in order ("루비 {0}개!" with {"5"} reads "5 rubies!" in English).
std::string Tr(const std::string& korean, std::initializer_list<std::string> values = {});

// Makes every text the engine draws show the current language.
void InstallTextLookup();
