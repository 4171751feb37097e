// The pure parts of drawing: window-to-screen mapping, colour markup, line breaking
// and the SVG root rewrite.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "platform/renderer.h"
#include "platform/svg_cache.h"
#include "platform/text.h"

namespace {

// Runs the layout helpers on tables of inputs and compares the results, without building a
// renderer or opening a font. Window points go through FitOutput and then OutputToDesign. Text
// goes through ParseColorMarkup into coloured runs, which WrapRuns then breaks into lines; it
// takes its widths from FakeMeasure, so the expected breaks can be counted by hand. The sprite
// name and SVG tests stand alone and work on plain strings.
struct BoxCase {
    int out_w, out_h;
    float x, y;
    eng::Vec2 want;
};

class ScreenMapping : public ::testing::TestWithParam<BoxCase> {};

// Every window point is a screen point: the design's units, from the window's top-left.
TEST_P(ScreenMapping, WindowPointToScreenPoint) {
    const BoxCase& c = GetParam();
    // For a 1080 x 2400 window the scale is 1080 / 640 = 1.6875, so the point 540, 1200 becomes
    // 320, 711.1.
    const eng::Vec2 got = plat::OutputToDesign(plat::FitOutput(c.out_w, c.out_h), c.x, c.y);
    EXPECT_NEAR(got.x, c.want.x, 0.6f) << c.out_w << "x" << c.out_h << " at " << c.x << "," << c.y;
    EXPECT_NEAR(got.y, c.want.y, 0.6f) << c.out_w << "x" << c.out_h << " at " << c.x << "," << c.y;
}

// The wide and tall rows show that spare room belongs to the screen: at 1000 x 960 the scale is 1
// and x = 999 stays 999, past the design's 640. The 0 x 0 window must give a plain zero, as a NaN
// from dividing by its size would fail the comparison.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenMapping,
    ::testing::Values(
        BoxCase{640, 960, 0, 0, eng::Vec2{0, 0}},              // exact fit
        BoxCase{640, 960, 639, 959, eng::Vec2{639, 959}},
        BoxCase{540, 810, 270, 405, eng::Vec2{320, 480}},       // default window, centre
        BoxCase{1000, 960, 0, 480, eng::Vec2{0, 480}},          // wide: room at the sides
        BoxCase{1000, 960, 999, 0, eng::Vec2{999, 0}},
        BoxCase{640, 1200, 320, 0, eng::Vec2{320, 0}},          // tall: room above and below
        BoxCase{640, 1200, 320, 1199, eng::Vec2{320, 1199}},
        BoxCase{1080, 2400, 540, 1200, eng::Vec2{320, 711.1f}}, // a 9:20 phone, centre
        BoxCase{1280, 1920, 640, 960, eng::Vec2{320, 480}},     // double size
        BoxCase{1280, 1920, -1, 10, eng::Vec2{0, 5}},           // outside the window: its edge
        BoxCase{0, 0, 0, 0, eng::Vec2{0, 0}}));                  // minimised window

TEST(ScreenFit, TheDesignFitsWholeAndTheRestGoesToOneAxis) {
    struct Case {
        int w, h;
        float sw, sh;
    } cases[] = {{640, 960, 640, 960}, {1080, 1920, 640, 1137.8f}, {1080, 2520, 640, 1493.3f},
                 {1536, 2048, 720, 960}, {1920, 1080, 1706.7f, 960}, {541, 811, 640, 959.4f}};
    for (const Case& c : cases) {
        float scale = 0;
        // The smaller of w / 640 and h / 960 sets the scale. For 1536 x 2048 these are 2.4 and
        // 2.133, so the height decides and the screen becomes 720 x 960.
        const eng::Screen s = eng::FitScreen(c.w, c.h, &scale);
        EXPECT_NEAR(s.w, c.sw, 0.6f) << c.w << "x" << c.h;
        EXPECT_NEAR(s.h, c.sh, 0.6f) << c.w << "x" << c.h;
        // The design's width must fit in whole; the 0.1 is slack for float rounding.
        EXPECT_GE(s.w, 639.9f);
        // Scaled back up, the screen must fill the window to within half a pixel, leaving no bars
        // on either axis.
        EXPECT_NEAR(s.w * scale, c.w, 0.5f) << c.w << "x" << c.h;
        EXPECT_NEAR(s.h * scale, c.h, 0.5f) << c.w << "x" << c.h;
    }
}

