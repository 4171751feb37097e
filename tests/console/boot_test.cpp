// What a launch does with a stored game: the scene's own start-up wins over
// the stored totals and oxygen, whatever order the objects start in.
#include <filesystem>

#include "tests/console/console_harness.h"

using console_test::RunScript;
using console_test::ValueOf;

// The first launch stores zero totals and 5 oxygen, so the numbers read in the second launch
// cannot have come from the store.
TEST(Boot, SceneStartRecomputesTotalsAndFillsOxygenOverTheStoredOnes) {
    auto file = console_test::TempDir() / "boot.sqlite3";
    std::filesystem::remove(file);
    const std::string prefs = "--prefs '" + file.string() + "'";
    // Nothing waits before the save, so these values reach the store before the scene's start-up
    // can replace them. WIFE_OUT has to survive, since the 300 below depends on it.
    auto first = RunScript("set current_ox 5\nset TOTAL_OX_KIM 0\nset TOTAL_POWER_KIM 0\nset WIFE_OUT true\nsave\nquit\n", prefs);
    ASSERT_EQ(first.answers.size(), 6u) << first.stderr_text;

    auto second = RunScript("wait 3\nget current_ox\nget TOTAL_OX_KIM\nget TOTAL_POWER_KIM\nnode ox_energy_txt\n", prefs);
    // There is one answer per command: index 0 belongs to the wait and the values begin at 1. A
    // short run stops here instead of indexing past the end.
    ASSERT_EQ(second.answers.size(), 5u) << second.stderr_text;
    EXPECT_EQ(ValueOf(second.answers[1]), "300");  // 200 with the wife's x1.5
    EXPECT_EQ(ValueOf(second.answers[2]), "300");
    EXPECT_EQ(ValueOf(second.answers[3]), "5");
    EXPECT_EQ(second.answers[4]["text"], "300/300");
}

TEST(Boot, FirstLaunchMakesAnIdentifierAndTheNextKeepsIt) {
    auto file = console_test::TempDir() / "id.sqlite3";
    std::filesystem::remove(file);
    const std::string prefs = "--prefs '" + file.string() + "'";
    auto first = RunScript("wait 3\nget UNIQUE_USER_ID\nsave\n", prefs);
    ASSERT_EQ(first.answers.size(), 3u) << first.stderr_text;
    const std::string id = ValueOf(first.answers[1]).get<std::string>();
    EXPECT_GE(id.size(), 9u);
    EXPECT_LE(id.size(), 18u);
    // npos means no character outside 0-9 was found, so the identifier is digits throughout.
    EXPECT_EQ(id.find_first_not_of("0123456789"), std::string::npos);

    auto second = RunScript("wait 3\nget UNIQUE_USER_ID\n", prefs);
    ASSERT_EQ(second.answers.size(), 2u);
    EXPECT_EQ(ValueOf(second.answers[1]), id);
}
