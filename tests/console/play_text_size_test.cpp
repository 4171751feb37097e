// Every screen a player meets, in each language, at its longest values: every
// text a player must read is at least 16 screen points tall as drawn, whole
// and inside its box. Texts under a popup's backdrop are not read then; the
// screen's own texts are those under its path.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/console/play_support.h"
#include "tests/console/screen_box.h"

using nlohmann::json;
using play::BoxOf;
using play::Played;
using play::Show;

namespace {

// Plays each script once per language and then walks a table of screens, taking for each the
// script's labelled list of texts and checking that the screen's own texts are big enough, uncut
// and inside their boxes. The table drives everything: covering another screen takes a labelled
// texts command in a script and a row here. Runs are kept in a map for the length of one
// language's test, so the many rows that name the same script share one playthrough.
constexpr double kSmallestReadable = 16.0;

// The two path fields match differently: owner must stand at the very start of a text's path,
// while shows may occur anywhere in it.
struct Screen {
    const char* script;  // what plays up to it
    const char* label;   // the script's `texts` answer
    const char* owner;   // path prefix of the screen's own texts; "" for the whole HUD
    const char* shows;   // a path the screen must draw, so the script reached it
};

const char* const kFirst = "first_launch_texts.txt";
const char* const kEvery = "every_screen_longest.txt";

// Answers are found by label, so the order of rows does not matter, but each label must be unique
// within its script: a repeated one keeps only the later answer. Where a list is long, shows can
// name an item far down, such as grid_t/18/bg for store_end, so that a script which never got that
// far fails.
const Screen kScreens[] = {
    {kFirst, "title_new", "", "title_name_txt"},
    {kFirst, "notice", "", "story_txt"},
    {kFirst, "link", "", "link_txt"},
    {kEvery, "title", "", "logo/logo_title"},
    {kEvery, "main", "", "UIManager/obj_1/coin_counter/coin_txt"},
    {kEvery, "status", "UIManager/Popups/Pop_Info", "UIManager/Popups/Pop_Info/content"},
    {kEvery, "status_bag", "UIManager/Popups/Pop_Info", "status_pages/Pop_Bag"},
    {kEvery, "status_more", "UIManager/Popups/Pop_Info", "info_txt"},
    {kEvery, "upgrade", "UIManager/Popups/Pop_Upgrade", "grid_t/8/skill_con_txt"},
    {kEvery, "collection_pickaxes", "UIManager/Popups/Pop_Dogam", "grid_t_kok/kok_cell_47"},
    {kEvery, "collection_gear", "UIManager/Popups/Pop_Dogam", "grid_t_costume/equip_13"},
    {kEvery, "collection_drill", "UIManager/Popups/Pop_Dogam", "grid_t_drill/drill_cell_19"},
    {kEvery, "collection_treasure", "UIManager/Popups/Pop_Dogam", "Scroll_3"},
    {kEvery, "pickaxe_card", "UIManager/Popups/KokPop", "kok_card/kok_name_txt"},
    {kEvery, "store", "UIManager/Popups/Pop_Store", "grid_t/1/bg"},
    {kEvery, "store_end", "UIManager/Popups/Pop_Store", "grid_t/18/bg"},
    {kEvery, "store_2", "UIManager/Popups/Pop_Store", "grid_t_1/ads_2/bg"},
    {kEvery, "ads", "UIManager/Popups/Pop_Ads", "ads_rows/boost_4"},
    {kEvery, "missions", "UIManager/Popups/UpjukPop", "mission_rows/row_5"},
    {kEvery, "blessings", "UIManager/Popups/ChukbokPop", "UIManager/Popups/ChukbokPop/content"},
    {kEvery, "daily", "UIManager/Popups/ChulCheckPop", "UIManager/Popups/ChulCheckPop/content"},
    {kEvery, "settings", "UIManager/Popups/Env", "language_row/lan_txt"},
    {kEvery, "exit", "ExitPop", "ExitPop/link05"},
    {kEvery, "coupon", "ComName", "ComName"},
    {kEvery, "stars", "UIManager/Popups/GachaPop", "gacha_6_btn"},
    {kEvery, "stars_prize", "UIManager/Popups/GachaPop", "item_normal/item_name_txt"},
    {kEvery, "stars_ancient", "UIManager/Popups/GachaPop", "item_ancient/item_name_txt"},
    {kEvery, "stars_six", "UIManager/Popups/GachaPop", "gacha_6/gacha_6/item_"},
    {kEvery, "lucky", "UIManager/Popups/FreeGachaPop", "FreeGachaPop/title_txt"},
    {kEvery, "lucky_prize", "UIManager/Popups/FreeGachaPop", "result_btn"},
    {kEvery, "message", "UIManager/MessageObj", "UIManager/MessageObj/txt"},
    {kEvery, "warning", "UIManager/WarnObj", "UIManager/WarnObj/txt"},
    {kEvery, "dialogue", "ConPop", "ConPop"},
    {kEvery, "dialogue_filled", "ConPop", "ConPop"},
    {kEvery, "family", "ConPop", "ConPop"},
    {kEvery, "tombstone", "Bisuk_Messsage", "Bisuk_Messsage/message_txt"},
    {kEvery, "tombstone_oil", "Bisuk_Messsage", "Bisuk_Messsage/message_txt"},
    {kEvery, "breakthrough", "UIManager/Popups/DolpaPop", "dolpa_contents"},
    {kEvery, "video", "AdStandIn", "AdStandIn/ad_count_txt"},
    {kEvery, "egg", "", "egg_ui/hp_frame/egg_hp_txt"},
    {kEvery, "egg_pill", "", "egg_ui/egg_pill/pill_time_txt"},
    {kEvery, "egg_lost", "", "UIManager/MessageObj/txt"},
    {kEvery, "box", "UIManager/WarnObj", "UIManager/WarnObj/txt"},
    {kEvery, "ending", "ConPop", "ConPop"},
    {kEvery, "ending_picture", "EndingPop", "EndingPop/redig"},
    {kEvery, "ending_message", "UIManager/MessageObj", "UIManager/MessageObj/txt"},
    {kEvery, "ending_oil", "ConPop", "ConPop"},
    {"fit_away.txt", "texts", "AwayEarnings/AwayPop", "AwayPop/plate/amount_txt"},
};

// A plain substring test, so a part may stop in the middle of a name, as gacha_6/gacha_6/item_
// does.
bool Has(const std::string& path, const char* part) { return path.find(part) != std::string::npos; }

class EveryScreenText : public ::testing::TestWithParam<const char*> {};

TEST_P(EveryScreenText, IsReadableWholeAndInsideItsBox) {
    const std::string lan = GetParam();
    // Three different scripts stand behind all the rows, so one language costs three runs. The
    // language is a launch setting, which is why runs are not shared between languages.
    std::map<std::string, Played> played;
    for (const Screen& s : kScreens) {
        // The test cases are numbered rather than named, so this trace is what tells which
        // language and screen a failure belongs to.
        SCOPED_TRACE(lan + " " + s.label);
        auto it = played.find(s.script);
        if (it == played.end()) {
            // The daily check asks its date server: a closed port here, never the
            // network. The seed picks what the dug-up box holds.
            it = played.emplace(s.script, Played::File(s.script, "--seed 1 --setting language=" + lan +
                                                                     " --setting date_server_url=http://127.0.0.1:9/"))
                     .first;
            // Done only when the script is first played; repeating it for each row would report
            // one bad command dozens of times.
            it->second.ExpectAllOk();
        }
        const json texts = it->second.Value(s.label);
        // An unknown label or a run that stopped early gives no list. This ends the whole test for
        // the language, so later rows go unchecked until it is mended.
        ASSERT_TRUE(texts.is_array()) << it->second[s.label].dump();
        bool reached = false;
        for (const json& t : texts) {
            const std::string path = t.value("path", ""), text = t.value("text", "");
            // Noted before the owner filter, so the path in shows may belong to any entry of the
            // answer.
            reached = reached || Has(path, s.shows);
            // Position 0 makes this a starts-with test. With owner UIManager/Popups/Pop_Info the
            // HUD's UIManager/obj_1/coin_counter/coin_txt is skipped, while an empty owner matches
            // every path.
            if (path.rfind(s.owner, 0) != 0) continue;
            // An entry without a screen_size counts as 0 and fails; exactly 16 passes.
            EXPECT_GE(t.value("screen_size", 0.0), kSmallestReadable) << path << ": " << text;
            EXPECT_FALSE(t.value("cut", false)) << path << " was cut: " << text;
            // The entry is const, and operator[] on a const json needs the key to exist, so each
            // entry must carry both bounds and box.
            const auto bounds = BoxOf(t["bounds"]), box = BoxOf(t["box"]);
            // A text with no box has nothing to stay inside and is let through; one with a box but
            // no bounds fails.
            if (box) EXPECT_TRUE(bounds && box->Contains(*bounds))
                << path << " drawn " << Show(bounds) << " outside its box " << Show(box) << ": " << text;
        }
        // Without this, a script stuck on an earlier screen could pass, because the owner filter
        // would leave no texts to check.
        EXPECT_TRUE(reached) << "nothing under " << s.shows << " drawn";
    }
}

// Each value is passed on unchanged as the console's language setting.
INSTANTIATE_TEST_SUITE_P(EachLanguage, EveryScreenText, ::testing::Values("kor", "eng", "jap"));

}  // namespace