// ---- markup ----------------------------------------------------------------

constexpr eng::Color kWhite{255, 255, 255, 255};
constexpr eng::Color kRed{255, 0, 0, 255};
constexpr eng::Color kGold{0xFF, 0xC8, 0x3D, 255};

struct MarkupCase {
    const char* text;
    std::vector<plat::TextRun> want;
};

class Markup : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(Markup, SplitsIntoColourRuns) {
    const MarkupCase& c = GetParam();
    // White is the base colour, given to text outside any tag.
    auto got = plat::ParseColorMarkup(c.text, kWhite);
    // Must stop on a mismatch, because the loop below indexes want by the size of got.
    ASSERT_EQ(got.size(), c.want.size()) << c.text;
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].text, c.want[i].text) << c.text << " run " << i;
        EXPECT_EQ(got[i].color, c.want[i].color) << c.text << " run " << i;
    }
}

// Colours nest: in the row with a, b, c and d, the first closing tag returns to red for c and the
// second to white for d. Six hex digits mean full opacity, while eight carry the alpha, here 0x80.
// A tag around nothing yields no run, and an unclosed one lasts to the end of the text. A
// malformed tag stays as literal text in the surrounding run instead of being dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, Markup,
    ::testing::Values(
        MarkupCase{"", {}},
        MarkupCase{"코인 100", {{"코인 100", kWhite}}},
        MarkupCase{"<color=#FFC83D>1,234</color> 코인", {{"1,234", kGold}, {" 코인", kWhite}}},
        MarkupCase{"a<color=#ff0000>b</color>c", {{"a", kWhite}, {"b", kRed}, {"c", kWhite}}},
        MarkupCase{"<color=#FF000080>반</color>", {{"반", eng::Color{255, 0, 0, 0x80}}}},
        MarkupCase{"<color=#FF0000>a<color=#FFC83D>b</color>c</color>d",
                   {{"a", kRed}, {"b", kGold}, {"c", kRed}, {"d", kWhite}}},
        MarkupCase{"<color=#FF0000>열린 채 끝", {{"열린 채 끝", kRed}}},
        MarkupCase{"<color=#FF0000></color>x", {{"x", kWhite}}},
        MarkupCase{"a</color>b", {{"a</color>b", kWhite}}},            // nothing open: literal
        MarkupCase{"<color=red>x</color>", {{"<color=red>x</color>", kWhite}}},  // not a hex colour
        MarkupCase{"<color=#12345>x", {{"<color=#12345>x", kWhite}}},
        MarkupCase{"<color=#GGGGGG>x", {{"<color=#GGGGGG>x", kWhite}}},
        MarkupCase{"1 < 2 <b>", {{"1 < 2 <b>", kWhite}}},
        MarkupCase{"<color=#FF0000", {{"<color=#FF0000", kWhite}}}));

// ---- line breaking ------------------------------------------------------------

// Every character (a UTF-8 code point) is 10 px wide.
int FakeMeasure(std::string_view s) {
    int n = 0;
    // UTF-8 continuation bytes have the top bits 10, so masking with 0xC0 gives 0x80. Skipping
    // them counts a three-byte Hangul syllable once, as 10 px.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n * 10;
}

