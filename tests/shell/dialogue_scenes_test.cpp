// Every scene of the story data, walked to its end: page count, speakers,
// end actions; and the fixed lines, character for character.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "tests/economy_scope.h"
#include "core/game_var_fields.h"
#include "shell/dialogue_book.h"
#include "tests/shell/dialogue_fixture.h"

namespace {

// Turns a table code into the title the popup shows for that speaker. An unknown code gives "?",
// which matches no title here, so a typing slip in the table fails the test.
std::string NameOf(char code) {
    switch (code) {
        case 'K': return "김만석";
        case 'I': return "투자자";
        case 'W': return "부인";
        case 'S': return "아들";
        case 'D': return "딸";
        case 'M': return "어머니";
        default: return "?";
    }
}

// What one scene must do when walked from its first page to its end. The length of `speakers` is
// also the expected page count, and `calls` must match in order and number.
struct SceneCase {
    std::string stem;
    std::string speakers;  // one code per page; "-" for a page without a line
    std::vector<std::string> calls;
    std::vector<std::pair<std::string, bool>> flags;  // GameVar flags after the end
};

const std::string kClose = "ui_manager.ConVer_x";
const std::string kRocketClose = "ui_manager.ConVer_Rocket_x";
const std::string kGo = "touch_gather.kim_go";

// The expected story, written out apart from the book so that the two can be compared. Scenes with
// their own endings are listed singly; the blessings and the family joins share an ending per
// group and are added by loops.
std::vector<SceneCase> Scenes() {
    // Flags expected after scenes that interrupt the dig: both are down again, and the miner is
    // sent on through kGo.
    const std::vector<std::pair<std::string, bool>> resume = {{"READY_TIME", false}, {"POP_UP", false}};
    // Takes the list by value, so `resume` itself stays unchanged. For example, with(resume,
    // "FIRST_2_FLOOR") expects READY_TIME and POP_UP false and FIRST_2_FLOOR true.
    auto with = [](std::vector<std::pair<std::string, bool>> f, std::string flag) {
        f.push_back({std::move(flag), true});
        return f;
    };
    std::vector<SceneCase> v = {
        {"first_kim", "KIKIIKI", {"front_manager.Show_2_man", kClose}, {}},
        {"second_kim", "KIKIKI", {kClose}, {{"TUZAZA_TOUCH_IMPASS", true}, {"BISUK_TOUCH_IMPASS", true}}},
        {"need_bisuk_read", "-", {kClose}, {}},
        {"wow", "KIKIKIK", {"StoryStartObj.NotFirstGame", kClose}, {}},
        {"why_ox_up", "KIIKIIKI", {"touch_gather.Why_Ox_Con_End", kClose}, {}},
        {"first_notice_ox_somo", "KIKIK", {kGo, kClose}, with(resume, "FIRST_NOTICE_OX_SOMO")},
        {"first_star_full", "KIKKIK", {kGo, kClose}, {{"POP_UP", false}, {"FIRST_STAR_FULL", true}}},
        {"first_2_floor", "KIKIK", {kGo, kClose}, with(resume, "FIRST_2_FLOOR")},
        {"first_3_floor", "KIKIK", {kGo, kClose}, with(resume, "FIRST_3_FLOOR")},
        {"first_4_floor", "KIKIK", {kGo, kClose}, with(resume, "FIRST_4_FLOOR")},
        {"first_5_floor", "KIKIK", {kGo, kClose}, with(resume, "FIRST_5_FLOOR")},
        {"wife", "KWKKWWKW", {kRocketClose}, {{"BED_WANT", true}}},
        {"sun_wife", "KSKSK", {kRocketClose}, {}},
        {"sun", "KSKSK", {kRocketClose}, {{"CHAIR_WANT", true}}},
        {"ddal_sun", "KDKDK", {kRocketClose}, {}},
        {"ddal", "KDKDK", {kRocketClose}, {{"DESK_WANT", true}}},
        {"mother", "MKKM", {kRocketClose}, {}},
        {"find_Water", "KIKIK", {"ui_manager.ending_start", kClose}, {}},
        {"end", "KIKIKIKWSDK", {kClose}, {}},
        {"find_girum", "KIKIK", {"ui_manager.ending_start_1", kClose}, {}},
        {"real_end", "KIKIK", {kClose}, {}},
    };
    const std::vector<std::pair<std::string, std::string>> blessings = {
        {"bisuk", "KIKIK"}, {"bisuk_2", "KKIKIKIK"}, {"bisuk_3", "KIKIK"}, {"drill_avail", "KIKIKIK"},
        {"skill_avail", "KIKIK"}};
    // Unlike the floor scenes, these check only READY_TIME and make no claim about POP_UP.
    for (const auto& [stem, speakers] : blessings)
        v.push_back({stem, speakers, {kGo, kClose}, {{"READY_TIME", false}}});
    const std::string join = "ui_manager.ShowMessage:1,산소량이 50% 증가합니다";
    const std::vector<std::tuple<std::string, std::string, std::string>> joins = {
        {"wife_dig_ok", "KWK", "WIFE_OUT"}, {"sun_dig_ok", "KSK", "SUN_OUT"}, {"ddal_dig_ok", "KDK", "DDAL_OUT"}};
    // The three joins differ only in speakers and flag. Check_ox_charge is expected because these
    // walks leave cur_meter at its default; the underground case in dialogue_popup_test.cpp
    // expects it to be absent.
    for (const auto& [stem, speakers, flag] : joins)
        v.push_back({stem, speakers,
                     {join, "ui_manager.Upjuk_Alarm:1", "touch_gather.SetUpgrade_OX_amount",
                      "touch_gather.Check_ox_charge", "front_manager.SetRocketIn", kRocketClose},
                     {{flag, true}}});
    return v;
}

// Returns a reference to the live variable, so the test can both set and read it by name. The name
// must belong to a bool field of GameVar: std::get throws for a field of another type.
bool& Flag(const std::string& name) {
    return *std::get<bool*>(FindGameVarField(name)->ref);
}

// need_bisuk_read is a single page whose key has no number; the other scenes count their pages
// from 1.
std::string FirstKey(const std::string& stem) {
    return stem == "need_bisuk_read" ? stem : stem + "_1";
}

}  // namespace

