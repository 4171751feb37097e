// Numbers typed at the console are checked at the door: a missing, extra,
// malformed or out-of-range argument is an error and changes nothing, and
// the largest values that are taken are taken whole.
#include <filesystem>
#include <fstream>

#include "tests/console/console_harness.h"
#include "tests/core/store_fixture.h"

using console_test::RunScript;
using console_test::ValueOf;
using nlohmann::json;

namespace {

// Playing, the lucky-draw countdown running and one tap made, so that time
// passing moves the countdown and a single tap more earns coins.
const std::string kPlaying =
    "set STORY_SEE true\nset FREE_GACHA_ENABLE false\nset COIN 1000\n"
    "wait 2\npress title_bg\nwait 0.6\nsend ui_manager SetFreeGacha\nwait 1.5\ntap 1\n";

// What the bad lines must leave as it was.
const std::vector<std::string> kState = {"free_gacha_time", "COIN", "STAR", "ancient_rate", "STORY_SEE",
                                         "POP_UP"};

// The playing script has nine lines and each line gets one answer, so the first answer of interest
// sits at index 9. Adding or removing a line in that script means changing this number too, or
// every later index is off.
constexpr size_t kPlayingAnswers = 9;

// Builds a run of n nines. The tests use 200 of them as the longest number taken and 201 as the
// shortest that is too long.
std::string Digits(size_t n) { return std::string(n, '9'); }

}  // namespace

TEST(ConsoleArguments, BadArgumentsAreRefusedAndChangeNothing) {
    // The error part is matched as a substring, so a case fixes the reason for the refusal without
    // tying the test to the full wording. For fields the part is often just the field's name.
    struct Case {
        std::string line;
        std::string error_part;
    };
    // Several values sit just past an edge. 4294967297 is 2^32 + 1, which cut to 32 bits becomes
    // 1, a valid count for "tap", so the range has to be checked before any narrowing. 2147483648
    // is one above the largest 32-bit int, and 640.5 and 961 lie just outside the corner 640 960
    // that the next test touches successfully.
    const std::vector<Case> cases = {
        // missing and extra
        {"wait", "wrong number of arguments"},
        {"frames", "wrong number of arguments"},
        {"touch 10", "wrong number of arguments"},
        {"set COIN", "wrong number of arguments"},
        {"wait 1 2", "wrong number of arguments"},
        {"tap 1 2", "wrong number of arguments"},
        {"touch 1 2 3", "wrong number of arguments"},
        // not plain decimal numbers
        {"wait soon", "not a plain decimal number"},
        {"wait 1e3", "not a plain decimal number"},
        {"wait 0x10", "not a plain decimal number"},
        {"wait nan", "not a plain decimal number"},
        {"wait inf", "not a plain decimal number"},
        {"wait 1.2.3", "not a plain decimal number"},
        {"frames 1.5", "whole number"},
        {"tap 3x", "not a plain decimal number"},
        {"tap 2.5", "whole number"},
        {"touch ten 20", "not a plain decimal number"},
        {"touch 10 NaN", "not a plain decimal number"},
        {"touch 10 -inf", "not a plain decimal number"},
        // out of range, including values that would wrap an int
        {"wait -1", "out of range"},
        {"wait 86400.5", "out of range"},
        {"wait " + Digits(30), "out of range"},
        {"frames -1", "out of range"},
        {"frames 5184001", "out of range"},
        {"frames 4294967297", "out of range"},
        {"tap 0", "out of range"},
        {"tap -3", "out of range"},
        {"tap 100001", "out of range"},
        {"tap 4294967297", "out of range"},
        {"touch -1 10", "out of range"},
        {"touch 640.5 10", "out of range"},
        {"touch 10 961", "out of range"},
        {"touch 10 -0.5", "out of range"},
        // fields
        {"set COIN " + Digits(201), "at most 200 digits"},
        {"set COIN -" + Digits(201), "at most 200 digits"},
        {"set STAR 2147483648", "STAR"},
        {"set STAR -2147483649", "STAR"},
        {"set STAR 1.0", "STAR"},
        {"set ancient_rate 1e39", "ancient_rate"},
        {"set ancient_rate nan", "ancient_rate"},
        {"set ancient_rate inf", "ancient_rate"},
        {"set ancient_rate -inf", "ancient_rate"},
        {"set STORY_SEE 0", "STORY_SEE"},
        {"call GameVar.GetGoldText " + Digits(201), "bad argument"},
        {"call GameVar.get_tugu_besu 2147483648", "bad argument"},
        {"app focus 2", "unknown application notice"},
    };
    // Everything runs as one script, so the two rounds of "get" bracket the bad lines within the
    // same game. A refused "wait" or "tap" that still took effect would show up as a difference
    // between the rounds.
    std::string script = kPlaying;
    for (const std::string& f : kState) script += "get " + f + "\n";
    for (const Case& c : cases) script += c.line + "\n";
    for (const std::string& f : kState) script += "get " + f + "\n";
    const auto r = RunScript(script);
    // Offsets into the answers: with 9 playing answers and 6 state fields, the first readings
    // start at 9, the bad lines at 15, and the second readings right after the last bad line.
    const size_t before = kPlayingAnswers, bad = before + kState.size(), after = bad + cases.size();
    // Stops the test on a wrong count, because the loops below index the answers by these offsets
    // without further checks.
    ASSERT_EQ(r.answers.size(), after + kState.size()) << r.stderr_text;
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].line.substr(0, 60));
        const json& a = r.answers[bad + i];
        // The fallback is true, so an answer that lacks "ok" fails here instead of passing as a
        // refusal.
        EXPECT_FALSE(a.value("ok", true)) << a.dump();
        EXPECT_NE(a.value("error", "").find(cases[i].error_part), std::string::npos) << a.dump().substr(0, 300);
    }
    for (size_t i = 0; i < kState.size(); ++i)
        EXPECT_EQ(ValueOf(r.answers[after + i]), ValueOf(r.answers[before + i])) << kState[i] << " changed";
}

