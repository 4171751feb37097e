// Draws small scenes offscreen and looks at chosen pixels.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>

#include <filesystem>
#include <functional>

#include "platform/renderer.h"
#include "tests/platform/render_fixture.h"

using namespace render_test;

namespace {

// Mixed takes every colour that is not clearly one of the others, so a blended edge pixel never
// passes for a pure one.
enum class Hue { Black, Red, Green, Blue, White, Mixed };

// Each channel must be above 200 or below 60 to count; 60 to 200 decides nothing. {230, 30, 30} is
// Red, while {255, 255, 0} has two high channels, fits no test and ends as Mixed. Alpha is not
// looked at.
Hue HueOf(eng::Color c) {
    auto hi = [](uint8_t v) { return v > 200; };
    auto lo = [](uint8_t v) { return v < 60; };
    if (hi(c.r) && hi(c.g) && hi(c.b)) return Hue::White;
    if (hi(c.r) && lo(c.g) && lo(c.b)) return Hue::Red;
    if (lo(c.r) && hi(c.g) && lo(c.b)) return Hue::Green;
    if (lo(c.r) && lo(c.g) && hi(c.b)) return Hue::Blue;
    if (lo(c.r) && lo(c.g) && lo(c.b)) return Hue::Black;
    return Hue::Mixed;
}

const char* Name(Hue h) {
    switch (h) {
        case Hue::Black: return "black";
        case Hue::Red: return "red";
        case Hue::Green: return "green";
        case Hue::Blue: return "blue";
        case Hue::White: return "white";
        case Hue::Mixed: return "mixed";
    }
    // Reached only for a value outside the enumerators, since every enumerator returns inside the
    // switch.
    return "mixed";
}

// A pixel of the finished picture, counted from the top left with y downwards, and the hue it must
// have. Scene coordinates have y upwards, so canvas positions go through ScreenX and ScreenY
// first.
struct Probe {
    int x, y;  // output pixel
    Hue want;
};

// One row of the table. The scene is made by a function, not stored, so each test run fills a new
// one and no row can affect another.
struct SceneCase {
    const char* what;
    std::function<void(eng::Scene&)> build;
    std::vector<Probe> probes;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SceneCase. Without it a failing case would be listed as raw bytes instead of its description.
void PrintTo(const SceneCase& c, std::ostream* os) { *os << c.what; }

class RenderScene : public ::testing::TestWithParam<SceneCase> {
protected:
    // Runs once before the first case of the suite, so all rows share one art directory. That is
    // also why art_ is static: no fixture object exists yet at this point.
    static void SetUpTestSuite() { art_ = MakeArtDir(); }
    static inline std::string art_;
};

// Builds the row's scene, draws it once into a new 640x960 target and checks its probes. EXPECT is
// used in the loop so that one wrong pixel does not keep the others from being reported.
TEST_P(RenderScene, PixelsMatch) {
    const SceneCase& c = GetParam();
    eng::Scene scene("test");
    c.build(scene);
    plat::OffscreenTarget target(640, 960, art_);
    target.Draw(scene);
    for (const Probe& p : c.probes) {
        Hue got = HueOf(target.PixelAt(p.x, p.y));
        EXPECT_EQ(got, p.want) << c.what << " at (" << p.x << "," << p.y << "): want " << Name(p.want)
                               << ", got " << Name(got);
    }
}

// Canvas rect of 100x100 at (-200, 300): screen x 70..170, y 130..230.
const std::vector<SceneCase> kScenes = {
    {"plain sprite inside, black outside",
     [](eng::Scene& s) { AddSprite(s.canvas(), "red", {-200, 300}, {100, 100}); },
     {{ScreenX(-200), ScreenY(300), Hue::Red}, {ScreenX(-200), ScreenY(300) + 60, Hue::Black},
      {ScreenX(-200) + 60, ScreenY(300), Hue::Black}}},
    {"colour multiplies the sprite",
     [](eng::Scene& s) { AddSprite(s.canvas(), "white", {0, 0}, {100, 100})->color = {0, 255, 0, 255}; },
     {{ScreenX(0), ScreenY(0), Hue::Green}}},
    {"fully transparent node draws nothing but its children do",
     [](eng::Scene& s) {
         // The child spans canvas x 175..225, clear of the parent's -50..50, so each probe sees
         // only one of the two. Blue at 200 shows that an alpha of 0 is not handed down.
         auto* n = AddSprite(s.canvas(), "red", {0, 0}, {100, 100});
         n->color.a = 0;
         AddSprite(*n, "blue", {200, 0}, {50, 50});
     },
     {{ScreenX(0), ScreenY(0), Hue::Black}, {ScreenX(200), ScreenY(0), Hue::Blue}}},
    {"hidden node and everything under it are skipped",
     [](eng::Scene& s) {
         // Same layout as the transparent case, but here the child's place must be black too:
         // switching a node off removes its subtree, an alpha of 0 only its own picture.
         auto* n = AddSprite(s.canvas(), "red", {0, 0}, {100, 100});
         AddSprite(*n, "blue", {200, 0}, {50, 50});
         n->SetActive(false);
     },
     {{ScreenX(0), ScreenY(0), Hue::Black}, {ScreenX(200), ScreenY(0), Hue::Black}}},
    {"higher order draws later among siblings whatever the child order",
     [](eng::Scene& s) {
         // Red is added first, so child order alone would leave blue on top; red at the centre
         // proves that order decides. The pair at x 200 has equal orders, and there the later
         // child wins.
         AddSprite(s.canvas(), "red", {0, 0}, {100, 100})->order = 2;
         AddSprite(s.canvas(), "blue", {0, 0}, {100, 100})->order = 1;
         AddSprite(s.canvas(), "red", {200, 0}, {100, 100});
         AddSprite(s.canvas(), "blue", {200, 0}, {100, 100});  // same order: child order
     },
     {{ScreenX(0), ScreenY(0), Hue::Red}, {ScreenX(200), ScreenY(0), Hue::Blue}}},
    {"a subtree sorts as a whole; children still draw over their parent",
     [](eng::Scene& s) {
         // Along y 0 the boxes nest: low covers x -50..50, child -20..20, high -10..10. So x 0
         // shows high, x 15 shows child outside high, and x 40 shows low alone. The child's 99
         // counts only inside low, otherwise x 0 would be green.
         auto* low = AddSprite(s.canvas(), "red", {0, 0}, {100, 100});
         low->order = 0;
         auto* child = AddSprite(*low, "white", {0, 0}, {40, 40});
         child->order = 99;  // above its siblings, still below `high`
         child->color = {0, 255, 0, 255};
         auto* high = AddSprite(s.canvas(), "blue", {0, 0}, {20, 20});
         high->order = 1;
         // Covers x 90..110, away from the other boxes, so the probe at 100 can be red only if
         // this node is drawn despite its negative order.
         auto* under = AddSprite(*high, "red", {100, 0}, {20, 20});
         under->order = -10;  // lower than its parent, drawn after it anyway
     },
     {{ScreenX(0), ScreenY(0), Hue::Blue}, {ScreenX(15), ScreenY(0), Hue::Green},
      {ScreenX(40), ScreenY(0), Hue::Red}, {ScreenX(100), ScreenY(0), Hue::Red}}},
    {"horizontal fill keeps the left part",
     [](eng::Scene& s) {
         // The box spans x -100..100, so half of it leaves -100..0. The probe at -95 makes sure
         // the picture is cut and not squeezed towards the middle.
         auto* n = AddSprite(s.canvas(), "red", {0, 0}, {200, 100});
         n->fill_method = eng::FillMethod::Horizontal;
         n->fill = 0.5f;
     },
     {{ScreenX(-50), ScreenY(0), Hue::Red}, {ScreenX(-95), ScreenY(0), Hue::Red},
      {ScreenX(5), ScreenY(0), Hue::Black}, {ScreenX(50), ScreenY(0), Hue::Black}}},
    {"vertical fill keeps the bottom part",
     [](eng::Scene& s) {
         // The box spans y -100..100 and a quarter of it is the lowest 50 units, -100..-50. So -80
         // is red and -40 is already black.
         auto* n = AddSprite(s.canvas(), "red", {0, 0}, {100, 200});
         n->fill_method = eng::FillMethod::Vertical;
         n->fill = 0.25f;
     },
     {{ScreenX(0), ScreenY(-80), Hue::Red}, {ScreenX(0), ScreenY(-40), Hue::Black},
      {ScreenX(0), ScreenY(50), Hue::Black}}},
    {"radial fill is a clockwise pie from the top",
     [](eng::Scene& s) {
         auto* n = AddSprite(s.canvas(), "red", {0, 0}, {200, 200});
         n->fill_method = eng::FillMethod::Radial;
         // 0.3 of a turn is 108 degrees. Clockwise from the top, (40, 60) lies at about 34 degrees
         // and (80, -10) at about 97, both inside; (20, -80) at about 166 is outside, as are the
         // two probes on the left.
         n->fill = 0.3f;  // past 3 o'clock
     },
     {{ScreenX(40), ScreenY(60), Hue::Red}, {ScreenX(80), ScreenY(-10), Hue::Red},
      {ScreenX(-40), ScreenY(60), Hue::Black}, {ScreenX(-40), ScreenY(-60), Hue::Black},
      {ScreenX(20), ScreenY(-80), Hue::Black}}},
    {"fill method None ignores the fill amount",
     [](eng::Scene& s) { AddSprite(s.canvas(), "red", {0, 0}, {100, 100})->fill = 0.1f; },
     {{ScreenX(40), ScreenY(0), Hue::Red}}},
    {"rotation is counter-clockwise: the top goes left at 90 degrees",
     [](eng::Scene& s) { AddSprite(s.canvas(), "top_red", {0, 0}, {100, 100})->rotation = 90; },
     {{ScreenX(-30), ScreenY(0), Hue::Red}, {ScreenX(30), ScreenY(0), Hue::Blue}}},
    {"flip_x mirrors the picture",
     [](eng::Scene& s) {
         // The plain copy covers x -200..-100 with red at -180 and blue at -120. The mirrored one
         // covers 100..200, so blue comes first at 120 and red at 180.
         AddSprite(s.canvas(), "left_red", {-150, 0}, {100, 100});
         AddSprite(s.canvas(), "left_red", {150, 0}, {100, 100})->flip_x = true;
     },
     {{ScreenX(-180), ScreenY(0), Hue::Red}, {ScreenX(-120), ScreenY(0), Hue::Blue},
      {ScreenX(120), ScreenY(0), Hue::Blue}, {ScreenX(180), ScreenY(0), Hue::Red}}},
    {"a child's size follows its parents' scale",
     [](eng::Scene& s) {
         auto* p = AddSprite(s.canvas(), "", {0, 0}, {0, 0});
         // Scale must act on the child's offset as well as its size, giving x 50..150. Unscaled,
         // the child would cover 25..75, turning the probe at 40 red and the one at 140 black.
         p->scale = {2, 2};
         AddSprite(*p, "red", {50, 0}, {50, 50});  // centre 100, 100 wide
     },
     {{ScreenX(60), ScreenY(0), Hue::Red}, {ScreenX(140), ScreenY(0), Hue::Red},
      {ScreenX(40), ScreenY(0), Hue::Black}}},
    {"sprites are stretched to the node's box, not kept square",
     [](eng::Scene& s) { AddSprite(s.canvas(), "circle", {0, 0}, {400, 100}); },
     {{ScreenX(150), ScreenY(0), Hue::Green}, {ScreenX(0), ScreenY(45), Hue::Green},
      {ScreenX(190), ScreenY(45), Hue::Black}}},
    {"world layer goes through the camera",
     [](eng::Scene& s) {
         // The sprite is 50 units right of the camera, so its centre lands at 320 + 50 * 2 = 420
         // and its 20 units become x 400..440. Hence 435 is red and 445 black, and the screen
         // centre stays empty.
         s.camera.pos = {1000, 500};
         s.camera.height = 480;  // two pixels per world unit
         AddSprite(s.world(), "red", {1050, 500}, {20, 20});
     },
     {{420, 480, Hue::Red}, {435, 480, Hue::Red}, {445, 480, Hue::Black}, {320, 480, Hue::Black}}},
    {"canvas is drawn over the world",
     [](eng::Scene& s) {
         // The orders are set against the expected result on purpose: order compares nodes within
         // a layer and cannot lift the world above the canvas.
         AddSprite(s.canvas(), "blue", {0, 0}, {100, 100})->order = -100;
         AddSprite(s.world(), "red", {0, 0}, {100, 100})->order = 100;
     },
     {{ScreenX(0), ScreenY(0), Hue::Blue}}},
    {"a missing sprite draws nothing and the rest still draws",
     [](eng::Scene& s) {
         AddSprite(s.canvas(), "no_such_sprite", {0, 0}, {100, 100});
         // A name that climbs out of the art directory must end like an unknown one: nothing drawn
         // here, and the sprite after it unaffected.
         AddSprite(s.canvas(), "../../etc/passwd", {0, 0}, {100, 100});
         AddSprite(s.canvas(), "red", {200, 0}, {50, 50});
     },
     {{ScreenX(0), ScreenY(0), Hue::Black}, {ScreenX(200), ScreenY(0), Hue::Red}}},
};

INSTANTIATE_TEST_SUITE_P(Offscreen, RenderScene, ::testing::ValuesIn(kScenes));

// ---- text -----------------------------------------------------------------

struct RegionCount {
    int white = 0, green = 0, red = 0;
};

// Counts pixels by hue in a half-open box: x1 and y1 are left out, so boxes that share an edge
// count no pixel twice. Black and Mixed are ignored, which drops the blended rims of glyphs;
// callers therefore ask for a modest minimum, not an exact number.
RegionCount Count(const plat::OffscreenTarget& t, int x0, int y0, int x1, int y1) {
    RegionCount c;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            Hue h = HueOf(t.PixelAt(x, y));
            c.white += h == Hue::White;
            c.green += h == Hue::Green;
            c.red += h == Hue::Red;
        }
    return c;
}

// GoogleTest makes a new fixture object for each test, so every text test starts with an empty
// scene of its own.
class RenderText : public ::testing::Test {
protected:
    void SetUp() override { art_ = MakeArtDir(); }
    std::string art_;
    eng::Scene scene{"text"};
};

TEST_F(RenderText, ColourMarkupGivesColourRunsInOrder) {
    // Both halves hold the same letters and the text is centred, so the colour change falls at x
    // 320. Markup drawn as letters, or counted in the width, would shift it and put a colour on
    // the wrong side.
    AddText(scene.canvas(), "HHHH<color=#00FF00>HHHH</color>", {0, 0}, 60);
    plat::OffscreenTarget target(640, 960, art_);
    target.Draw(scene);
    RegionCount left = Count(target, 0, 380, 320, 580);
    RegionCount right = Count(target, 320, 380, 640, 580);
    EXPECT_GT(left.white, 200);
    EXPECT_EQ(left.green, 0);
    EXPECT_GT(right.green, 200);
    EXPECT_EQ(right.white, 0);
}

TEST_F(RenderText, OutlineDrawsAroundTheGlyphs) {
    auto* t = AddText(scene.canvas(), "88", {0, 0}, 80);
    plat::OffscreenTarget plain(640, 960, art_);
    plain.Draw(scene);
    // The baseline: white text alone gives no red, so red in the second picture can come only from
    // the outline.
    EXPECT_EQ(Count(plain, 0, 330, 640, 630).red, 0);
    t->outline = {255, 0, 0, 255};
    plat::OffscreenTarget outlined(640, 960, art_);
    outlined.Draw(scene);
    RegionCount c = Count(outlined, 0, 330, 640, 630);
    EXPECT_GT(c.red, 100);
    EXPECT_GT(c.white, 100);  // the fill stays on top
}

TEST_F(RenderText, AlignmentPlacesTheBlockInTheNodeBox) {
    auto* t = AddText(scene.canvas(), "H", {0, 0}, 40);
    // The centred box covers screen x 20..620. Left-aligned text must therefore begin in 20..120
    // and right-aligned text end in 520..620.
    t->size = {600, 60};
    plat::OffscreenTarget target(640, 960, art_);
    t->align = eng::TextAlign::Left;
    target.Draw(scene);
    EXPECT_GT(Count(target, 20, 440, 120, 520).white, 20);
    EXPECT_EQ(Count(target, 220, 440, 640, 520).white, 0);
    t->align = eng::TextAlign::Right;
    // The same target is reused, so zero white on the left also requires that the earlier frame
    // was cleared.
    target.Draw(scene);
    EXPECT_GT(Count(target, 520, 440, 620, 520).white, 20);
    EXPECT_EQ(Count(target, 0, 440, 420, 520).white, 0);
}

TEST_F(RenderText, WrapWidthBreaksIntoLines) {
    auto* t = AddText(scene.canvas(), "가나다라 마바사아 자차카타", {0, 0}, 40);
    plat::OffscreenTarget target(640, 960, art_);
    target.Draw(scene);
    // Holds a number of white pixels, not of rows. It is checked last, to make sure the unwrapped
    // text was there at all.
    const int one_line_rows = Count(target, 0, 400, 640, 560).white;
    EXPECT_EQ(Count(target, 0, 0, 640, 400).white, 0);
    // Lines of at most 200 around the centre stay within x 220..420, so the empty strip left of
    // 200 has 20 pixels to spare.
    t->wrap = 200;
    target.Draw(scene);
    EXPECT_GT(Count(target, 0, 0, 640, 440).white, 50);   // a line above the middle
    EXPECT_GT(Count(target, 0, 520, 640, 960).white, 50); // and one below
    EXPECT_EQ(Count(target, 0, 0, 200, 960).white, 0);    // none wider than 200 around the centre
    EXPECT_GT(one_line_rows, 0);
}

TEST_F(RenderText, AlphaFadesTheTextWithoutRerendering) {
    auto* t = AddText(scene.canvas(), "HUD 1,234", {0, 0}, 50);
    plat::OffscreenTarget target(640, 960, art_);
    target.Draw(scene);
    // Taken after the first draw, when the text has been rendered once; the later draws with other
    // alphas must leave it unchanged.
    const size_t renders = target.renderer().texts().renders();
    EXPECT_GT(Count(target, 0, 380, 640, 580).white, 100);
    t->color.a = 0;
    target.Draw(scene);
    EXPECT_EQ(Count(target, 0, 380, 640, 580).white, 0);
    // White at 128 over black comes out near 128 per channel, which HueOf calls Mixed. So no
    // pixels are counted here, only the number of renders.
    t->color.a = 128;
    target.Draw(scene);
    target.Draw(scene);
    EXPECT_EQ(target.renderer().texts().renders(), renders);
}

// ---- caches, files ---------------------------------------------------------

TEST(RenderCaches, RedrawingTheSameFrameRasterisesNothing) {
    std::string art = MakeArtDir();
    eng::Scene scene("hud");
    // Ten nodes with the same art and size must share one raster; only their positions differ,
    // which is why the count below is exactly 1.
    for (int i = 0; i < 10; ++i) AddSprite(scene.canvas(), "red", {float(i * 10), 0}, {30, 30});
    AddText(scene.canvas(), "<color=#FFC83D>12,345</color>", {0, 300}, 40)->outline = {0, 0, 0, 255};
    plat::OffscreenTarget target(640, 960, art);
    target.Draw(scene);
    const size_t svgs = target.renderer().sprites().rasterised();
    const size_t texts = target.renderer().texts().renders();
    EXPECT_EQ(svgs, 1u);
    for (int i = 0; i < 3; ++i) target.Draw(scene);
    EXPECT_EQ(target.renderer().sprites().rasterised(), svgs);
    EXPECT_EQ(target.renderer().texts().renders(), texts);
}

TEST(RenderCaches, MissingSpriteIsReportedOncePerName) {
    std::string art = MakeArtDir();
    eng::Scene scene("missing");
    // Two sizes and two draws ask for the same name four times, yet one line is expected, so the
    // report has to be remembered by name and not by size.
    AddSprite(scene.canvas(), "ghost", {0, 0}, {100, 100});
    AddSprite(scene.canvas(), "ghost", {100, 0}, {50, 50});
    plat::OffscreenTarget target(640, 960, art);
    ::testing::internal::CaptureStderr();
    target.Draw(scene);
    target.Draw(scene);
    std::string err = ::testing::internal::GetCapturedStderr();
    size_t lines = std::count(err.begin(), err.end(), '\n');
    EXPECT_EQ(lines, 1u) << err;
    EXPECT_NE(err.find("ghost"), std::string::npos);
}

TEST(RenderCaches, SpriteCacheKeepsToItsBudget) {
    std::string art = MakeArtDir();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr);
    {
        // Room for three 100x100 pictures at four bytes a pixel, 120000 bytes. The six sizes from
        // 50 to 100 need 142000 together, so some must go; dropping 50 and 60 leaves 117600, which
        // fits.
        const size_t budget = 100 * 100 * 4 * 3;
        // The inner block ends the cache's life before the SDL renderer that its textures belong
        // to is destroyed.
        plat::SvgCache cache(sdl, art, budget);
        for (int size = 50; size <= 100; size += 10) ASSERT_NE(cache.Get("red", size, size), nullptr);
        EXPECT_LE(cache.bytes(), budget);
        EXPECT_LT(cache.entries(), 6u);
        // A hit leaves this counter alone and a miss raises it by one, which tells a kept picture
        // from one drawn again, as Get returns a texture either way.
        const size_t before = cache.rasterised();
        EXPECT_NE(cache.Get("red", 100, 100), nullptr);  // the newest survived
        EXPECT_EQ(cache.rasterised(), before);
        cache.Get("red", 50, 50);  // the oldest did not
        EXPECT_EQ(cache.rasterised(), before + 1);
    }
    // The software renderer draws into the surface, so it has to go first.
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

TEST(RenderToPng, WritesAPictureOfTheRequestedSize) {
    std::string art = MakeArtDir();
    // RenderToPng takes no art directory, so the test points it there through the environment.
    // That is shared by the whole process, hence the unsetenv calls at the end.
    setenv("TOSEONG_ASSETS", std::filesystem::path(art).parent_path().c_str(), 1);
    setenv("TOSEONG_FONT_DIR", TOSEONG_ASSET_DIR "/fonts", 1);  // the test folder holds only art
    eng::Scene scene("png");
    AddSprite(scene.canvas(), "white", {0, 0}, {100, 100});
    std::string path = (std::filesystem::temp_directory_path() / "toseong-render-test.png").string();
    ASSERT_TRUE(plat::RenderToPng(scene, path, 320, 480));
    SDL_Surface* img = IMG_Load(path.c_str());
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->w, 320);
    EXPECT_EQ(img->h, 480);
    SDL_FreeSurface(img);
    std::filesystem::remove(path);
    unsetenv("TOSEONG_ASSETS");
    unsetenv("TOSEONG_FONT_DIR");
}

