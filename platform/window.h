#pragma once
// The desktop window: a resizable portrait window showing the 640x960
// design space letterboxed, with the mouse standing in for a finger.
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
    eng::Vec2 pos;  // design pixels, origin top-left, y down
};

enum class AppNotice : uint8_t { FocusGained, FocusLost, Paused, Resumed };

// What happened since the last PollEvents.
struct FrameInput {
    std::vector<TouchPoint> touches;
    std::vector<AppNotice> notices;
    bool back_held = false;     // Esc is down
    bool back_pressed = false;  // Esc went down this frame
    bool space_tap = false;     // Space: one tap on the digging field
    bool quit = false;          // window closed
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
    void Render(eng::Scene& scene);  // draw and present

    Renderer& renderer() { return *renderer_; }
    SDL_Window* sdl_window() const { return window_; }

private:
    void Handle(const SDL_Event& e);
    void HandleWindowEvent(const SDL_Event& e);
    void Press(float x, float y);
    void Drag(float x, float y);
    void Release(float x, float y);
    Letterbox WindowBox() const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    FrameInput input_;
    bool pressed_ = false;  // a touch is in progress
    eng::Vec2 last_{};      // its last point inside the design area
    bool minimised_ = false;
};

}  // namespace plat