// Comparing sets catches both a scene missing from the data and one added without a row in the
// table above.
TEST(DialogueData, HoldsExactlyTheStorysScenes) {
    std::set<std::string> expected, found;
    for (const SceneCase& c : Scenes()) expected.insert(c.stem);
    for (const DialogueScene& s : DialogueBook::Default().scenes()) found.insert(s.stem);
    EXPECT_EQ(found, expected);
}

TEST_F(DialogueFixture, EveryScenesLastPageRunsItsEndAction) {
    for (const SceneCase& c : Scenes()) {
        SCOPED_TRACE(c.stem);
        calls.clear();
        // Each flag starts at the opposite of its expected value. READY_TIME, expected false, is
        // set to true first, so the check passes only if the scene's end really wrote it.
        for (auto& [flag, value] : c.flags) Flag(flag) = !value;
        Open("first_kim_1");  // something shown before, for the page without a line
        Open(FirstKey(c.stem));
        std::string speakers;
        // One press per expected page: the seven letters of first_kim mean seven presses. The
        // popup must be open and no action recorded before each, so a scene that is too short or
        // acts early stops the test at the page concerned.
        for (size_t i = 0; i < c.speakers.size(); ++i) {
            ASSERT_TRUE(Shown()) << "closed after " << i << " pages";
            // The page without a line keeps the title of whatever was shown before, so neither key
            // nor speaker is compared, but it is still pressed.
            if (c.speakers[i] != '-') {
                EXPECT_EQ(pop->sort, c.stem + "_" + std::to_string(i + 1));
                EXPECT_EQ(Title(), NameOf(c.speakers[i])) << pop->sort;
            }
            ASSERT_TRUE(calls.empty()) << "actions before the last page, at " << pop->sort;
            Press();
        }
        EXPECT_EQ(calls, c.calls);
        EXPECT_FALSE(Shown());
        for (auto& [flag, value] : c.flags) EXPECT_EQ(Flag(flag), value) << flag;
        // Flags such as WIFE_OUT would otherwise carry over into the next scene. TEST is set again
        // after the reset so that each scene runs in the same mode.
        GameVar::ResetToDefaults();
        GameVar::TEST = true;
    }
}