// Joins the runs of each line and drops their colours, so the tables can compare text alone. A
// line without runs becomes an empty string and still counts as a line.
std::vector<std::string> Lines(const std::vector<plat::TextLine>& lines) {
    std::vector<std::string> out;
    for (const auto& line : lines) {
        std::string s;
        for (const auto& run : line) s += run.text;
        out.push_back(s);
    }
    return out;
}

// With wrap_px at 0 there is no width limit, and only newlines break the text.
struct WrapCase {
    const char* text;
    int wrap_px;
    std::vector<std::string> want;
};

class Wrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrap, BreaksAtSpacesElseAfterAUnitElseAtAnyCharacter) {
    const WrapCase& c = GetParam();
    auto lines = plat::WrapRuns(plat::ParseColorMarkup(c.text, kWhite), c.wrap_px, FakeMeasure);
    EXPECT_EQ(Lines(lines), c.want) << c.text << " @" << c.wrap_px;
    for (const auto& line : lines) {
        int w = 0;
        for (const auto& run : line) w += FakeMeasure(run.text);
        // A lone character is 10 px and may be wider than the limit, as "x" is at 5, because a
        // line has to hold at least one character. Anything longer must fit.
        if (c.wrap_px > 0 && w > 10) {
            EXPECT_LE(w, c.wrap_px) << c.text;
        }
    }
}

// "aaa bbb" is 7 characters, so it fits at 70 and breaks at 69. At 60, "9999간" takes 50 and one
// more digit would fit, but the break goes back to just after the unit to keep the next number
// whole. Likewise at 80, "レッドボール" stops at 60 although both digits would still fit. A space is
// preferred to either: "ab" stands alone at 50 even though two more syllables had room.
INSTANTIATE_TEST_SUITE_P(
    Cases, Wrap,
    ::testing::Values(
        WrapCase{"한 줄", 0, {"한 줄"}},
        WrapCase{"첫 줄\n둘째 줄", 0, {"첫 줄", "둘째 줄"}},
        WrapCase{"a\n\nb", 0, {"a", "", "b"}},
        WrapCase{"이제 고대드릴이 작동합니다", 100, {"이제 고대드릴이", "작동합니다"}},
        WrapCase{"aaa bbb ccc", 70, {"aaa bbb", "ccc"}},
        WrapCase{"aaa bbb ccc", 69, {"aaa", "bbb", "ccc"}},
        WrapCase{"대기시간이끝나면무료뽑기", 50, {"대기시간이", "끝나면무료", "뽑기"}},  // no spaces: any character
        WrapCase{"ab 대기시간이끝나면", 50, {"ab", "대기시간이", "끝나면"}},
        WrapCase{"투자자로부터  메시지가", 200, {"투자자로부터  메시지가"}},  // double space kept inside a line
        WrapCase{"투자자로부터  메시지가", 80, {"투자자로부터", "메시지가"}},  // and dropped at a break
        WrapCase{"  들여쓰기", 0, {"  들여쓰기"}},
        WrapCase{"x", 5, {"x"}},  // a character wider than the line still shows
        // a long amount breaks after a unit, never inside its digits
        WrapCase{"9999간9999구9999가", 100, {"9999간9999구", "9999가"}},
        WrapCase{"9999간9999구9999가", 60, {"9999간", "9999구", "9999가"}},
        WrapCase{"9999간9999구9999가", 0, {"9999간9999구9999가"}},
        WrapCase{"レッドボール11個", 80, {"レッドボール", "11個"}},
        WrapCase{"a1b2 c3", 30, {"a1b", "2", "c3"}}));  // after ASCII letters: any character

