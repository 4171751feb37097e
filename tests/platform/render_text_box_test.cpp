// A boxed text never leaves its box: it is drawn at its size when it fits,
// smaller when it does not, and cut with "…" only below the legible minimum.
// Checked on the pixels drawn, and on the record the console reports.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/renderer.h"
#include "tests/platform/render_fixture.h"

namespace {

using render_test::AddText;
using render_test::MakeArtDir;

// Lays out text in boxes of fixed size and checks where the ink lands. The parameterised test
// hangs a text node under a scaled holder, draws it, and compares three things: the box worked out
// by hand, the record the renderer leaves in the node, and the pixels themselves. It then measures
// the same scene with a renderer that has no SDL output and expects the same record. Each pass
// overwrites that record and stamps it with a frame number, so the stamp must be compared before
// the rest is read.
enum class Fit { Whole, Shrunk, Cut };

// The table fills this by position, so a new or moved field means editing every row.
struct BoxCase {
    const char* name;
    std::string text;
    float font_size;
    eng::Vec2 box;
    float wrap = 0;
    eng::TextAlign align = eng::TextAlign::Center;
    bool outline = false;
    float parent_scale = 1;  // a popup scaling in
    int out_scale = 1;       // a window twice the design size
    // Has no default and comes last, so each row has to spell out all the fields before it.
    Fit expect;
};

// This string and the next must stay above kCases, which copies them; globals in one file are
// initialised in the order they are defined.
const std::string kGrouped44 = "99,999,999,999,999,999,999,999,999,999,999,999,999,999,999";
const std::string kLongLine =
    "물이 바닥난 지구를 떠나 토성에 도착한 김만석씨 가족은 땅속 깊은 곳에 물이 있다는 비석의 말을 믿고 땅을 "
    "파기 시작했습니다. 물은 2억km 아래에 있고 기름은 4억km 아래에 있다고 합니다.";

const BoxCase kCases[] = {
    {"ShortFitsAtItsSize", "1234", 28, {150, 44}, 0, eng::TextAlign::Center, true, 1, 1, Fit::Whole},
    {"ThreeGroupsShrink", "9999간9999구9999가", 28, {150, 44}, 0, eng::TextAlign::Center, true, 1, 1, Fit::Shrunk},
    {"DepthShrinksAtTwiceTheSize", "9999간9999구9999가km", 34, {290, 42}, 0, eng::TextAlign::Center, true, 1, 2,
     Fit::Shrunk},
    {"GroupedCapIsCut", kGrouped44, 28, {150, 44}, 0, eng::TextAlign::Center, true, 1, 1, Fit::Cut},
    {"RightAlignedCut", kGrouped44, 20, {120, 30}, 0, eng::TextAlign::Right, false, 1, 1, Fit::Cut},
    {"ScaledPopupShrinks", "Lv.9999999999999", 15, {140, 20}, 0, eng::TextAlign::Center, false, 0.9f, 1,
     Fit::Shrunk},
    {"MarkupKeepsToTheBox", "1234<color=#FF0000>A</color>5678<color=#FF0000>B</color>9012<color=#FF0000></color>",
     28, {120, 40}, 0, eng::TextAlign::Left, false, 1, 1, Fit::Shrunk},
    {"WrappedShrinksIntoItsLines", kLongLine.substr(0, 120), 24, {300, 90}, 300, eng::TextAlign::Left, false, 1,
     1, Fit::Shrunk},
    {"WrappedTooLongKeepsTheLinesThatFit", kLongLine, 24, {300, 60}, 300, eng::TextAlign::Left, true, 1, 1,
     Fit::Cut},
};

class RenderTextBox : public ::testing::TestWithParam<BoxCase> {
protected:
    void SetUp() override { art_ = MakeArtDir(); }
    std::string art_;
    eng::Scene scene{"text"};
};

// Output pixels that are not the black background, inside and outside a rectangle.
struct Ink {
    int inside = 0, outside = 0;
};
// Splits the lit pixels by the rectangle. Channel sums below 24 count as background, so (7, 7, 7)
// is skipped and (8, 8, 8) is ink. One pixel of slack on each side takes in smoothed edges where
// the box ends between pixels: a box over x 20..30 accepts 19 to 30.
Ink CountInk(const plat::OffscreenTarget& t, const eng::Rect& r) {
    Ink ink;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            const eng::Color c = t.PixelAt(x, y);
            if (c.r + c.g + c.b < 24) continue;
            const bool in = x >= r.x0 - 1 && x < r.x1 + 1 && y >= r.y0 - 1 && y < r.y1 + 1;
            (in ? ink.inside : ink.outside)++;
        }
    return ink;
}

