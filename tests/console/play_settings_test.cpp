// The settings and the exit popup played in the real game: each language on
// both popups with every text inside its plate, the language kept through a
// save and a load, the links opened and the ones that are not web addresses
// refused.
#include <gtest/gtest.h>

#include "tests/console/play_support.h"

namespace {

using play::Played;
using nlohmann::json;

const char* const kBoot = R"(set STORY_SEE true
set COIN 123456789012345678901234567890
set GOLD 2147483647
wait 2
press title_bg
wait 0.6
)";

// The texts of both popups a player reads.
const char* const kSettingsTexts[] = {"Env/title_txt", "effect_txt", "music_txt", "lan_txt", "lan_kor_txt",
                                      "lan_eng_txt", "lan_jap_txt", "coupon_btn_txt", "cafe_btn_txt", "exit_btn_txt"};
const char* const kExitTexts[] = {"ribbon_txt", "ExitPop/title_txt", "link01_txt", "link02_txt", "link05_txt",
                                  "btn_txt_1", "btn_txt_2"};

bool Inside(const json& node) {
    const json& b = node["bounds"];
    const json& box = node["box"];
    if (!b.is_array() || !box.is_array()) return false;
    return b[0] >= box[0] && b[1] >= box[1] && b[2] <= box[2] && b[3] <= box[3];
}

TEST(PlaySettingsPopup, EachLanguageReadsOnBothPopupsAndEveryTextStaysInItsPlate) {
    std::string script = kBoot;
    for (const char* lan : {"kor", "eng", "jap"}) {
        script += std::string("press env\nwait 0.5\npress lan_") + lan + "\nwait 0.1\n";
        for (const char* t : kSettingsTexts) script += std::string("#> ") + lan + " " + t + "\nnode " + t + "\n";
        script += "#> " + std::string(lan) + " coin\nnode coin_txt\n";
        script += "press exit_btn\nwait 0.5\n";
        for (const char* t : kExitTexts) script += std::string("#> ") + lan + " " + t + "\nnode " + t + "\n";
        script += "press exit_no\nwait 0.5\n";
    }
    const Played p(script);
    p.ExpectAllOk();
    for (const char* lan : {"kor", "eng", "jap"}) {
        for (const char* t : kSettingsTexts) {
            const std::string label = std::string(lan) + " " + t;
            EXPECT_TRUE(p.Shown(label)) << label;
            EXPECT_TRUE(Inside(p[label])) << label << ": " << p[label].dump();
            EXPECT_FALSE(p[label].value("cut", false)) << label << ": " << p[label].dump();
        }
        for (const char* t : kExitTexts) {
            const std::string label = std::string(lan) + " " + t;
            EXPECT_TRUE(p.Shown(label)) << label;
            EXPECT_TRUE(Inside(p[label])) << label << ": " << p[label].dump();
            EXPECT_FALSE(p[label].value("cut", false)) << label << ": " << p[label].dump();
        }
    }
    struct Read {
        const char* label;
        const char* text;
    };
    for (const Read& r : {Read{"kor Env/title_txt", "설정"}, Read{"eng Env/title_txt", "Settings"},
                          Read{"jap Env/title_txt", "設定"}, Read{"kor btn_txt_1", "그만팔래요"},
                          Read{"eng btn_txt_1", "Stop digging"}, Read{"jap btn_txt_2", "まだ掘る"},
                          Read{"eng ExitPop/title_txt", "Take a break and dig again later?"},
                          Read{"eng lan_jap_txt", "日本語"}, Read{"kor coin", "12양3456자7890해"},
                          Read{"eng coin", "123.456Oc"}, Read{"jap coin", "12穣3456秭7890垓"}})
        EXPECT_EQ(p.Text(r.label), r.text) << r.label;
}

// The language is the player's preference: kept for the next start too,
// unless that start is told another with --setting language=...
TEST(PlaySettingsPopup, TheLanguageStaysThroughASaveALoadAndARestart) {
    const auto store = play::FreshStore("settings-lan.sqlite3");
    const Played p(std::string(kBoot) + R"(press env
wait 0.5
press lan_eng
save
load
#> after_load
get lan
#> title
node Env/title_txt
)", play::PrefsArg(store));
    p.ExpectAllOk();
    EXPECT_EQ(p.Value("after_load"), "eng");
    EXPECT_EQ(p.Text("title"), "Settings");
    const Played next("wait 2\n#> lan\nget lan\n#> kept\nprefs language\n", play::PrefsArg(store));
    EXPECT_EQ(next.Value("lan"), "eng");
    EXPECT_EQ(next.Value("kept"), "eng");
    const Played told("wait 2\n#> lan\nget lan\n", play::PrefsArg(store) + " --setting language=jap");
    EXPECT_EQ(told.Value("lan"), "jap");
}

TEST(PlaySettingsPopup, LinksOpenFromTheSettingsAndNothingButWebAddresses) {
    const std::string script = std::string(kBoot) + R"(press env
wait 0.5
press cafe_btn
press exit_btn
wait 0.5
press link01
press link02
press link03
press link04
press link05
#> opened
links
#> sounds
sounds
)";
    const Played ok(script, "--setting exit_links.link03=https://example.com/three");
    ok.ExpectAllOk();
    EXPECT_EQ(ok.Value("opened"),
              json({"https://example.invalid/fan-page-placeholder", "https://example.invalid/more-games-placeholder",
                    "https://example.invalid/game-1-placeholder", "https://example.com/three",
                    "https://example.invalid/game-3-placeholder", "https://example.invalid/game-4-placeholder"}));
    EXPECT_EQ(play::CountOf(ok.Value("sounds"), "taza"), 5);

    const Played refused(script,
                         "--setting fan_page_link=file:///etc/passwd --setting 'exit_links.link01=javascript:x()' "
                         "--setting 'exit_links.link02=https://a.example/$(reboot)' "
                         "--setting 'exit_links.link03=http://' --setting 'exit_links.link04=ftp://a.example' "
                         "--setting 'exit_links.link05=https://a.example/ x'");
    refused.ExpectAllOk();
    EXPECT_EQ(refused.Value("opened"), json({"https://a.example/$(reboot)"}))
        << "a web address is handed over as one argument, never to a shell";
}

}  // namespace
