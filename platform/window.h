#pragma once
// The game window, of any size, shape and density: the 640x960 design
// fitted whole in its middle, the game drawn over all of it (eng::Screen). Fingers are touches, each with its own id; on the
// desktop the mouse stands in for one more finger.
#include <map>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/scene.h"
#include "platform/renderer.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace plat {

enum class TouchPhase : uint8_t { Began, Moved, Ended };

struct TouchPoint {
    TouchPhase phase;
    eng::Vec2 pos;  // screen point: design units, origin the window's top-left, y down
    int id = kMouseTouch;

    static constexpr int kMouseTouch = 0;  // the mouse; fingers count from kFirstFinger
    static constexpr int kFirstFinger = 2;  // 1 is the Space key's tap
};

// LowMemory asks for a save and nothing else; Quit (the phone ends the app)
// arrives as `quit`.
enum class AppNotice : uint8_t { FocusGained, FocusLost, Paused, Resumed, LowMemory };

// What happened since the last PollEvents.
struct FrameInput {
    std::vector<TouchPoint> touches;
    std::vector<AppNotice> notices;
    bool back_held = false;     // Esc or the phone's back key is down
    bool back_pressed = false;  // it went down this frame
    bool space_tap = false;     // Space: one tap on the digging field
    bool quit = false;          // window closed, or the phone ends the app
    bool background = false;    // the app is in the background: draw nothing
};

struct WindowOptions {
    int width = 0, height = 0;  // 0: 540x810, or less to fit 90% of the desktop height
    std::string title = "토성";
    bool vsync = true;
};

class Window {
public:
    explicit Window(const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const FrameInput& PollEvents();
    const FrameInput& input() const { return input_; }  // the latest PollEvents
    void Render(eng::Scene& scene);  // draw and present
    eng::Screen ScreenShape() const;  // the window in design units, for the scene

    Renderer& renderer() { return *renderer_; }
    SDL_Window* sdl_window() const { return window_; }

private:
    void Handle(const SDL_Event& e);
    void HandleWindowEvent(const SDL_Event& e);
    void HandleFinger(const SDL_Event& e);
    void Notice(AppNotice n);
    void Press(float x, float y);
    void Drag(float x, float y);
    void Release(float x, float y);
    void EndAllTouches();
    OutputFit WindowBox() const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    FrameInput input_;
    bool pressed_ = false;  // a mouse touch is in progress
    eng::Vec2 last_{};      // its last point
    struct Finger {
        int id;
        eng::Vec2 last;
    };
    std::map<std::pair<int64_t, int64_t>, Finger> fingers_;  // (SDL touch device, finger) -> our touch
    int next_finger_ = TouchPoint::kFirstFinger;
    bool minimised_ = false;  // paused: minimised or in the background
};

}  // namespace plat
