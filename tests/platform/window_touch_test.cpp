// The phone's side of the window: fingers as touches, the back key, the
// application's trip to the background and back, and windows of phone shapes
// — all as SDL events through its queue on the dummy video driver.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <memory>
#include <set>

#include "engine/scene.h"
#include "platform/window.h"
#include "render_fixture.h"

namespace {

using plat::AppNotice;
using plat::TouchPhase;

SDL_Event Finger(Uint32 type, SDL_FingerID finger, float fx, float fy, SDL_TouchID device = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    e.tfinger.x = fx;  // fractions of the window
    e.tfinger.y = fy;
    return e;
}

SDL_Event Of(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

SDL_Event BackKey(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    e.key.keysym.sym = SDLK_AC_BACK;
    return e;
}

std::unique_ptr<plat::Window> OpenWindow(int w, int h) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto window = std::make_unique<plat::Window>(plat::WindowOptions{w, h, "Toseong", false});
    window->PollEvents();  // drop start-up events
    return window;
}

class PhoneWindow : public ::testing::Test {
protected:
    void SetUp() override {
        try {
            window_ = OpenWindow(640, 960);  // the design space one to one
        } catch (const std::exception& e) {
            GTEST_SKIP() << "no window: " << e.what();
        }
    }
    const plat::FrameInput& Feed(std::initializer_list<SDL_Event> events) {
        for (SDL_Event e : events) SDL_PushEvent(&e);
        return window_->PollEvents();
    }
    std::unique_ptr<plat::Window> window_;
};

TEST_F(PhoneWindow, EachFingerIsItsOwnTouchFromDownToUp) {
    const auto& a = Feed({Finger(SDL_FINGERDOWN, 11, 0.25f, 0.5f), Finger(SDL_FINGERDOWN, 12, 0.75f, 0.5f),
                          Finger(SDL_FINGERMOTION, 11, 0.25f, 0.75f)});
    ASSERT_EQ(a.touches.size(), 3u);
    const int first = a.touches[0].id, second = a.touches[1].id;
    EXPECT_NE(first, second);
    EXPECT_NE(first, plat::TouchPoint::kMouseTouch);
    EXPECT_EQ(a.touches[2].id, first);
    EXPECT_EQ(a.touches[2].phase, TouchPhase::Moved);
    EXPECT_NEAR(a.touches[0].pos.x, 160, 1);
    EXPECT_NEAR(a.touches[1].pos.x, 480, 1);
    EXPECT_NEAR(a.touches[2].pos.y, 720, 1);

    // The second finger lifts, a new one comes down: a new touch, not the old id again.
    const auto& b = Feed({Finger(SDL_FINGERUP, 12, 0.75f, 0.5f), Finger(SDL_FINGERDOWN, 12, 0.5f, 0.5f)});
    ASSERT_EQ(b.touches.size(), 2u);
    EXPECT_EQ(b.touches[0].phase, TouchPhase::Ended);
    EXPECT_EQ(b.touches[0].id, second);
    EXPECT_EQ(b.touches[1].phase, TouchPhase::Began);
    EXPECT_NE(b.touches[1].id, second);
    EXPECT_NE(b.touches[1].id, first);

    // The same finger number on another touch device is another finger.
    const auto& c = Feed({Finger(SDL_FINGERDOWN, 11, 0.5f, 0.25f, 8)});
    ASSERT_EQ(c.touches.size(), 1u);
    EXPECT_EQ(c.touches[0].phase, TouchPhase::Began);
    EXPECT_NE(c.touches[0].id, first);

    // An up or a move of a finger we never saw go down is nothing.
    EXPECT_TRUE(Feed({Finger(SDL_FINGERMOTION, 99, 0.5f, 0.5f), Finger(SDL_FINGERUP, 99, 0.5f, 0.5f)}).touches.empty());
}

TEST_F(PhoneWindow, AFingerIsNotAlsoTheMouse) {
    // SDL may make up mouse events from a finger, and fingers from the mouse.
    SDL_Event made_up_click{};
    made_up_click.type = SDL_MOUSEBUTTONDOWN;
    made_up_click.button.which = SDL_TOUCH_MOUSEID;
    made_up_click.button.button = SDL_BUTTON_LEFT;
    made_up_click.button.x = 320;
    made_up_click.button.y = 480;
    const auto& in = Feed({Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), made_up_click,
                           Finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f, SDL_MOUSE_TOUCHID)});
    ASSERT_EQ(in.touches.size(), 1u);
    EXPECT_NE(in.touches[0].id, plat::TouchPoint::kMouseTouch);
}

TEST_F(PhoneWindow, ThePhonesBackKeyIsTheBackKey) {
    const auto& a = Feed({BackKey(SDL_KEYDOWN)});
    EXPECT_TRUE(a.back_pressed);
    EXPECT_TRUE(a.back_held);
    EXPECT_FALSE(Feed({BackKey(SDL_KEYUP)}).back_held);
}

