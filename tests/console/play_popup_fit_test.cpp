// Every popup at its longest values: each text that grows stays inside its
// box, the box inside its plate, clear of the icons, buttons and texts
// beside it, at a legible size.
#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "tests/console/play_support.h"
#include "tests/console/screen_box.h"

using nlohmann::json;
using play::Box;
using play::BoxOf;
using play::Played;
using play::Show;

namespace {

struct Case {
    const char* script;                  // the room opened at its longest values
    const char* text;                    // label of a text's node answer
    const char* plate;                   // label of what its box must stay on, or null
    std::vector<const char*> clear_of;   // labels of what it must not run into
    const char* args = "";               // extra console flags
};

}  // namespace

TEST(PopupLongestValues, EveryGrowingTextStaysInItsBoxOnItsPlateClearOfItsNeighbours) {
    const Case cases[] = {
        // the collection: the last pickaxe, the largest level and treasure counts
        {"fit_collection.txt", "kok_count_txt", nullptr, {"kok_hand_txt"}},
        {"fit_collection.txt", "kok_hand_txt", nullptr, {"kok_count_txt"}},
        {"fit_collection.txt", "kok_cell_47", nullptr, {}},
        {"fit_collection.txt", "equip_name", nullptr, {"equip_lv", "equip_exp"}},
        {"fit_collection.txt", "equip_lv", nullptr, {"equip_name", "equip_exp"}},
        {"fit_collection.txt", "equip_exp", nullptr, {"equip_name", "equip_lv", "equip_btn", "equip_img"}},
        {"fit_collection.txt", "equip_cost", "equip_up", {"equip_btn"}},
        {"fit_collection.txt", "bomul_num", nullptr, {"bomul_name"}},
        {"fit_collection.txt", "bomul_name", nullptr, {"bomul_num"}},
        // the status popup: five totals at the amount cap, the largest box count
        {"fit_status.txt", "info_txt", "info_plate", {"info_txt_1"}},
        {"fit_status.txt", "info_txt_1", "info_plate_1", {"info_txt", "info_txt_2"}},
        {"fit_status.txt", "info_txt_2", "info_plate_2", {"info_txt_1", "yumul_on_txt", "bag_btn"}},
        // the star draw: a coin prize at the cap, an ancient prize and its title
        {"fit_stars.txt", "rate_txt", nullptr, {"gacha_1_label"}, "--seed 3"},
        {"fit_stars.txt", "gacha_1_cost", nullptr, {"gacha_1_label"}, "--seed 3"},
        {"fit_stars.txt", "gacha_6_cost", nullptr, {}, "--seed 3"},
        {"fit_stars.txt", "normal_name", nullptr, {"get_btn"}, "--seed 3"},
        {"fit_stars.txt", "ancient_title", nullptr, {"ancient_name"}, "--seed 3"},
        {"fit_stars.txt", "ancient_name", nullptr, {"ancient_title"}, "--seed 3"},
        // the workshop store: counts at the largest, the prices beside their icons
        {"fit_store.txt", "pill_name", nullptr, {"pill_desc", "pill_button"}},
        {"fit_store.txt", "pill_desc", nullptr, {"pill_name", "pill_count", "pill_button"}},
        {"fit_store.txt", "pill_count", nullptr, {"pill_desc", "pill_price", "pill_button"}},
        {"fit_store.txt", "pill_price", nullptr, {"pill_count", "pill_icon", "pill_button"}},
        {"fit_store.txt", "set_price", nullptr, {"set_icon", "set_button"}},
        {"fit_store.txt", "ball_count", nullptr, {"ball_desc", "ball_button"}},
        // the egg dungeon: the last egg's strength, the largest pill count
        {"fit_egg.txt", "egg_time_txt", "time_plate", {"time_frame"}},
        {"fit_egg.txt", "egg_hp_txt", "hp_frame", {"time_frame"}},
        {"fit_egg.txt", "pill_num_txt", nullptr, {"egg_pill"}},
        {"fit_egg.txt", "pill_time_txt", "egg_pill", {}},
        // the missions: every row on its last goal
        {"fit_missions.txt", "goal_3", "row_3", {"icon_3", "button_3", "count_3"}},
        {"fit_missions.txt", "count_3", "gauge_3", {"goal_3", "reward_3"}},
        {"fit_missions.txt", "reward_3", "row_3", {"count_3", "button_3", "goal_4"}},
        {"fit_missions.txt", "goal_4", nullptr, {"reward_3", "count_4"}},
        {"fit_missions.txt", "count_4", nullptr, {"goal_4", "reward_4"}},
        // the deepest breakthrough and its video's countdown
        {"fit_breakthrough.txt", "con_txt", nullptr, {"badge"}},
        {"fit_breakthrough.txt", "get_1_label", "get_1_button", {"get_1_icon"}},
        {"fit_breakthrough.txt", "ads_label", "ads_button", {"ads_icon", "ads_label_2"}},
        {"fit_breakthrough.txt", "ads_label_2", "ads_button", {"ads_icon_ruby", "ads_label"}},
        {"fit_breakthrough.txt", "ad_count_txt", nullptr, {"ad_line_txt", "ad_skip_btn"}},
        // the coins of the time away: earnings of 200 digits, the longest time away
        {"fit_away.txt", "amount_txt", "plate", {"coin_icon"}},
        {"fit_away.txt", "away_txt", nullptr, {"badge", "plate"}},
        {"fit_away.txt", "cap_txt", nullptr, {"plate", "take_button", "video_button"}},
        {"fit_away.txt", "title_txt", "ribbon", {}},
        {"fit_away.txt", "take_label", "take_button", {}},
        {"fit_away.txt", "video_label", "video_button", {"video_icon", "video_label_2"}},
        {"fit_away.txt", "video_label_2", "video_button", {"video_icon", "video_label"}},
    };
    // English words run longer, Japanese ones are set in another font: every
    // rule holds in each language.
    for (const char* lan : {"kor", "eng", "jap"}) {
        std::map<std::string, Played> played;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(lan) + " " + c.script + " " + c.text);
            const std::string args = std::string(c.args) + " --setting language=" + lan;
            const std::string key = std::string(c.script) + args;
            auto it = played.find(key);
            if (it == played.end()) {
                it = played.emplace(key, Played::File(c.script, args)).first;
                it->second.ExpectAllOk();
            }
            const Played& p = it->second;
            EXPECT_TRUE(p.Shown(c.text));
            const auto bounds = BoxOf(p.Field(c.text, "bounds"));
            const auto box = BoxOf(p.Field(c.text, "box"));
            ASSERT_TRUE(bounds && box) << p[c.text].dump();
            EXPECT_TRUE(box->Contains(*bounds)) << "drawn " << Show(bounds) << " outside its box " << Show(box) << ": "
                                                << p.Text(c.text);
            EXPECT_FALSE(p.Field(c.text, "cut") == true) << p.Text(c.text) << " was cut";
            // The collection's small corner labels were drawn at 10 and 11.
            EXPECT_GE(p.Field(c.text, "font_size").get<double>(), 10.0) << "legible";
            if (c.plate) {
                const auto plate = BoxOf(p.Field(c.plate, "bounds"));
                ASSERT_TRUE(plate) << c.plate << " drew nothing";
                EXPECT_TRUE(plate->Contains(*box)) << "box " << Show(box) << " off its plate " << Show(plate);
            }
            for (const char* other : c.clear_of) {
                const auto o = BoxOf(p.Field(other, "bounds"));
                ASSERT_TRUE(o) << other << " drew nothing";
                EXPECT_FALSE(bounds->Overlaps(*o)) << "runs into " << other << ": " << Show(bounds) << " and " << Show(o);
            }
        }
    }
}
