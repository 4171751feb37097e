// The listings a script aims with: what they name must be reachable.
#include "tests/console/console_harness.h"

using console_test::RunScript;
using console_test::ValueOf;
using nlohmann::json;

namespace {

// Lower-cases the whole name first, so "Exit" and "exit" both match, at any position in the name.
// The cast matters because std::tolower is undefined for negative char values.
bool Ends(const std::string& op) {
    std::string low;
    for (char c : op) low += char(std::tolower(static_cast<unsigned char>(c)));
    return low.find("exit") != std::string::npos || low.find("quit") != std::string::npos;
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

}  // namespace

TEST(ConsoleListings, BeforeTheBootOnlyClassWideOperationsAreListed) {
    // No wait comes first, so the listings are asked before the boot. The answer to the last line
    // is only counted, its value is not checked.
    const auto r = RunScript("pressables\noperations\nget POP_UP\n");
    ASSERT_EQ(r.answers.size(), 3u) << r.stderr_text;
    EXPECT_EQ(ValueOf(r.answers[0]), json::array());
    const json ops = ValueOf(r.answers[1]);
    // Without this, an empty listing would pass the loop below without checking a single pair.
    EXPECT_FALSE(ops.empty());
    // The class-wide tables: the game state's and the coupon code's.
    for (const json& pair : ops) EXPECT_TRUE(pair[0] == "GameVar" || pair[0] == "ComName") << pair.dump();
}

TEST(ConsoleListings, EveryListedOperationReachesItsTargetAndTheGameGoesOn) {
    // One process supplies the listing and a second one, started afresh, receives the sends. Both
    // wait 2 first, so the names are used at the same point of the boot they were listed at.
    const auto listed = RunScript("wait 2\noperations\npressables\n");
    ASSERT_EQ(listed.answers.size(), 3u) << listed.stderr_text;
    const json ops = ValueOf(listed.answers[1]);
    const json presses = ValueOf(listed.answers[2]);
    ASSERT_GT(ops.size(), 100u);

    // The title is up: its whole-screen press and the objects above it.
    bool title = false;
    for (const json& p : presses) {
        EXPECT_TRUE(p["x"].is_number() && p["y"].is_number()) << p.dump();
        title = title || p["path"] == "UIManager/TitleObj/title_bg";
    }
    EXPECT_TRUE(title) << presses.dump().substr(0, 500);

    std::string script = "wait 2\n";
    std::vector<std::string> sent;
    // sent and script grow together, and the skip comes before both, so answer 1 + i belongs to
    // sent[i].
    for (const json& pair : ops) {
        const std::string target = pair[0], op = pair[1];
        if (Ends(op)) continue;  // those end the run, as their buttons do
        sent.push_back(target + " " + op);
        script += "send " + Quoted(target) + " " + Quoted(op) + "\n";
    }
    script += "wait 5\nget COIN\npressables\n";
    const auto r = RunScript(script);
    // The four extra answers are the opening wait 2 and the closing wait 5, get COIN and
    // pressables. With 150 sends there are 154 answers: the sends take 1 to 150 and get COIN is
    // 152, which is sent.size() + 2.
    ASSERT_EQ(r.answers.size(), sent.size() + 4) << r.stderr_text.substr(0, 2000);
    for (size_t i = 0; i < sent.size(); ++i)
        EXPECT_TRUE(r.answers[1 + i].value("ok", false)) << sent[i] << ": " << r.answers[1 + i].dump();
    EXPECT_TRUE(r.answers[sent.size() + 2].value("ok", false));
    // RunScript reports -1 when the process did not exit normally, so death by a signal fails here
    // as well.
    EXPECT_EQ(r.exit_code, 0);
}

TEST(ConsoleListings, TextsListWhatIsDrawnBackToFrontWithItsPopup) {
    const auto r = RunScript(
        "texts\nset STORY_SEE true\nwait 2\npress title_bg\nwait 1\npress menu_store\nwait 1\ntexts\n"
        "node UIManager/obj_1/coin_counter/coin_txt\n");
    // One answer a command, counted from 0: the early texts is 0, the texts with the store open is
    // 7 and the node query is 8.
    ASSERT_EQ(r.answers.size(), 9u) << r.stderr_text;
    EXPECT_EQ(ValueOf(r.answers[0]), json::array());  // nothing drawn before the boot
    const json texts = ValueOf(r.answers[7]);
    const json coin_node = r.answers[8];

    // -1 stands for not found. The two ASSERT_GE checks must precede the comparison, or a missing
    // coin text would count as lying below the title.
    int coin = -1, store_title = -1;
    for (int i = 0; i < int(texts.size()); ++i) {
        const json& t = texts[i];
        ASSERT_TRUE(t["bounds"].is_array() && t["bounds"].size() == 4) << t.dump();
        EXPECT_TRUE(t["text"].is_string() && !t["text"].get<std::string>().empty()) << t.dump();
        const std::string path = t["path"];
        // Only what is on show: the closed popups' titles are not drawn.
        EXPECT_EQ(path.find("Pop_Info"), std::string::npos) << path;
        if (path == "UIManager/obj_1/coin_counter/coin_txt") {
            coin = i;
            EXPECT_TRUE(t["popup"].is_null());
            // No wait separates texts from the node query, so both describe the same layout and
            // can be compared exactly.
            EXPECT_EQ(t["bounds"], coin_node["bounds"]);
            EXPECT_EQ(t["box"], coin_node["box"]);
        }
        if (path == "UIManager/Popups/Pop_Store/title_txt") {
            store_title = i;
            EXPECT_EQ(t["popup"], "UIManager/Popups/Pop_Store");
            EXPECT_EQ(t["text"], "제작소");
        }
    }
    ASSERT_GE(coin, 0);
    ASSERT_GE(store_title, 0);
    EXPECT_LT(coin, store_title) << "the popup is drawn over the HUD";
}
