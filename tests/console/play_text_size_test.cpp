// Every screen a player meets, in each language, at its longest values: every
// text a player must read is at least 16 screen points tall as drawn, whole
// and inside its box. Texts under a popup's backdrop are not read then; the
// screen's own texts are those under its path.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/console/play_support.h"
#include "tests/console/screen_box.h"

using nlohmann::json;
using play::BoxOf;
using play::Played;
using play::Show;

namespace {

constexpr double kSmallestReadable = 16.0;

struct Screen {
    const char* label;  // the script's `texts` answer
    const char* owner;  // path prefix of the screen's own texts; "" for the whole HUD
    const char* shows;  // a path the screen must draw, so the script reached it
};

const Screen kScreens[] = {
    {"title", "", "logo/logo_title"},
    {"main", "", "UIManager/obj_1/coin_counter/coin_txt"},
    {"status", "UIManager/Popups/Pop_Info", "UIManager/Popups/Pop_Info/content"},
    {"status_bag", "UIManager/Popups/Pop_Info", "status_pages/Pop_Bag"},
    {"upgrade", "UIManager/Popups/Pop_Upgrade", "grid_t/8/skill_con_txt"},
    {"collection_pickaxes", "UIManager/Popups/Pop_Dogam", "grid_t_kok/kok_cell_47"},
    {"collection_gear", "UIManager/Popups/Pop_Dogam", "grid_t_costume/equip_13"},
    {"collection_drill", "UIManager/Popups/Pop_Dogam", "grid_t_drill/drill_cell_19"},
    {"collection_treasure", "UIManager/Popups/Pop_Dogam", "Scroll_3"},
    {"pickaxe_card", "UIManager/Popups/KokPop", "kok_card/kok_name_txt"},
    {"store", "UIManager/Popups/Pop_Store", "grid_t/1/bg"},
    {"store_end", "UIManager/Popups/Pop_Store", "grid_t/18/bg"},
    {"store_2", "UIManager/Popups/Pop_Store", "grid_t_1/ads_2/bg"},
    {"ads", "UIManager/Popups/Pop_Ads", "ads_rows/boost_4"},
    {"missions", "UIManager/Popups/UpjukPop", "mission_rows/row_5"},
    {"blessings", "UIManager/Popups/ChukbokPop", "UIManager/Popups/ChukbokPop/content"},
    {"daily", "UIManager/Popups/ChulCheckPop", "UIManager/Popups/ChulCheckPop/content"},
    {"settings", "UIManager/Popups/Env", "language_row/lan_txt"},
    {"exit", "ExitPop", "ExitPop/link05"},
    {"coupon", "ComName", "ComName"},
    {"stars", "UIManager/Popups/GachaPop", "gacha_6_btn"},
    {"stars_prize", "UIManager/Popups/GachaPop", "item_normal/item_name_txt"},
    {"stars_ancient", "UIManager/Popups/GachaPop", "item_ancient/item_name_txt"},
    {"lucky", "UIManager/Popups/FreeGachaPop", "FreeGachaPop/title_txt"},
    {"lucky_prize", "UIManager/Popups/FreeGachaPop", "result_btn"},
    {"message", "UIManager/MessageObj", "UIManager/MessageObj/txt"},
    {"warning", "UIManager/WarnObj", "UIManager/WarnObj/txt"},
    {"dialogue", "ConPop", "ConPop"},
    {"dialogue_filled", "ConPop", "ConPop"},
    {"family", "ConPop", "ConPop"},
    {"tombstone", "Bisuk_Messsage", "Bisuk_Messsage/message_txt"},
    {"tombstone_oil", "Bisuk_Messsage", "Bisuk_Messsage/message_txt"},
    {"breakthrough", "UIManager/Popups/DolpaPop", "dolpa_contents"},
    {"video", "AdStandIn", "AdStandIn/ad_count_txt"},
    {"egg", "", "egg_ui/hp_frame/egg_hp_txt"},
    {"egg_pill", "", "egg_ui/egg_pill/pill_time_txt"},
    {"egg_lost", "", "UIManager/MessageObj/txt"},
    {"box", "UIManager/WarnObj", "UIManager/WarnObj/txt"},
    {"ending", "ConPop", "ConPop"},
    {"ending_picture", "EndingPop", "EndingPop/redig"},
    {"ending_message", "UIManager/MessageObj", "UIManager/MessageObj/txt"},
    {"ending_oil", "ConPop", "ConPop"},
};

bool Has(const std::string& path, const char* part) { return path.find(part) != std::string::npos; }

class EveryScreenText : public ::testing::TestWithParam<const char*> {};

TEST_P(EveryScreenText, IsReadableWholeAndInsideItsBox) {
    const std::string lan = GetParam();
    const Played p = Played::File("every_screen_longest.txt", "--setting language=" + lan +
                                                                  " --setting date_server_url=http://127.0.0.1:9/");
    p.ExpectAllOk();
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(lan + " " + s.label);
        const json texts = p.Value(s.label);
        ASSERT_TRUE(texts.is_array()) << p[s.label].dump();
        bool reached = false;
        for (const json& t : texts) {
            const std::string path = t.value("path", ""), text = t.value("text", "");
            reached = reached || Has(path, s.shows);
            if (path.rfind(s.owner, 0) != 0) continue;
            EXPECT_GE(t.value("screen_size", 0.0), kSmallestReadable) << path << ": " << text;
            EXPECT_FALSE(t.value("cut", false)) << path << " was cut: " << text;
            const auto bounds = BoxOf(t["bounds"]), box = BoxOf(t["box"]);
            if (box) EXPECT_TRUE(bounds && box->Contains(*bounds))
                << path << " drawn " << Show(bounds) << " outside its box " << Show(box) << ": " << text;
        }
        EXPECT_TRUE(reached) << "nothing under " << s.shows << " drawn";
    }
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, EveryScreenText, ::testing::Values("kor", "eng", "jap"));

}  // namespace
