#include "app/window_loop.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "app/game_app.h"
#include "app/shutdown_signal.h"
#include "platform/text_input_sdl.h"
#include "platform/window.h"

namespace {

FrameInput ToFrameInput(const plat::FrameInput& in) {
    FrameInput f;
    for (const plat::TouchPoint& t : in.touches) {
        eng::TouchPhase ph = t.phase == plat::TouchPhase::Began   ? eng::TouchPhase::Began
                             : t.phase == plat::TouchPhase::Moved ? eng::TouchPhase::Moved
                                                                  : eng::TouchPhase::Ended;
        f.touches.push_back(eng::Touch{t.id, t.pos, ph});
    }
    if (in.space_tap) {
        f.touches.push_back(eng::Touch{1, GameApp::DigFieldPoint(), eng::TouchPhase::Began});
        f.touches.push_back(eng::Touch{1, GameApp::DigFieldPoint(), eng::TouchPhase::Ended});
    }
    f.back = in.back_held;
    return f;
}

void PassNotices(GameApp& app, const plat::FrameInput& in) {
    for (plat::AppNotice n : in.notices) {
        switch (n) {
            case plat::AppNotice::FocusGained: app.OnFocus(true); break;
            case plat::AppNotice::FocusLost: app.OnFocus(false); break;
            case plat::AppNotice::Paused: app.OnPause(true); break;
            case plat::AppNotice::Resumed: app.OnPause(false); break;
            // A phone short of memory may end us next without a word: save as a pause does.
            case plat::AppNotice::LowMemory: app.OnPause(true); break;
        }
    }
}

}  // namespace

bool WindowStep(GameApp& app, plat::Window& window, float dt) {
    const plat::FrameInput& in = window.PollEvents();
    // A signal to end closes the game as the window's close does.
    if (in.quit || ShutdownSignal()) {
        app.OnQuit();
        return false;
    }
    PassNotices(app, in);
    // In the background the game stands still, as it does on a phone.
    if (in.background) return !app.quit_requested();
    const eng::Screen shape = window.ScreenShape();
    app.SetScreenShape(shape.w, shape.h);
    app.Frame(dt, ToFrameInput(in));
    if (eng::Scene* s = app.scene()) window.Render(*s);
    return !app.quit_requested();
}

int RunWindow(GameApp& app) {
    std::unique_ptr<plat::Window> window;
    try {
        window = std::make_unique<plat::Window>();
    } catch (const std::exception& e) {
        std::cerr << "toseong: cannot open a window (" << e.what()
                  << "); run 'toseong --console' to play without one\n";
        return 1;
    }
    // The input method comes on only while a text field has the focus.
    plat::SdlTextInput text_input;
    eng::text_input::InstallDevice(&text_input);
    struct Uninstall {
        ~Uninstall() { eng::text_input::InstallDevice(nullptr); }
    } uninstall;
    // For the start-up benchmark: say when the first frame is up, then leave.
    const bool report_first = std::getenv("TOSEONG_FIRST_FRAME_EXIT") != nullptr;
    app.Boot();
    uint64_t last = SDL_GetPerformanceCounter();
    const double freq = double(SDL_GetPerformanceFrequency());
    while (!app.quit_requested()) {
        uint64_t now = SDL_GetPerformanceCounter();
        float dt = float(double(now - last) / freq);
        last = now;
        if (!WindowStep(app, *window, dt)) break;
        if (window->input().background) {
            // Nothing to draw: wait for the phone to bring us back, and do
            // not count the time away as one long frame.
            SDL_WaitEventTimeout(nullptr, 100);
            last = SDL_GetPerformanceCounter();
            continue;
        }
        if (report_first) {
            std::printf("first frame\n");
            std::fflush(stdout);
            break;
        }
    }
    return 0;
}
