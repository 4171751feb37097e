// The settings' way out and the exit popup's links: each link opens the
// address the settings name, anything but a web address is refused, and
// leaving through the settings closes them with a save.
#include <set>
#include <vector>

#include "shell/settings_links.h"
#include "tests/shell/settings_scene_fixture.h"

namespace {

// Presses the links by their node names and reads the opened addresses from the fixture's browser
// recorder.
class ExitLinks : public SettingsSceneFixture {};

TEST_F(ExitLinks, EachOfTheFiveOpensItsAddressWithATap) {
    const Settings s = LoadSettings(DefaultSettingsPath());
    N("ExitPop")->SetActive(true);
    for (int i = 0; i < 5; ++i) {
        // i = 0 gives link01, which must open exit_links[0], and so on up to link05 with
        // exit_links[4].
        const std::string name = "link0" + std::to_string(i + 1);
        // Cleared for each link, so the checks below see exactly one address and one sound from
        // this press.
        browser.opened.clear();
        audio.Clear();
        ASSERT_TRUE(Press(name).ok()) << name;
        EXPECT_EQ(browser.opened, std::vector<std::string>{s.exit_links[i]}) << name;
        EXPECT_EQ(Played("taza"), 1) << name;
    }
    // The five are five different pages.
    EXPECT_EQ(std::set<std::string>(s.exit_links.begin(), s.exit_links.end()).size(), 5u);
    EXPECT_TRUE(N("ExitPop")->active_self()) << "a link leaves the popup up";
}

TEST_F(ExitLinks, TheFanPageOpensFromTheSettings) {
    N("Env")->SetActive(true);
    ASSERT_TRUE(Press("cafe_btn").ok());
    EXPECT_EQ(browser.opened, std::vector<std::string>{LoadSettings(DefaultSettingsPath()).fan_page_link});
    // This link answers with the "button" sound, where the exit popup's links play "taza".
    EXPECT_EQ(Played("button"), 1);
}

TEST_F(ExitLinks, AnythingButAWebAddressIsNeverOpened) {
    // Every link gets a value that must be refused, each for its own reason: another scheme, no
    // host, or spaces and further words after a valid start.
    SetSettingOverrides({"exit_links.link01=file:///etc/passwd", "exit_links.link02=javascript:alert(1)",
                         "exit_links.link03=https://", "exit_links.link04=https://example.com/a b; rm -rf ~",
                         "exit_links.link05=ftp://example.com/", "fan_page_link=xdg-open https://example.com"});
    N("ExitPop")->SetActive(true);
    // The press itself still succeeds; a refused address shows only in that nothing is opened.
    for (const char* link : {"link01", "link02", "link03", "link04", "link05"}) ASSERT_TRUE(Press(link).ok());
    N("Env")->SetActive(true);
    ASSERT_TRUE(Press("cafe_btn").ok());
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(browser.opened.empty()) << browser.opened.front();
}

TEST(OpenableLink, OnlyPlainHttpAndHttpsWithAHost) {
    struct Case {
        const char* url;
        bool ok;
    };
    const Case cases[] = {
        {"https://example.com", true},
        {"http://example.com/games?id=3&x=%20", true},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"http:example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:a@b.c", false},
        {" https://example.com", false},
        {"https://example.com\n--help", false},
        {"https://exa mple.com", false},
        {"https://example.com\t", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsOpenableLink(c.url), c.ok) << '"' << c.url << '"';
}

class SettingsWayOut : public SettingsSceneFixture {};

TEST_F(SettingsWayOut, ExitOpensThePopupClosesTheSettingsAndSaves) {
    N("Env")->SetActive(true);  // as the HUD's settings button leaves it
    GameVar::POP_UP = true;
    GameVar::TEST = false;  // a real save into the memory store
    GameVar::COIN = BigInt(4321);
    ASSERT_TRUE(Press("exit_btn").ok());
    EXPECT_TRUE(N("ExitPop")->active_in_hierarchy());
    EXPECT_FALSE(N("Env")->active_self());
    // Right after the press the settings are hidden but POP_UP is still true; code that reads the
    // flag must not expect both to change together.
    EXPECT_TRUE(GameVar::POP_UP) << "the gate opens only after the close's delay";
    // Set to zero before loading, so that 4321 can only come from the store.
    GameVar::COIN = BigInt(0);
    ASSERT_TRUE(GameVar::Load());
    EXPECT_EQ(GameVar::COIN, BigInt(4321)) << "closing the settings saved the game";
}

TEST_F(SettingsWayOut, TheCouponButtonOpensTheCouponPopupWhenThereIsOne) {
    N("Env")->SetActive(true);
    ASSERT_TRUE(Press("coupon_btn").ok()) << "no coupon popup: the press still lands";
    EXPECT_EQ(Played("button"), 1);
    int opened = 0;
    eng::Node* coupon = scene.Find("ComName");
    // Used as found if the scene has such a node, and added otherwise, so the second press has a
    // popup to open.
    if (!coupon) coupon = scene.canvas().AddChild(std::make_unique<eng::Node>("ComName"));
    // The handler counts calls in a local variable by reference, so it must not be called after
    // this test body ends.
    eng::Messages::RegisterAction(coupon, "Open", [&] { ++opened; });
    ASSERT_TRUE(Press("coupon_btn").ok());
    EXPECT_EQ(opened, 1);
}

}  // namespace
