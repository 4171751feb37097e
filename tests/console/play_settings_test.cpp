// The settings and the exit popup played in the real game: each language on
// both popups with every text inside its plate, the language kept through a
// save and a load, the pace kept and played from the next start, the links
// opened and the ones that are not web addresses refused.
#include <gtest/gtest.h>

#include "core/economy.h"
#include "core/translate.h"
#include "tests/console/play_support.h"

namespace {

using play::Played;
using nlohmann::json;

// Each line is one command and the text ends with a newline, so tests can append their own steps
// directly. The coin amount has 30 digits, far beyond 64 bits, and the gold is the largest signed
// 32-bit value, which makes both counters long.
const char* const kBoot = R"(set STORY_SEE true
set COIN 123456789012345678901234567890
set GOLD 2147483647
wait 2
press title_bg
wait 0.6
)";

// The texts of both popups a player reads.
const char* const kSettingsTexts[] = {"Env/title_txt", "effect_txt",       "music_txt",       "lan_txt",
                                      "lan_kor_txt",   "lan_eng_txt",      "lan_jap_txt",     "pace_txt",
                                      "pace_standard_txt", "pace_brisk_txt", "coupon_btn_txt", "cafe_btn_txt",
                                      "exit_btn_txt"};
// Both popups have a node called title_txt, so the parent's name is put in front to pick the right
// one.
const char* const kExitTexts[] = {"ribbon_txt", "ExitPop/title_txt", "link01_txt", "link02_txt", "link05_txt",
                                  "btn_txt_1", "btn_txt_2"};

// Edges may touch: in a box of [10, 10, 100, 40], bounds of [10, 12, 100, 38] pass and [10, 12,
// 101, 38] fail. A node that draws nothing has null bounds and counts as not inside. Both keys
// must be present, since reading a const json does not add a missing one.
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
                          Read{"eng lan_jap_txt", "日本語"}, Read{"eng pace_txt", "Pace"},
                          Read{"jap pace_brisk_txt", "はやい"}, Read{"kor coin", "12양3456자7890해"},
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

// What the status popup says of the boxes' chances under a table (every
// blessing received, no store switch on, the draw's chance at its start).
std::string ChancesUnder(const std::string& table) {
    const EconomyTable t = LoadEconomy(table);
    return Tr("유물상자 출현 확률: {0}%", {std::to_string(t.boxes.chance_normal)}) +
           Tr("\n유물상자에서 별 나올 확률: {0}%\n별 뽑기시 고대아이템 나올확률: {1}%",
              {std::to_string(t.boxes.star_chance[0]), "10.0"});
}

// The pace is the player's preference like the language, but it is the
// table the whole game plays: it is kept at once and played from the next
// start, the popup shows the kept one and says when it waits for a start;
// --setting economy=... still names the table of one run.
TEST(PlaySettingsPopup, ThePaceIsKeptAndPlaysFromTheNextStart) {
    ASSERT_NE(ChancesUnder("standard"), ChancesUnder("brisk")) << "the status popup must tell the two tables apart";
    const auto store = play::FreshStore("settings-pace.sqlite3");
    const std::string blessed = "set BISUK_1_DESTROY true\nset BISUK_2_DESTROY true\nset BISUK_3_DESTROY true\n";
    const std::string status = "send ui_manager Btn_Right_Evn_x\nwait 0.3\npress menu_status\nwait 0.3\n#> chances\nnode info_txt_2\n";
    const std::string marks = "#> standard\nnode pace_standard_mark\n#> brisk\nnode pace_brisk_mark\n";
    const Played first(blessed + kBoot + "press env\nwait 0.5\n" + marks +
                           "messages\npress pace_brisk\n#> said\nmessages\n#> kept\nprefs economy\n"
                           "#> brisk_after\nnode pace_brisk_mark\n#> standard_after\nnode pace_standard_mark\n" + status,
                       play::PrefsArg(store));
    first.ExpectAllOk();
    EXPECT_TRUE(first.Shown("standard"));
    EXPECT_FALSE(first.Shown("brisk"));
    EXPECT_EQ(first.Value("said"), json::array({{{"kind", "message"}, {"text", "진행 속도는 다음에 게임을 시작할 때 바뀝니다"}}}));
    EXPECT_EQ(first.Value("kept"), "brisk");
    EXPECT_TRUE(first.Shown("brisk_after"));
    EXPECT_FALSE(first.Shown("standard_after"));
    EXPECT_EQ(first.Text("chances"), ChancesUnder("standard")) << "the game under way keeps its table";

    // The next start plays the brisk table; choosing it again says nothing,
    // going back to the standard one waits for a start again.
    const Played next(std::string(kBoot) + "press env\nwait 0.5\n" + marks +
                          "messages\npress pace_brisk\n#> again\nmessages\npress pace_standard\n#> back\nmessages\n"
                          "#> kept\nprefs economy\npress pace_brisk\n" + status,
                      play::PrefsArg(store));
    next.ExpectAllOk();
    EXPECT_FALSE(next.Shown("standard"));
    EXPECT_TRUE(next.Shown("brisk"));
    EXPECT_EQ(next.Value("again"), json::array());
    EXPECT_EQ(next.Value("back").size(), 1u) << next.Value("back").dump();
    EXPECT_EQ(next.Value("kept"), "standard");
    EXPECT_EQ(next.Text("chances"), ChancesUnder("brisk"));

    // A run told its table plays that one; the popup still shows the kept pace.
    const Played told(std::string(kBoot) + "press env\nwait 0.5\n" + marks + status,
                      play::PrefsArg(store) + " --setting economy=standard");
    told.ExpectAllOk();
    EXPECT_TRUE(told.Shown("brisk"));
    EXPECT_EQ(told.Text("chances"), ChancesUnder("standard"));

    // A kept entry that names no pace is left alone: the settings' table plays.
    const Played odd("prefs-set economy string ../settings\n" + std::string(kBoot) + "press env\nwait 0.5\n" + marks +
                         status,
                     play::PrefsArg(store));
    odd.ExpectAllOk();
    EXPECT_TRUE(odd.Shown("standard"));
    EXPECT_EQ(odd.Text("chances"), ChancesUnder("standard"));
}

TEST(PlaySettingsPopup, LinksOpenFromTheSettingsAndNothingButWebAddresses) {
    // The order of presses fixes the order of the expected addresses: the fan page from the
    // settings first, then link01 to link05.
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
    // Only link03 is overridden, so the custom address must turn up in fourth place while the
    // other five keep their defaults.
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