TEST(ConsoleArguments, TheLargestValuesTakenAreTakenWhole) {
    const std::string longest = Digits(200);
    const auto r = RunScript(kPlaying + "set COIN " + longest + "\nget COIN\nset COIN -" + longest +
                             "\nget COIN\nset STAR 2147483647\nget STAR\nset ancient_rate 3.4e38\n"
                             "get ancient_rate\nwait 0\nframes 0\ntouch 640 960\ntouch 0 0\n"
                             "call GameVar.GetGoldText " + longest + "\n");
    // From here the offsets follow the script line by line: each "set" is followed by its "get",
    // which puts the readings at 1, 3, 5 and 7, and the call comes last at 12.
    const size_t n = kPlayingAnswers;
    ASSERT_EQ(r.answers.size(), n + 13) << r.stderr_text;
    for (size_t i = n; i < r.answers.size(); ++i) EXPECT_TRUE(r.answers[i].value("ok", false)) << i;
    // COIN is compared as text, since 200 digits fit no built-in number type; a single lost digit
    // would fail.
    EXPECT_EQ(ValueOf(r.answers[n + 1]), longest);
    EXPECT_EQ(ValueOf(r.answers[n + 3]), "-" + longest);
    EXPECT_EQ(ValueOf(r.answers[n + 5]), 2147483647);
    // 3.4e38 lies just below the largest float, about 3.4028e38. The comparison allows for
    // rounding in the last places.
    EXPECT_FLOAT_EQ(ValueOf(r.answers[n + 7]).get<float>(), 3.4e38f);
    EXPECT_FALSE(ValueOf(r.answers[n + 12]).get<std::string>().empty());
}

