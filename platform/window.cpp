#include "platform/window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <stdexcept>

#include "engine/text_input.h"

namespace plat {

namespace {

void DefaultSize(int& w, int& h) {
    h = 810;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.h > 0) h = std::min(h, int(mode.h * 0.9f));
    h = std::max(h, 240);
    w = h * 2 / 3;
}

}  // namespace

Window::Window(const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("SDL video: ") + SDL_GetError());
    int w = options.width, h = options.height;
    if (w <= 0 || h <= 0) DefaultSize(w, h);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw std::runtime_error(std::string("window: ") + SDL_GetError());
    Uint32 flags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    sdl_ = SDL_CreateRenderer(window_, -1, flags);
    if (!sdl_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl_) {
        SDL_DestroyWindow(window_);
        throw std::runtime_error(std::string("renderer: ") + SDL_GetError());
    }
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    renderer_ = std::make_unique<Renderer>(sdl_);
}

Window::~Window() {
    renderer_.reset();  // its textures belong to sdl_
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::Render(eng::Scene& scene) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    renderer_->Draw(scene, w, h);
    SDL_RenderPresent(sdl_);
}

Letterbox Window::WindowBox() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);  // mouse events come in window points
    return FitLetterbox(w, h);
}

const FrameInput& Window::PollEvents() {
    input_.touches.clear();
    input_.notices.clear();
    input_.back_pressed = false;
    input_.space_tap = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
    return input_;
}

void Window::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: input_.quit = true; break;
        case SDL_WINDOWEVENT: HandleWindowEvent(e); break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) Press(float(e.button.x), float(e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (pressed_) Drag(float(e.motion.x), float(e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) Release(float(e.button.x), float(e.button.y));
            break;
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
                if (!e.key.repeat) input_.back_pressed = true;
                input_.back_held = true;
            } else if (eng::text_input::Focused()) {
                // A focused text field takes the keys; Space then types a space.
                if (e.key.keysym.sym == SDLK_BACKSPACE) eng::text_input::Backspace();
                if ((e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) && !e.key.repeat)
                    eng::text_input::Enter();
            } else if (e.key.keysym.sym == SDLK_SPACE && !e.key.repeat) {
                input_.space_tap = true;
            }
            break;
        case SDL_TEXTINPUT: eng::text_input::Typed(e.text.text); break;
        case SDL_TEXTEDITING: eng::text_input::Composing(e.edit.text); break;
        case SDL_KEYUP:
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) input_.back_held = false;
            break;
        case SDL_APP_WILLENTERBACKGROUND: input_.notices.push_back(AppNotice::Paused); break;
        case SDL_APP_DIDENTERFOREGROUND: input_.notices.push_back(AppNotice::Resumed); break;
        default: break;
    }
}

void Window::HandleWindowEvent(const SDL_Event& e) {
    switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: input_.notices.push_back(AppNotice::FocusGained); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The button-up may never come once focus is gone: end the touch here.
            if (pressed_) Release(-1, -1);
            input_.back_held = false;
            input_.notices.push_back(AppNotice::FocusLost);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            if (!minimised_) input_.notices.push_back(AppNotice::Paused);
            minimised_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            if (minimised_) input_.notices.push_back(AppNotice::Resumed);
            minimised_ = false;
            break;
        case SDL_WINDOWEVENT_CLOSE: input_.quit = true; break;
        default: break;
    }
}

void Window::Press(float x, float y) {
    if (pressed_) return;
    auto p = OutputToDesign(WindowBox(), x, y);
    if (!p) return;  // presses in the black bars are not touches
    pressed_ = true;
    last_ = *p;
    input_.touches.push_back({TouchPhase::Began, *p});
}

void Window::Drag(float x, float y) {
    auto p = OutputToDesign(WindowBox(), x, y);
    if (!p) return;
    last_ = *p;
    input_.touches.push_back({TouchPhase::Moved, *p});
}

// A touch that began always ends, at the last point inside the design area
// if the button comes up over a bar.
void Window::Release(float x, float y) {
    if (!pressed_) return;
    pressed_ = false;
    if (auto p = OutputToDesign(WindowBox(), x, y)) last_ = *p;
    input_.touches.push_back({TouchPhase::Ended, last_});
}

}  // namespace plat
