#pragma once
// The texts that follow the display language (GameVar::lan). Each row is a
// Korean text as the game writes it and what it becomes in English and in
// Japanese. The Japanese is written in kana only: the game's font has no
// kanji and no long-vowel mark, and a text must never show empty boxes.
#include <string>
#include <vector>

struct Translation {
    std::string kor, eng, jap;
};

const std::vector<Translation>& TranslationTable();

// The three languages the settings offer, in the order of their buttons.
inline const std::vector<std::string>& Languages() {
    static const std::vector<std::string> l = {"kor", "eng", "jap"};
    return l;
}

bool IsLanguage(const std::string& lan);