TEST(WrapColours, RunsKeepTheirColourAcrossBreaks) {
    auto runs = plat::ParseColorMarkup("aa <color=#FF0000>bb cc</color> dd", kWhite);
    // Fifty px holds five characters, so the break falls on the space between bb and cc, inside
    // the red run. That space is dropped, and the red run is split into one piece on each line.
    auto lines = plat::WrapRuns(runs, 50, FakeMeasure);
    ASSERT_EQ(Lines(lines), (std::vector<std::string>{"aa bb", "cc dd"}));
    ASSERT_EQ(lines[0].size(), 2u);
    EXPECT_EQ(lines[0][1], (plat::TextRun{"bb", kRed}));
    ASSERT_EQ(lines[1].size(), 2u);
    EXPECT_EQ(lines[1][0], (plat::TextRun{"cc", kRed}));
    // The space before dd lies after the closing tag, so it belongs to the white run, and it stays
    // because no line breaks there.
    EXPECT_EQ(lines[1][1], (plat::TextRun{" dd", kWhite}));
}

// ---- sprite names and the SVG rewrite ---------------------------------------

TEST(SpriteNames, OnlyPlainRelativeNamesAreAccepted) {
    struct Case {
        const char* name;
        bool ok;
    };
    // A folder part is allowed, but each part between slashes must be a real name: empty, "." and
    // ".." parts are refused, as are a leading slash, a backslash and a newline.
    for (const Case& c : std::vector<Case>{{"kim_main", true},
                                           {"kok/kok_12", true},
                                           {"", false},
                                           {"/etc/passwd", false},
                                           {"../secret", false},
                                           {"a/../../b", false},
                                           {"a//b", false},
                                           {"a\\b", false},
                                           {"a\nb", false},
                                           {"./a", false}})
        EXPECT_EQ(plat::IsSafeSpriteName(c.name), c.ok) << c.name;
}

TEST(StretchSvg, RootGetsTheTargetSizeAndNoAspectLock) {
    struct Case {
        const char* svg;
        std::vector<std::string> has;
        std::vector<std::string> lacks;
    };
    // Each row lists pieces the rewritten text must contain and pieces that must be gone. Where
    // the root has no viewBox, one is made from its old size with the unit removed: 10px by 20px
    // gives "0 0 10 20". An existing viewBox is kept, even in single quotes, while an old
    // preserveAspectRatio is replaced. The last row checks that <svgx/> isn't taken for the root
    // and that a newline may follow the tag name.
    const std::vector<Case> cases = {
        {R"(<svg xmlns="x" width="100" height="50" viewBox="0 0 100 50"><rect/></svg>)",
         {R"(width="30")", R"(height="20")", R"(preserveAspectRatio="none")", R"(viewBox="0 0 100 50")", "<rect/>"},
         {R"(width="100")"}},
        {R"(<?xml version="1.0"?><svg width="10px" height="20px"><g/></svg>)",
         {R"(viewBox="0 0 10 20")", R"(width="30")", "<?xml"},
         {"10px"}},
        {R"(<svg viewBox='0 0 4 4' preserveAspectRatio="xMidYMid meet"><path d="M0 0"/></svg>)",
         {"viewBox='0 0 4 4'", R"(preserveAspectRatio="none")"},
         {"meet"}},
        {R"(<svgx/><svg
  width="8" height="8"><circle/></svg>)",
         {"<svgx/>", R"(viewBox="0 0 8 8")"},
         {}},
    };
    for (const Case& c : cases) {
        // The target of 30 x 20 differs from every size in the table, so a width of 30 in the
        // result can only come from the rewrite.
        std::string got = plat::StretchSvg(c.svg, 30, 20);
        for (const auto& s : c.has) EXPECT_NE(got.find(s), std::string::npos) << got << " lacks " << s;
        for (const auto& s : c.lacks) EXPECT_EQ(got.find(s), std::string::npos) << got << " has " << s;
    }
    // Without any size to stretch from, the picture is left alone.
    EXPECT_EQ(plat::StretchSvg("<svg><rect/></svg>", 30, 20), "<svg><rect/></svg>");
    // Text with no svg root comes back unchanged and raises no error.
    EXPECT_EQ(plat::StretchSvg("not an svg", 30, 20), "not an svg");
}

}  // namespace
