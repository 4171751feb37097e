// The console's protocol: one JSON answer per command line, errors named,
// never a stop on a bad line.
#include <filesystem>

#include "tests/console/console_harness.h"

using console_test::RunScript;
using console_test::ValueOf;
using nlohmann::json;

// Blank, whitespace-only and # lines give no answer, so the indices count commands: two gets and
// quit make three. The get STAR after quit would show up as a fourth.
TEST(ConsoleProtocol, SkipsBlankAndCommentLinesAndAnswersEveryOther) {
    auto r = RunScript("# a comment\n\nget COIN\n   \nget GOLD\nquit\nget STAR\n");
    ASSERT_EQ(r.answers.size(), 3u) << r.stderr_text;
    EXPECT_EQ(ValueOf(r.answers[0]), "0");
    EXPECT_EQ(ValueOf(r.answers[1]), "10");
    EXPECT_TRUE(r.answers[2]["ok"].get<bool>());  // quit, and nothing after it
    EXPECT_EQ(r.exit_code, 0);
}

// A line past the bound is one short error, and the next line is answered.
TEST(ConsoleProtocol, ALineLongerThan64KiBIsOneErrorAndTheNextLineIsAnswered) {
    // The bound itself is still allowed: 65536 characters are read as a command and fail for
    // another reason, while 65537 are refused for their length.
    const size_t bound = 64 * 1024;
    struct Case {
        size_t length;
        bool too_long;
        bool newline;  // false: the input ends inside the line
    };
    // The last case ends the input inside the long line, so the error must come without a newline
    // ever being read. No get GOLD follows it, which leaves two answers instead of three.
    for (const Case c : {Case{bound, false, true}, Case{bound + 1, true, true}, Case{8u << 20, true, true},
                         Case{8u << 20, true, false}}) {
        SCOPED_TRACE(c.length);
        const std::string script = "get COIN\n" + std::string(c.length, 'x') + (c.newline ? "\nget GOLD\n" : "");
        const auto r = RunScript(script);
        ASSERT_EQ(r.answers.size(), c.newline ? 3u : 2u) << r.stderr_text;
        const json& answer = r.answers[1];
        EXPECT_FALSE(answer.value("ok", true));
        const std::string error = answer.value("error", "");
        // Both sides are booleans: the length error must appear for lines past the bound and must
        // be absent for the line exactly on it.
        EXPECT_EQ(error.find("longer than 65536 bytes") != std::string::npos, c.too_long) << error.substr(0, 80);
        if (c.too_long) {
            // Under 200 bytes, the answer cannot be echoing the line it refuses.
            EXPECT_LT(answer.dump().size(), 200u);
        }
        if (c.newline) {
            EXPECT_EQ(ValueOf(r.answers[2]), "10");
        }
    }
}

TEST(ConsoleProtocol, BadLinesAreErrorsThatNameWhatIsWrong) {
    struct Case {
        std::string line, error_part;
    };
    // Each error_part is only a piece of the message, so the wording around it may change, but the
    // offending name or reason must stay in it.
    const std::vector<Case> cases = {
        {"dance", "unknown command 'dance'"},
        {"get NOT_A_FIELD", "NOT_A_FIELD"},
        {"set COIN twelve", "COIN"},
        {"set GoldUnitArr[3] 5", "GoldUnitArr"},
        {"call GameVar.Nope", "Nope"},
        {"call Other.GetGoldText 5", "Other.GetGoldText"},
        {"send nobody_here Init", "unknown object 'nobody_here'"},
        {"send gamemanager NoSuchOp", "unknown operation 'NoSuchOp'"},
        {"node no_such_node", "unknown object 'no_such_node'"},
        {"press no_such_button", "unknown object 'no_such_button'"},
        {"wait soon", "bad seconds"},
        {"wait", "wrong number of arguments"},
        {"key front", "unknown key"},
        {"app sleep", "unknown application notice"},
        {"prefs-set K blob 1", "unknown type"},
        {"prefs-set K int 1.5", "bad int"},
    };
    std::string script = "wait 2\n";  // into the game scene, where the managers are
    for (const auto& c : cases) script += c.line + "\n";
    script += "get COIN\n";
    auto r = RunScript(script);
    // The two extra answers are those of the opening wait and the closing get COIN, so case i is
    // answered at i + 1.
    ASSERT_EQ(r.answers.size(), cases.size() + 2) << r.stderr_text;
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].line);
        const json& a = r.answers[i + 1];
        EXPECT_FALSE(a["ok"].get<bool>());
        EXPECT_NE(a["error"].get<std::string>().find(cases[i].error_part), std::string::npos) << a.dump();
    }
    // The zero also shows that the refused "set COIN twelve" left the field untouched.
    EXPECT_EQ(ValueOf(r.answers.back()), "0");  // still running after all of them
}

