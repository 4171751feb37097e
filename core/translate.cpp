/*
 * Swaps Korean display texts for English or Japanese ones according to GameVar::lan, using the
 * Korean wording itself as the key. The table is built once on first call and never changes, which
 * lets Translate keep a lookup index of plain pointers to its rows. A text has to match a row
 * exactly, line breaks and punctuation included.
 */
#include "core/translate.h"

#include <algorithm>
#include <unordered_map>

#include "core/game_var.h"

const std::vector<Translation>& TranslationTable() {
    static const std::vector<Translation> table = {
        // refusals and notices
        {"업그레이드 한계입니다", "Upgrade limit reached", "これいじょう あげられません"},
        {"코인이 부족합니다", "Not enough coins", "コインが たりません"},
        {"루비가 부족합니다", "Not enough rubies", "ほうせきが たりません"},
        {"로딩중입니다", "Loading...", "よみこみちゅうです"},
        {"아들!! 아들!!\n어디있어!", "sun!\nwhere are you?", "むすこよ!! むすこよ!!\nどこに いるの!"},
        {"설정에서 쿠폰입력하세요\n쿠폰: MyPrize", "Enter the coupon in the settings\nCoupon: MyPrize",
         "せっていで クポンを いれてね\nクポン: MyPrize"},
        // the exit popup
        {"좀쉬었다가 땅굴을 팔래요?", "Take a rest and dig again later?", "ひとやすみ してから また ほりますか?"},
        {"그만팔래요", "Stop digging", "やめます"},
        {"더 팔게요", "Keep digging", "もっと ほります"},
        {"게임 종료", "Quit", "おわる"},
        {"다른 게임", "More games", "ほかの あそび"},
        // the settings popup
        {"설정", "Settings", "せってい"},
        {"효과음", "Effects", "こうかおん"},
        {"배경음", "Music", "おんがく"},
        {"언어", "Language", "ことば"},
        {"쿠폰", "Coupon", "クポン"},
        {"팬카페", "Fan page", "ファンのへや"},
        {"종료", "Exit", "おわる"},
    };
    return table;
}

bool IsLanguage(const std::string& lan) {
    const auto& l = Languages();
    return std::find(l.begin(), l.end(), lan) != l.end();
}

std::string GameVar::Translate(const std::string& s) {
    if (lan == "kor") return s;
    // Built on the first call that isn't Korean and kept for the rest of the run. If two rows
    // shared a Korean text, emplace would keep the earlier one.
    static const auto index = [] {
        std::unordered_map<std::string, const Translation*> m;
        for (const Translation& t : TranslationTable()) m.emplace(t.kor, &t);
        return m;
    }();
    const auto it = index.find(s);
    if (it == index.end()) return s;  // a text without a row stays Korean
    if (lan == "eng") return it->second->eng;
    if (lan == "jap") return it->second->jap;
    // A language code other than the three known ones falls back to Korean.
    return s;
}
