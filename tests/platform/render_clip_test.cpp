// A clipping frame (Node::clip) cuts everything below it, however it is
// drawn: plain, tinted, faded, turned, mirrored, as a pie, as text, inside a
// smaller frame. Drawn with the renderer's savings and without, no pixel
// outside the frame changes, some inside do, and what the measuring walk
// reports stays inside the frame; a row wholly outside reports nothing.
#include <gtest/gtest.h>

#include <functional>

#include "platform/renderer.h"
#include "tests/platform/render_fixture.h"

using namespace render_test;

namespace {

constexpr float kHalf = 100;  // the frame: 200 x 200 at the canvas centre

struct ClipCase {
    const char* what;
    std::function<eng::Node*(eng::Node& frame)> build;  // returns the node that reaches out of it
    eng::Rect inner;  // the frame's cut in output pixels, where a smaller frame inside cuts further
};

void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.what; }

const eng::Rect kFrame{320 - kHalf, 480 - kHalf, 320 + kHalf, 480 + kHalf};

class RenderClip : public ::testing::TestWithParam<ClipCase> {
protected:
    static void SetUpTestSuite() { art_ = MakeArtDir(); }
    static inline std::string art_;
};

TEST_P(RenderClip, NothingShowsOutsideTheFrame) {
    const ClipCase& c = GetParam();
    eng::Scene scene("clip");
    eng::Node* frame = scene.canvas().AddChild(std::make_unique<eng::Node>("frame"));
    frame->size = {2 * kHalf, 2 * kHalf};
    frame->clip = true;
    eng::Node* out = c.build(*frame);
    for (bool shortcuts : {true, false}) {
        plat::OffscreenTarget target(640, 960, art_);
        target.renderer().set_shortcuts(shortcuts);
        target.Draw(scene);
        long inside = 0, outside = 0;
        for (int y = 0; y < 960; y += 2)
            for (int x = 0; x < 640; x += 2) {
                const eng::Color p = target.PixelAt(x, y);
                const bool lit = p.r > 8 || p.g > 8 || p.b > 8;
                const bool in = x >= c.inner.x0 && x < c.inner.x1 && y >= c.inner.y0 && y < c.inner.y1;
                (in ? inside : outside) += lit;
            }
        EXPECT_EQ(outside, 0) << c.what << (shortcuts ? "" : ", every call whole");
        EXPECT_GT(inside, 0) << c.what << (shortcuts ? "" : ", every call whole");
    }
    plat::Renderer measure(nullptr, art_);
    measure.Measure(scene, 640, 960);
    ASSERT_EQ(out->drawn.frame, measure.frame()) << c.what;
    EXPECT_TRUE(c.inner.Contains(out->drawn.bounds, 0.5f)) << c.what;
}

eng::Node* Straddling(eng::Node& parent, const char* art) {
    return AddSprite(parent, art, {kHalf, kHalf}, {120, 120});  // its centre on the frame's corner
}

const ClipCase kCases[] = {
    {"plain", [](eng::Node& f) { return Straddling(f, "red"); }, kFrame},
    {"tinted", [](eng::Node& f) {
         eng::Node* n = AddSprite(f, "white", {0, -kHalf}, {400, 100});
         n->color = {90, 200, 90, 255};
         return n;
     }, kFrame},
    {"faded", [](eng::Node& f) {
         eng::Node* n = Straddling(f, "red");
         n->color.a = 128;
         return n;
     }, kFrame},
    {"turned", [](eng::Node& f) {
         eng::Node* n = AddSprite(f, "red", {kHalf, 0}, {60, 60});
         n->rotation = 30;
         return n;
     }, kFrame},
    {"turned large", [](eng::Node& f) {
         eng::Node* n = AddSprite(f, "red", {kHalf, 0}, {180, 180});
         n->rotation = 20;
         return n;
     }, kFrame},
    {"mirrored", [](eng::Node& f) {
         eng::Node* n = Straddling(f, "left_red");
         n->flip_x = true;
         return n;
     }, kFrame},
    {"pie", [](eng::Node& f) {
         eng::Node* n = AddSprite(f, "circle", {0, kHalf}, {160, 160});
         n->fill_method = eng::FillMethod::Radial;
         n->fill = 0.8f;
         return n;
     }, kFrame},
    {"text", [](eng::Node& f) {
         eng::Node* n = AddText(f, "a long line that runs out of its frame", {kHalf, 0}, 28);
         n->color = {255, 255, 255, 255};
         return n;
     }, kFrame},
    {"in a smaller frame inside", [](eng::Node& f) {
         eng::Node* inner = f.AddChild(std::make_unique<eng::Node>("inner"));
         inner->pos = {40, 40, 0};
         inner->size = {80, 80};
         inner->clip = true;
         return AddSprite(*inner, "blue", {40, 40}, {120, 120});  // over its corner, and the outer one's
     }, eng::Rect{320, 400, 400, 480}},
};

INSTANTIATE_TEST_SUITE_P(Looks, RenderClip, ::testing::ValuesIn(kCases));

TEST(RenderClipRows, ARowWhollyOutsideItsFrameDrawsAndReportsNothing) {
    const std::string art = MakeArtDir();
    eng::Scene scene("clip");
    eng::Node* frame = scene.canvas().AddChild(std::make_unique<eng::Node>("frame"));
    frame->size = {200, 200};
    frame->clip = true;
    frame->sprite = "blue";  // the frame's own picture is not cut by itself
    eng::Node* gone = AddSprite(*frame, "red", {0, -250}, {200, 100});
    eng::Node* text = AddText(*frame, "below", {0, -250}, 24);
    eng::Node* loose = AddSprite(scene.canvas(), "red", {0, -250}, {20, 20});  // not in the frame: drawn
    plat::Renderer measure(nullptr, art);
    measure.Measure(scene, 640, 960);
    EXPECT_EQ(frame->drawn.frame, measure.frame());
    EXPECT_NE(gone->drawn.frame, measure.frame());
    EXPECT_NE(text->drawn.frame, measure.frame());
    EXPECT_EQ(loose->drawn.frame, measure.frame());
    plat::OffscreenTarget target(640, 960, art);
    target.Draw(scene);
    EXPECT_EQ(target.renderer().last_stats().sprites, 2) << "the frame and the loose one";
}

}  // namespace
