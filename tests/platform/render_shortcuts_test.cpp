// The renderer's savings (skipping what opaque pictures hide, copying opaque
// middles without blending, baked tints, mirrors and small turns) must not
// change the picture: each scene is drawn with them and without, and the two
// pictures compared pixel by pixel.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "platform/renderer.h"
#include "tests/platform/render_fixture.h"

using namespace render_test;

namespace {

struct Case {
    const char* what;
    std::function<void(eng::Scene&)> build;
    int hidden;  // calls wholly hidden, so not issued, with the savings on
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class RenderShortcuts : public ::testing::TestWithParam<Case> {
protected:
    static void SetUpTestSuite() { art_ = MakeArtDir(); }
    static inline std::string art_;
};

TEST_P(RenderShortcuts, DrawTheSamePictureAsEveryCallWhole) {
    const Case& c = GetParam();
    eng::Scene scene("shortcuts");
    c.build(scene);
    plat::OffscreenTarget fast(640, 960, art_), whole(640, 960, art_);
    whole.renderer().set_shortcuts(false);
    fast.Draw(scene);
    whole.Draw(scene);
    const PictureDiff d = Compare(fast, whole);
    // Rounding of a baked tint against SDL's own may differ by a step or two.
    EXPECT_LE(d.max, 2) << c.what << ": " << d.over << " pixels differ by more";
    EXPECT_EQ(fast.renderer().last_stats().hidden, c.hidden) << c.what;
    EXPECT_EQ(whole.renderer().last_stats().hidden, 0) << c.what;
}

eng::Node* Sprite(eng::Scene& s, const char* art, eng::Vec2 at, eng::Vec2 size) {
    return AddSprite(s.canvas(), art, at, size);
}

const Case kCases[] = {
    {"wholly under a later opaque panel", [](eng::Scene& s) {
         Sprite(s, "red", {0, 0}, {100, 100});
         AddText(s.canvas(), "hidden", {0, 0}, 20);
         Sprite(s, "blue", {0, 0}, {300, 300});
     }, 2},
    {"partly under it: the rest still shows", [](eng::Scene& s) {
         Sprite(s, "red", {0, 0}, {300, 300});
         Sprite(s, "blue", {50, 50}, {100, 100});
     }, 0},
    {"drawn after the panel", [](eng::Scene& s) {
         Sprite(s, "blue", {0, 0}, {300, 300});
         Sprite(s, "red", {0, 0}, {100, 100});
     }, 0},
    {"a see-through panel hides nothing", [](eng::Scene& s) {
         Sprite(s, "red", {0, 0}, {100, 100});
         Sprite(s, "blue", {0, 0}, {300, 300})->color.a = 128;
     }, 0},
    {"a turned panel hides nothing", [](eng::Scene& s) {
         Sprite(s, "red", {0, 0}, {100, 100});
         Sprite(s, "blue", {0, 0}, {300, 300})->rotation = 30;
     }, 0},
    {"round art hides only its solid middle", [](eng::Scene& s) {
         Sprite(s, "red", {-130, 130}, {30, 30});  // in the see-through corner
         Sprite(s, "red", {0, 0}, {40, 40});       // under the middle
         Sprite(s, "circle", {0, 0}, {300, 300});
     }, 1},
    {"a tinted panel is still opaque", [](eng::Scene& s) {
         Sprite(s, "red", {0, 0}, {100, 100});
         Sprite(s, "white", {0, 0}, {300, 300})->color = {90, 160, 230, 255};
     }, 1},
    {"mirrored, tinted and part-filled pictures", [](eng::Scene& s) {
         auto* h = Sprite(s, "left_red", {-150, 200}, {200, 100});
         h->flip_x = true;
         h->fill_method = eng::FillMethod::Horizontal;
         h->fill = 0.6f;
         h->color = {200, 255, 120, 255};
         auto* v = Sprite(s, "top_red", {150, 200}, {100, -200});  // upside down
         v->fill_method = eng::FillMethod::Vertical;
         v->fill = 0.3f;
         Sprite(s, "left_red", {0, -200}, {-120, 80});  // mirrored by a negative size
     }, 0},
    {"fading small pieces, one of them tinted and mirrored", [](eng::Scene& s) {
         Sprite(s, "white", {0, 0}, {400, 300})->color = {40, 90, 160, 255};
         Sprite(s, "red", {-100, 0}, {60, 60})->color.a = 37;
         Sprite(s, "left_red", {0, 0}, {90, 80})->color.a = 128;
         auto* f = Sprite(s, "left_red", {100, 0}, {-100, 100});
         f->color = {255, 200, 90, 201};
     }, 0},
    {"a panel larger than the screen hides the world under it", [](eng::Scene& s) {
         AddSprite(s.world(), "red", {0, 0}, {100, 100});
         Sprite(s, "blue", {0, 0}, {700, 1000});
     }, 1},
    {"a pie fill under a panel is clipped, not skipped", [](eng::Scene& s) {
         auto* p = Sprite(s, "red", {0, 0}, {200, 200});
         p->fill_method = eng::FillMethod::Radial;
         p->fill = 0.7f;
         Sprite(s, "blue", {60, 0}, {100, 300});
     }, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, RenderShortcuts, ::testing::ValuesIn(kCases));

// A small piece is drawn from a picture turned in small steps, not by SDL's
// per-frame rotation: it must land where the exact rotation puts it, about as large.
TEST(RenderShortcutsTurn, SmallTurnedPieceLandsWhereTheExactRotationPutsIt) {
    const std::string art = MakeArtDir();
    struct Spot {
        long n = 0;
        double x = 0, y = 0;
    };
    auto spot = [](const plat::OffscreenTarget& t) {
        Spot s;
        for (int y = 0; y < t.height(); ++y)
            for (int x = 0; x < t.width(); ++x)
                if (t.PixelAt(x, y).r > 128) {
                    ++s.n;
                    s.x += x;
                    s.y += y;
                }
        if (s.n) s.x /= double(s.n), s.y /= double(s.n);
        return s;
    };
    for (float angle : {10.0f, 45.0f, 100.0f, 200.0f, 333.0f}) {
        eng::Scene scene("turn");
        auto* n = AddSprite(scene.canvas(), "left_red", {40, -30}, {60, 40});
        n->rotation = angle;
        plat::OffscreenTarget fast(640, 960, art), whole(640, 960, art);
        whole.renderer().set_shortcuts(false);
        fast.Draw(scene);
        whole.Draw(scene);
        const Spot a = spot(fast), b = spot(whole);
        EXPECT_NEAR(a.x, b.x, 1.0) << angle;
        EXPECT_NEAR(a.y, b.y, 1.0) << angle;
        EXPECT_NEAR(double(a.n), double(b.n), 0.1 * double(b.n)) << angle;
    }
}

// Textures the caches let go of during a frame stay alive until the frame's
// queued copies are issued (the sanitizer build would catch a freed one).
TEST(RenderShortcutsCache, EvictionWithinAFrameKeepsQueuedTexturesAlive) {
    const std::string art = MakeArtDir();
    eng::Scene scene("evict");
    for (int i = 0; i < 12; ++i) {
        auto* n = AddSprite(scene.canvas(), i % 2 ? "red" : "blue", {-250.0f + 40 * i, 0}, {60.0f + i, 60.0f + i});
        if (i % 3 == 0) n->color = {120, 200, 255, 255};
    }
    plat::OffscreenTarget small(640, 960, art), whole(640, 960, art);
    small.renderer().sprites().set_max_bytes(64 * 64 * 4 * 2);  // room for about two pictures
    whole.renderer().set_shortcuts(false);
    for (int i = 0; i < 2; ++i) small.Draw(scene);
    whole.Draw(scene);
    EXPECT_LE(Compare(small, whole).max, 2);
    EXPECT_LT(small.renderer().sprites().entries(), 12u);
}

// A colour animation on a large picture must not bake a texture every frame
// for ever: past a few tints its copies are modulated by SDL, and look the same.
TEST(RenderShortcutsCache, AChangingTintStopsBeingBaked) {
    const std::string art = MakeArtDir();
    eng::Scene scene("fade");
    auto* n = AddSprite(scene.canvas(), "white", {0, 0}, {300, 300});
    plat::OffscreenTarget fast(640, 960, art), whole(640, 960, art);
    whole.renderer().set_shortcuts(false);
    for (int i = 0; i < 100; ++i) {
        n->color = {uint8_t(255 - 2 * i), uint8_t(60 + i), 200, 255};
        fast.Draw(scene);
    }
    whole.Draw(scene);
    EXPECT_LE(fast.renderer().sprites().looks_made(), size_t(plat::SvgCache::kMaxTints));
    EXPECT_LE(Compare(fast, whole).max, 2);
}

}  // namespace