TEST(ConsoleProtocol, GetSetAndCallSpeakTheFieldsTypes) {
    // Sets are answered too, so the values read back sit at indices 1 and 3. COIN has 30 digits,
    // more than a 64-bit integer holds, and is compared as a string, while STAR and ancient_rate
    // are compared as numbers.
    auto r = RunScript(
        "set COIN 123456789012345678901234567890\nget COIN\n"
        "set COSTUME[3] true\nget COSTUME[3]\nget STAR\nget ancient_rate\nget lan\n"
        "call GameVar.GetGoldText 12345678\ncall GameVar.Get_km 12005\n"
        "send GameVar Get_km 200000000000\n");
    ASSERT_EQ(r.answers.size(), 10u) << r.stderr_text;
    EXPECT_EQ(ValueOf(r.answers[1]), "123456789012345678901234567890");
    EXPECT_EQ(ValueOf(r.answers[3]), true);
    EXPECT_EQ(ValueOf(r.answers[4]), 0);
    EXPECT_EQ(ValueOf(r.answers[5]), 10.0);
    EXPECT_EQ(ValueOf(r.answers[6]), "kor");
    // 만 is 10,000: 12345678 splits into 1234 and 5678.
    EXPECT_EQ(ValueOf(r.answers[7]), "1234만5678");
    // 12005 metres are 12 km and 5 m, with the metres padded to three digits.
    EXPECT_EQ(ValueOf(r.answers[8]), "12km005m");
    // 200000000000 m are 200000000 km, and 억 is 100,000,000, hence 2. This one goes through send,
    // which must return the value just as call does.
    EXPECT_EQ(ValueOf(r.answers[9]), "2억km");
}

TEST(ConsoleProtocol, SaveWritesProtectedEntriesThatPrefsReadsRaw) {
    // COIN is already 777 in memory when load meets the edited 778, so a refused entry shows as
    // 777 and an accepted one would show as 778.
    auto r = RunScript(
        "prefs COIN\nset COIN 777\nsave\nprefs COIN\nprefs COIN_used_key\n"
        "prefs-set COIN string 778\nload\nget COIN\n");
    ASSERT_EQ(r.answers.size(), 8u) << r.stderr_text;
    EXPECT_TRUE(ValueOf(r.answers[0]).is_null());
    EXPECT_EQ(ValueOf(r.answers[3]), "777");
    EXPECT_TRUE(ValueOf(r.answers[4]).is_number_integer());
    // Edited behind the game's back: the check fails and the field keeps its value.
    EXPECT_EQ(ValueOf(r.answers[7]), "777");
}

TEST(ConsoleProtocol, FileStoreKeepsTheGameBetweenRuns) {
    auto file = console_test::TempDir() / "keep.sqlite3";
    // A store left by an earlier run would otherwise feed the first run.
    std::filesystem::remove(file);
    auto first = RunScript("set COIN 4242\nset STORY_SEE true\nsave\nquit\n", "--prefs '" + file.string() + "'");
    ASSERT_EQ(first.answers.size(), 4u) << first.stderr_text;
    auto second = RunScript("wait 0.5\nget COIN\nget STORY_SEE\n", "--prefs '" + file.string() + "'");
    ASSERT_EQ(second.answers.size(), 3u) << second.stderr_text;
    EXPECT_EQ(ValueOf(second.answers[1]), "4242");
    EXPECT_EQ(ValueOf(second.answers[2]), true);
}

TEST(ConsoleProtocol, ADamagedStoreFileStartsFreshAndIsKept) {
    auto dir = console_test::TempDir() / "damaged";
    // The folder must start empty, because a damaged copy kept from an earlier run would raise the
    // count below.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    auto file = dir / "prefs.sqlite3";
    // The temporary stream closes at the end of this statement, so all 4096 bytes are in the file
    // before the console opens it. They lack the header of an SQLite database.
    std::ofstream(file) << std::string(4096, 'x');
    auto r = RunScript("wait 0.5\nget COIN\nget GOLD\n", "--prefs '" + file.string() + "'");
    ASSERT_EQ(r.answers.size(), 3u) << r.stderr_text;
    // 10 is the GOLD of a fresh game, as in the first test.
    EXPECT_EQ(ValueOf(r.answers[2]), "10");
    int kept = 0;
    // Only the file name is searched, since the folder is itself called "damaged" and a search of
    // the whole path would count every entry.
    for (auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename().string().find("damaged") != std::string::npos) ++kept;
    EXPECT_EQ(kept, 1);
    EXPECT_NE(r.stderr_text.find(file.filename().string()), std::string::npos) << r.stderr_text;
}