// The phone says "will" and "did" for each move; the game hears one pause
// and one resume, and fingers down when the app left are ended.
TEST_F(PhoneWindow, BackgroundAndForegroundArriveOnceEach) {
    Feed({Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f)});
    const auto& away = Feed({Of(SDL_APP_WILLENTERBACKGROUND), Of(SDL_APP_DIDENTERBACKGROUND)});
    EXPECT_EQ(away.notices, std::vector<AppNotice>{AppNotice::Paused});
    EXPECT_TRUE(away.background);
    ASSERT_EQ(away.touches.size(), 1u);
    EXPECT_EQ(away.touches[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(Feed({}).background);  // still away

    const auto& back = Feed({Of(SDL_APP_WILLENTERFOREGROUND), Of(SDL_APP_DIDENTERFOREGROUND)});
    EXPECT_EQ(back.notices, std::vector<AppNotice>{AppNotice::Resumed});
    EXPECT_FALSE(back.background);
    EXPECT_TRUE(Feed({Finger(SDL_FINGERUP, 5, 0.5f, 0.5f)}).touches.empty());  // already ended
}

TEST_F(PhoneWindow, LowMemoryAndTerminating) {
    const auto& low = Feed({Of(SDL_APP_LOWMEMORY)});
    EXPECT_EQ(low.notices, std::vector<AppNotice>{AppNotice::LowMemory});
    EXPECT_FALSE(low.quit);
    EXPECT_TRUE(Feed({Of(SDL_APP_TERMINATING)}).quit);
}

// A phone's GPU may lose every texture while the app is away, and memory may
// run short: the cached pictures are let go and drawn again on the next frame.
TEST_F(PhoneWindow, LostTexturesAreMadeAgain) {
    eng::Scene scene("reset");
    render_test::AddText(scene.canvas(), "1,234,567", {0, 0}, 30);
    plat::TextCache& texts = window_->renderer().texts();
    for (Uint32 event : {Uint32(SDL_RENDER_DEVICE_RESET), Uint32(SDL_APP_LOWMEMORY)}) {
        SCOPED_TRACE(event);
        window_->Render(scene);
        ASSERT_GT(texts.entries(), 0u);
        const size_t renders = texts.renders();
        Feed({Of(event)});
        EXPECT_EQ(texts.entries(), 0u);
        window_->Render(scene);
        EXPECT_EQ(texts.renders(), renders + 1);
    }
}

// Phone shapes from 9:21 to 3:4 and landscape at several densities: every
// point of the window is a touch, at the screen point of the same place
// (design units, from the window's top-left).
struct Shape {
    int w, h;
    float sw, sh;  // the window in design units
};

class PhoneShapes : public ::testing::TestWithParam<Shape> {};

TEST_P(PhoneShapes, FingersMapOntoTheWholeScreen) {
    const Shape s = GetParam();
    std::unique_ptr<plat::Window> window;
    try {
        window = OpenWindow(s.w, s.h);
    } catch (const std::exception& e) {
        GTEST_SKIP() << "no window: " << e.what();
    }
    auto at = [&](float x, float y) { return Finger(SDL_FINGERDOWN, 1, x / s.w, y / s.h); };
    auto up = [&](float x, float y) { return Finger(SDL_FINGERUP, 1, x / s.w, y / s.h); };
    struct Case {
        float fx, fy;  // where in the window, as fractions
    } cases[] = {{0.002f, 0.002f}, {0.998f, 0.998f}, {0.5f, 0.5f}, {0.002f, 0.5f}, {0.5f, 0.002f}, {0.25f, 0.9f}};
    const eng::Screen shape = window->ScreenShape();
    EXPECT_NEAR(shape.w, s.sw, 0.6f);
    EXPECT_NEAR(shape.h, s.sh, 0.6f);
    for (const Case& c : cases) {
        const float x = c.fx * s.w, y = c.fy * s.h;
        SCOPED_TRACE(testing::Message() << s.w << "x" << s.h << " at " << x << "," << y);
        SDL_Event down = at(x, y), lift = up(x, y);
        SDL_PushEvent(&down);
        const plat::FrameInput& in = window->PollEvents();
        ASSERT_EQ(in.touches.size(), 1u);
        const float tolerance = s.sw / s.w * 2.5f;  // a window point or two
        EXPECT_NEAR(in.touches[0].pos.x, c.fx * s.sw, tolerance);
        EXPECT_NEAR(in.touches[0].pos.y, c.fy * s.sh, tolerance);
        SDL_PushEvent(&lift);
        window->PollEvents();
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, PhoneShapes,
                         ::testing::Values(Shape{1080, 2520, 640, 1493.3f},  // 9:21, a tall phone
                                           Shape{768, 1024, 720, 960},      // 3:4, a tablet
                                           Shape{360, 640, 640, 1137.8f},   // 9:16 at a low density
                                           Shape{960, 540, 1706.7f, 960}));  // landscape

}  // namespace