TEST_F(DialogueFixture, FixedLinesAreShownCharacterForCharacter) {
    // Pages are opened directly by key, without walking the scene. The last entry is built from
    // the economy table, as that line contains the water depth and would otherwise break whenever
    // the depth is tuned.
    const std::vector<std::pair<std::string, std::string>> lines = {
        {"first_kim_1", "드..드디어 토성에 도착한건가요? 투자자님?"},
        {"second_kim_6", "응? 옆에 왠 비석이있네요? 토성에 살았던, 고대문명체의 흔적일수도 있어요! 터치해서 읽어보세요!"},
        {"wow_4", "만석씨 손에 곡괭이가 쥐어진걸 보니, 고대문명은 만석씨를 '땅파는사람'으로 점찍었나봐요! "
                  "만석씨손에 우리 모두의 생존이 달려있어요!"},
        {"why_ox_up_2", "땅속으로 들어가면 토성의 기압때문에, 헬멧의 산소가 닳기 시작합니다. "
                        "산소가 다닳으면 자동으로 올라와서 산소가 보충됩니다,"},
        {"why_ox_up_8", "아 그리고 가족이 보고싶으면 로켓버튼을 누르세요. 그럼 로켓안에 있는 가족을 볼수 있을거에요!"},
        {"bisuk_2_2", "근데, 유물상자 한개당 루비한개가 소모된다고 하네요!"},
        {"bisuk_3_3", "별을 사용하면, 고대아이템을 얻을수 있다고 합니다!"},
        {"drill_avail_1", "투자자님! 고대드릴조각 4개를 얻었더니, 드릴게이지가 생겼어요!"},
        {"wife_5", "그렇군요.. 그래요 같이 힘을 합치죠! 근데 그전에 어머님 침대하나 제작해 올수있어요?"},
        {"sun_2", "아버지 저 효잔거 아시죠? 엄마를 위해 흔들의자 먼저 제작해주세요"},
        {"ddal_2", "아빠~ 도와드리긴 할건데요, 책상하나만 먼저 놔주세요ㅜㅜ 여기 너무 심심해요"},
        {"mother_4", "아이구.. 우리아들 만석이.. 그래 너만 믿으마..."},
        {"first_notice_ox_somo_2", "김만석님! 이곳부터는 산소가 2씩 줄어요! 위에 산소소모량 써있죠? "
                                   "깊히 들어갈수록 산소소모량이 늘어납니다!"},
        {"first_star_full_2", "별이 차면, 별을 눌러서 고대아이템을 뽑아보세요. 아까 축복받을때 글 안읽으셨나요? "
                              "글에 다 써있었잖아요"},
        {"first_3_floor_4", "많이 왔어요! 여기 문서에 적힌걸 보면, 땅이 총 다섯개의 층으로 구성되어있다고 합니다!"},
        {"find_Water_1", "투자자님! 찾았어요! 지하수를 찾았어요!"},
        {"end_11", "그래ㅎㅎ  고맙다~  고마워요 유저님! 다음시리즈를 기대해주세요^^"},
        {"find_girum_1", "투자자님! 드디어 찾았어요 기름이에요!!"},
        {"real_end_5", "^^ 다음 시리즈에서 만나요 여러분~~~"},
        {"first_notice_ox_somo_5", "알겠습니다! 헉헉"},
        {"first_star_full_6", "알겠습니다! 헉헉"},
        {"first_2_floor_5", "알겠습니다! 헉헉"},
        {"first_4_floor_5", "알겠습니다! 헉헉"},
        {"first_5_floor_5", "알겠습니다! 헉헉"},
        {"sun_dig_ok_3", "그래 으이그~"},
        {"ddal_dig_ok_3", "그래 으이그~"},
        {"find_Water_5", "알겠습니다!!!!"},
        {"find_girum_5", "알겠습니다!!!!"},
        {"bisuk_2_8", "...."},
        {"drill_avail_7", "...."},
        {"wow_3", "이곳 지하 " + GameVar::Get_km(Economy().water_depth) +
                      "에 물이 있다고 쓰여있었어요! 정말다행이에요! 땅을 파면 물을 구할수 있을거에요!"},
    };
    for (const auto& [key, line] : lines) {
        Open(key);
        EXPECT_EQ(Line(), line) << key;
    }
}

TEST_F(DialogueFixture, TheWaterDepthLineFollowsTheTargetDepth) {
    // The changed depth must be in place before the page opens. The object is named so that it
    // lives until the end of the test and not just for this statement.
    const EconomyScope water([](EconomyTable& t) { t.water_depth = BigInt(12345); });
    Open("wow_3");
    EXPECT_NE(Line().find(GameVar::Get_km(BigInt(12345))), std::string::npos) << Line();
    // A brace left in the line would mean that a placeholder was shown to the player unfilled.
    EXPECT_EQ(Line().find("{"), std::string::npos);
}