// A screenshot goes to a new or a regular file only, through a file renamed
// into place: a refused or failed one leaves whatever was there as it was
// and leaves nothing new behind.
TEST(ConsoleArguments, AScreenshotNeverDestroysAFile) {
    namespace fs = std::filesystem;
    const fs::path dir = console_test::TempDir() / "shots";
    // Leftovers from an earlier run would make the symlink creation throw and could upset the
    // listing at the end.
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path store = dir / "prefs.sqlite3";
    const fs::path earlier = dir / "earlier.png";
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the game starts.
    std::ofstream(earlier) << "an earlier picture";
    const fs::path link = dir / "link.png";
    fs::create_symlink(earlier, link);
    // The small disk may not be available. Each check that needs it asks ok() first, and the rest
    // of the test runs either way.
    test::SmallDisk disk(dir / "disk", "size=64k");
    const fs::path on_full = disk.path() / "earlier.png";
    if (disk.ok()) {
        // The picture has to be written before the disk is filled, as there would be no room for
        // it afterwards.
        std::ofstream(on_full) << "an earlier picture on a full disk";
        disk.Fill();
    }
    struct Case {
        fs::path path;
        bool ok;
        const char* says;
    };
    // The link comes before the picture it points at, so it is tried while that picture still
    // holds its old text. The "-wal" path is SQLite's write-ahead log, which belongs to the store
    // as much as the main file does.
    std::vector<Case> cases = {
        {store, false, "the game's store"},
        {fs::path(store.string() + "-wal"), false, "the game's store"},
        {link, false, "symbolic link"},
        {"/dev/null", false, "not a regular file"},
        {"/dev/full", false, "not a regular file"},
        {dir / "no-such-folder" / "x.png", false, "could not write"},
        {dir, false, "not a regular file"},
        {dir / "new.png", true, ""},
        {earlier, true, ""},  // a regular file is replaced whole
    };
    // This has to happen before the script is built: the script and the checks both walk this
    // list, and answers are matched to cases by position.
    if (disk.ok()) cases.insert(cases.begin(), Case{on_full, false, "could not write"});
    // These two lines give the first two answers, so case i is answered at i + 2. Saving first
    // means there is a saved game that a bad screenshot could damage.
    std::string script = "wait 1\nsave\n";
    for (const Case& c : cases) script += "screenshot \"" + c.path.string() + "\"\n";
    const auto r = RunScript(script, "--prefs '" + store.string() + "'");
    ASSERT_EQ(r.answers.size(), cases.size() + 2) << r.stderr_text;
    for (size_t i = 0; i < cases.size(); ++i) {
        const auto& a = r.answers[i + 2];
        // The fallback is the opposite of what the case expects, so a missing "ok" fails for
        // accepted and refused paths alike.
        EXPECT_EQ(a.value("ok", !cases[i].ok), cases[i].ok) << cases[i].path << " " << a.dump();
        if (!cases[i].ok) {
            EXPECT_NE(a.value("error", "").find(cases[i].says), std::string::npos) << a.dump();
        }
    }
    // The store still loads the save; the symlink still points at the picture it named.
    const auto again = RunScript("wait 1\nload\n", "--prefs '" + store.string() + "'");
    ASSERT_EQ(again.answers.size(), 2u);
    EXPECT_TRUE(again.answers[1].value("ok", false)) << again.stderr_text;
    // A second launch on the same store must also have nothing to complain about on stderr, even
    // if the load itself reports success.
    EXPECT_EQ(again.stderr_text, "");
    // Renaming a new picture onto the link would have turned it into a regular file, so both its
    // kind and its target are checked.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), earlier);
    EXPECT_GT(fs::file_size(dir / "new.png"), 1000u);
    // The old text was 18 bytes, so a size above 1000 shows that a real picture took its place.
    EXPECT_GT(fs::file_size(earlier), 1000u);
    if (disk.ok()) {
        EXPECT_EQ(test::FileBytes(on_full), "an earlier picture on a full disk");
        // One of the two entries is earlier.png; a partial picture left behind by the failed write
        // would raise the count to 3.
        EXPECT_EQ(std::distance(fs::directory_iterator(disk.path()), fs::directory_iterator()), 2);
    }
    // Nothing half-written is left: the store's own files and the pictures only.
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        // The prefix match lets through the store's side files, such as "-wal" and "-shm", whose
        // presence can vary. "disk" is the folder given to the small disk.
        EXPECT_TRUE(name.rfind("prefs.sqlite3", 0) == 0 || name == "earlier.png" || name == "new.png" ||
                    name == "link.png" || name == "disk")
            << name;
    }
}