TEST_P(RenderTextBox, StaysInsideItsBox) {
    const BoxCase& c = GetParam();
    auto holder = std::make_unique<eng::Node>("popup");
    holder->scale = {c.parent_scale, c.parent_scale};
    holder->pos = {20, -30, 0};
    // The tree takes ownership through the move, so from here on the holder is reached only
    // through the returned pointer.
    eng::Node* parent = scene.canvas().AddChild(std::move(holder));
    eng::Node* t = AddText(*parent, c.text, {10, 40}, c.font_size);
    t->box = c.box;
    t->wrap = c.wrap;
    t->align = c.align;
    if (c.outline) t->outline = {255, 0, 0, 255};

    const int k = c.out_scale;
    plat::OffscreenTarget target(640 * k, 960 * k, art_);
    target.Draw(scene);
    // A copy, because the measuring pass at the end overwrites the node's record and the two are
    // then compared.
    const eng::Node::Drawn drawn = t->drawn;
    // A matching stamp shows that this draw wrote the record; without it the checks below could be
    // reading old values.
    ASSERT_EQ(drawn.frame, target.renderer().frame());
    ASSERT_TRUE(drawn.has_box);

    // The box the layout asked for, where it lands on screen.
    const float s = c.parent_scale;
    // The holder's own offset is not scaled, but the text's offset inside it is, and y turns over.
    // At scale 0.9 the centre is 320 + 20 + 9 = 349 and 480 - (-30 + 36) = 474, and a 140x20 box
    // shrinks to 126x18 around it.
    const float cx = 320 + (20 + 10 * s), cy = 480 - (-30 + 40 * s);
    const eng::Rect want{cx - c.box.x * s / 2, cy - c.box.y * s / 2, cx + c.box.x * s / 2, cy + c.box.y * s / 2};
    EXPECT_NEAR(drawn.box.x0, want.x0, 1);
    EXPECT_NEAR(drawn.box.y1, want.y1, 1);
    EXPECT_TRUE(drawn.box.Contains(drawn.bounds, 0.5f));

    // The pixels agree: ink inside the box, none outside it.
    const eng::Rect out_box{drawn.box.x0 * k, drawn.box.y0 * k, drawn.box.x1 * k, drawn.box.y1 * k};
    // The record is in design pixels while the target is k times as large, so the box is scaled
    // first: a left edge at 205 is looked for at 410 when k is 2.
    const Ink ink = CountInk(target, out_box);
    EXPECT_GT(ink.inside, 50);
    EXPECT_EQ(ink.outside, 0);

    // Text asked for below the default minimum uses its own size as the floor, so fitting never
    // has to enlarge it.
    const float min_font = std::min(c.font_size, eng::Node::kDefaultMinFont);
    switch (c.expect) {
        case Fit::Whole:
            EXPECT_FALSE(drawn.cut);
            EXPECT_NEAR(drawn.font_px, c.font_size, 0.6);
            break;
        case Fit::Shrunk:
            EXPECT_FALSE(drawn.cut);
            EXPECT_LT(drawn.font_px, c.font_size);
            EXPECT_GE(drawn.font_px, min_font - 0.6f) << "never below the legible size";
            break;
        // Cutting is the last resort, so a cut text must already be at the smallest size allowed.
        case Fit::Cut:
            EXPECT_TRUE(drawn.cut);
            EXPECT_NEAR(drawn.font_px, min_font, 0.6);
            break;
    }

    // A headless measure reports what the draw did.
    plat::Renderer measurer(nullptr, art_);
    // Uses the target's output size, so that both passes lay the text out at the same scale.
    measurer.Measure(scene, 640 * k, 960 * k);
    // Each renderer counts its own frames, so the stamp is now compared with the measurer's number
    // and not the target's.
    EXPECT_EQ(t->drawn.frame, measurer.frame());
    EXPECT_NEAR(t->drawn.bounds.x0, drawn.bounds.x0, 0.01);
    EXPECT_NEAR(t->drawn.bounds.y1, drawn.bounds.y1, 0.01);
    EXPECT_EQ(t->drawn.cut, drawn.cut);
}

// Case names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, RenderTextBox, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class RenderTextBoxEdges : public ::testing::Test {
protected:
    void SetUp() override { art_ = MakeArtDir(); }
    std::string art_;
    eng::Scene scene{"text"};
};

TEST_F(RenderTextBoxEdges, AlignedTextHugsTheBoxEdge) {
    eng::Node* t = AddText(scene.canvas(), "12", {0, 0}, 28);
    t->box = {300, 40};
    t->outline = {255, 0, 0, 255};
    plat::Renderer measurer(nullptr, art_);
    t->align = eng::TextAlign::Left;
    measurer.Measure(scene);
    // A box 300 wide around the centre covers x 170..470. The bounds should touch the edge on the
    // aligned side to within a pixel, even with an outline.
    EXPECT_NEAR(t->drawn.bounds.x0, 170, 1);
    t->align = eng::TextAlign::Right;
    measurer.Measure(scene);
    EXPECT_NEAR(t->drawn.bounds.x1, 470, 1);
}

TEST_F(RenderTextBoxEdges, ABoxTooSmallForAnEllipsisDrawsNothing) {
    eng::Node* t = AddText(scene.canvas(), "12345678901234567890", {0, 0}, 28);
    t->box = {4, 40};
    plat::OffscreenTarget target(640, 960, art_);
    target.Draw(scene);
    // Nothing was drawn, so the node is not stamped with this frame.
    EXPECT_NE(t->drawn.frame, target.renderer().frame());
    // With an empty rectangle the slack still takes in pixel (0, 0), so this covers every pixel
    // but that one.
    EXPECT_EQ(CountInk(target, {0, 0, 0, 0}).outside, 0);
}

TEST_F(RenderTextBoxEdges, NodesLeftOutOfAFrameKeepAStaleStamp) {
    eng::Node* t = AddText(scene.canvas(), "0", {0, 0}, 28);
    plat::Renderer measurer(nullptr, art_);
    measurer.Measure(scene);
    EXPECT_EQ(t->drawn.frame, measurer.frame());
    EXPECT_FALSE(t->drawn.has_box);
    t->SetActive(false);
    measurer.Measure(scene);
    // Measuring moved the frame number on while the hidden node kept its old one. That difference
    // is how a reader tells a leftover record from a current one.
    EXPECT_NE(t->drawn.frame, measurer.frame());
}

}  // namespace
