// The window's input: mouse as the finger, keys, and application notices,
// fed as SDL events through the dummy video driver.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <memory>

#include "platform/window.h"

namespace {

// Feeds hand-made SDL events to a real window on the dummy video driver and checks the input frame
// it reports. Small builders fill zeroed events, Feed queues a batch and polls once, so each batch
// stands for one frame, and the tests compare touches, key flags and notices. What is held, a
// finger or a key, carries over from one batch to the next, so the order of the Feed calls inside
// a test matters.
SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    // A motion event names no button, and its state mask stays zero here, so the window has to
    // know from the earlier press that the finger is down.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

class WindowInput : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL picks its driver when video starts, so this must be set before the window is made.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        try {
            // 700x810: wider than the design; the game reaches its sides
            window_ = std::make_unique<plat::Window>(plat::WindowOptions{700, 810, "Toseong", false});
        } catch (const std::exception& e) {
            // The skip also returns from SetUp, so the poll below never meets an empty window_.
            GTEST_SKIP() << "no window: " << e.what();
        }
        window_->PollEvents();  // drop start-up events
    }

    const plat::FrameInput& Feed(std::initializer_list<SDL_Event> events) {
        // Copied because SDL_PushEvent wants a pointer to a non-const event and the list's
        // elements are const.
        for (SDL_Event e : events) SDL_PushEvent(&e);
        return window_->PollEvents();
    }

    std::unique_ptr<plat::Window> window_;
};

void ExpectTouch(const plat::TouchPoint& t, plat::TouchPhase phase, float x, float y) {
    EXPECT_EQ(t.phase, phase);
    EXPECT_NEAR(t.pos.x, x, 1.0f);
    EXPECT_NEAR(t.pos.y, y, 1.0f);
}

// 700x810 shows the design 0.84375 to a point: 829.6 x 960 design units, the
// design's 640 in the middle and the rest at the sides.
constexpr float kUnits = 960.0f / 810.0f;

TEST_F(WindowInput, MouseIsTheFingerInScreenPoints) {
    const auto& in = Feed({Mouse(SDL_MOUSEBUTTONDOWN, 350, 405), Mouse(SDL_MOUSEMOTION, 80, 0),
                           Mouse(SDL_MOUSEBUTTONUP, 619, 809)});
    ASSERT_EQ(in.touches.size(), 3u);
    ExpectTouch(in.touches[0], plat::TouchPhase::Began, 350 * kUnits, 480);
    ExpectTouch(in.touches[1], plat::TouchPhase::Moved, 80 * kUnits, 0);
    ExpectTouch(in.touches[2], plat::TouchPhase::Ended, 619 * kUnits, 809 * kUnits);
    // The release above ended the touch, so this move has no finger to belong to.
    EXPECT_TRUE(Feed({Mouse(SDL_MOUSEMOTION, 300, 300)}).touches.empty());  // not held: no touch
}

// The side strips are (829.6 - 640) / 2 = 94.8 units wide, and x = 40 lands at 47.4, well inside
// the left one.
TEST_F(WindowInput, PressesBesideTheDesignAreTouchesToo) {
    const auto& in = Feed({Mouse(SDL_MOUSEBUTTONDOWN, 40, 400), Mouse(SDL_MOUSEBUTTONUP, 40, 400)});
    ASSERT_EQ(in.touches.size(), 2u);
    ExpectTouch(in.touches[0], plat::TouchPhase::Began, 40 * kUnits, 400 * kUnits);
}

TEST_F(WindowInput, ATouchThatBeganAlwaysEnds) {
    // A release outside the window ends the touch where it was last seen.
    auto& a = Feed({Mouse(SDL_MOUSEBUTTONDOWN, 350, 405), Mouse(SDL_MOUSEMOTION, 20, 405),
                    Mouse(SDL_MOUSEBUTTONUP, -30, 405)});
    ASSERT_EQ(a.touches.size(), 3u);
    // The touch ends at 20 * kUnits = 23.7, the last move, and not at the release's own x of -30.
    ExpectTouch(a.touches[2], plat::TouchPhase::Ended, 20 * kUnits, 480);

    // No button-up comes here: losing the focus alone must end the held touch, at its last
    // position.
    auto& b = Feed({Mouse(SDL_MOUSEBUTTONDOWN, 350, 405), WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)});
    ASSERT_EQ(b.touches.size(), 2u);
    ExpectTouch(b.touches[1], plat::TouchPhase::Ended, 350 * kUnits, 480);
    ASSERT_EQ(b.notices.size(), 1u);
    EXPECT_EQ(b.notices[0], plat::AppNotice::FocusLost);
}

TEST_F(WindowInput, EscIsTheBackKeyWhileHeld) {
    auto& a = Feed({Key(SDL_KEYDOWN, SDLK_ESCAPE)});
    EXPECT_TRUE(a.back_held);
    EXPECT_TRUE(a.back_pressed);
    // A repeat keeps back_held but is no new press, so back_pressed is true only in the first
    // frame.
    auto& b = Feed({Key(SDL_KEYDOWN, SDLK_ESCAPE, true)});
    EXPECT_TRUE(b.back_held);
    EXPECT_FALSE(b.back_pressed);
    EXPECT_FALSE(Feed({Key(SDL_KEYUP, SDLK_ESCAPE)}).back_held);
}

TEST_F(WindowInput, SpaceIsOneTapPerPress) {
    EXPECT_TRUE(Feed({Key(SDL_KEYDOWN, SDLK_SPACE)}).space_tap);
    EXPECT_FALSE(Feed({Key(SDL_KEYDOWN, SDLK_SPACE, true)}).space_tap);
    EXPECT_FALSE(Feed({Key(SDL_KEYUP, SDLK_SPACE)}).space_tap);
}

TEST_F(WindowInput, NoticesAndQuit) {
    // Four events give three notices: the second minimize adds no second Paused, and the order of
    // arrival is kept.
    auto& a = Feed({WindowEvent(SDL_WINDOWEVENT_MINIMIZED), WindowEvent(SDL_WINDOWEVENT_MINIMIZED),
                    WindowEvent(SDL_WINDOWEVENT_RESTORED), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)});
    EXPECT_EQ(a.notices, (std::vector<plat::AppNotice>{plat::AppNotice::Paused, plat::AppNotice::Resumed,
                                                       plat::AppNotice::FocusGained}));
    EXPECT_FALSE(a.quit);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_TRUE(Feed({quit}).quit);
}

}  // namespace