// A wider or taller window shows more of the canvas around the design; the
// anchored parts keep to its edges and a cover backdrop fills it.
TEST(RenderScreenShape, TheWholeWindowIsDrawnAndAnchorsKeepToTheEdges) {
    std::string art = MakeArtDir();
    struct Case {
        // At 1000x960 the design keeps its size and gains 180 pixels on each side; at 640x1400 it
        // gains 220 above and below. The last case is the design's own shape, where nothing may
        // move.
        int w, h;
    } cases[] = {{1000, 960}, {640, 1400}, {640, 960}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        eng::Scene scene("shape");
        eng::Node* back = AddSprite(scene.canvas(), "red", {0, 0}, {640, 960});
        back->anchor = eng::Anchor::Cover;
        // Covers canvas y 440..480, touching the design's top edge. Without the anchor a 1400 high
        // window would show it at 220..260, and the probe at y 10 would find the backdrop.
        eng::Node* top = AddSprite(scene.canvas(), "white", {0, 460}, {100, 40});
        top->anchor = eng::Anchor::Top;
        top->color = {0, 255, 0, 255};
        eng::Node* bottom = AddSprite(scene.canvas(), "white", {0, -460}, {100, 40});
        bottom->anchor = eng::Anchor::Bottom;
        bottom->color = {0, 255, 0, 255};
        plat::OffscreenTarget target(c.w, c.h, art);
        target.Draw(scene);
        // Points close to the left, right, top and bottom edges, all clear of the two green bars,
        // so red there means the backdrop reaches the whole window. The first pair names the type
        // that the bare braces after it take.
        for (auto [x, y] : {std::pair{2, c.h / 2}, {c.w - 3, c.h / 2}, {10, 2}, {c.w - 10, c.h - 3}})
            EXPECT_EQ(HueOf(target.PixelAt(x, y)), Hue::Red) << x << "," << y;
        EXPECT_EQ(HueOf(target.PixelAt(c.w / 2, 10)), Hue::Green);
        EXPECT_EQ(HueOf(target.PixelAt(c.w / 2, c.h - 10)), Hue::Green);
        // Drawing to a window of another shape must not write that shape back into the scene.
        EXPECT_EQ(scene.screen.w, 640.0f) << "the scene keeps its own shape";
    }
}

}  // namespace
