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

// Esc on a keyboard, the back key of a phone.
bool IsBack(const SDL_Keysym& k) {
    return k.sym == SDLK_ESCAPE || k.sym == SDLK_AC_BACK || k.scancode == SDL_SCANCODE_AC_BACK;
}

}  // namespace

Window::Window(const WindowOptions& options) {
    // The phone's back key comes to us instead of ending the activity, and
    // the loop keeps running in the background so the pause notice reaches
    // the game (and saves) before the phone may stop the process.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_ANDROID_BLOCK_ON_PAUSE, "0");
    // A finger is a finger, never also a mouse; and the mouse is not a finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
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

OutputFit Window::WindowBox() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);  // mouse events come in window points
    return FitOutput(w, h);
}

eng::Screen Window::ScreenShape() const { return WindowBox().screen; }

const FrameInput& Window::PollEvents() {
    input_.touches.clear();
    input_.notices.clear();
    input_.back_pressed = false;
    input_.space_tap = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
    input_.background = minimised_;
    return input_;
}

void Window::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: input_.quit = true; break;
        case SDL_WINDOWEVENT: HandleWindowEvent(e); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(e); break;
        case SDL_MOUSEBUTTONDOWN:
            // Mouse events made up from a finger were already taken as the finger.
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            if (e.button.button == SDL_BUTTON_LEFT) Press(float(e.button.x), float(e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            if (pressed_) Drag(float(e.motion.x), float(e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            if (e.button.button == SDL_BUTTON_LEFT) Release(float(e.button.x), float(e.button.y));
            break;
        case SDL_KEYDOWN:
            if (IsBack(e.key.keysym)) {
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
            if (IsBack(e.key.keysym)) input_.back_held = false;
            break;
        // A phone announces the background twice (will, did) and the
        // foreground twice: the game hears each once.
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND: Notice(AppNotice::Paused); break;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND: Notice(AppNotice::Resumed); break;
        case SDL_APP_LOWMEMORY:
            renderer_->DropTextures();  // cached pictures come back when drawn
            input_.notices.push_back(AppNotice::LowMemory);
            break;
        // A phone's GPU may lose every texture while the app is away.
        case SDL_RENDER_DEVICE_RESET: renderer_->DropTextures(); break;
        case SDL_APP_TERMINATING: input_.quit = true; break;
        default: break;
    }
}

void Window::HandleWindowEvent(const SDL_Event& e) {
    switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: input_.notices.push_back(AppNotice::FocusGained); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The button-up may never come once focus is gone: end the touches here.
            EndAllTouches();
            input_.back_held = false;
            input_.notices.push_back(AppNotice::FocusLost);
            break;
        case SDL_WINDOWEVENT_MINIMIZED: Notice(AppNotice::Paused); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: Notice(AppNotice::Resumed); break;
        case SDL_WINDOWEVENT_CLOSE: input_.quit = true; break;
        default: break;
    }
}

void Window::Notice(AppNotice n) {
    if (n == AppNotice::Paused) {
        if (minimised_) return;
        minimised_ = true;
        EndAllTouches();  // fingers lifted while away never report
        input_.back_held = false;
    } else if (n == AppNotice::Resumed) {
        if (!minimised_) return;
        minimised_ = false;
    }
    input_.notices.push_back(n);
}

// Finger points come as fractions of the window; each finger is its own
// touch with a small id of ours for as long as it is down.
void Window::HandleFinger(const SDL_Event& e) {
    if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;  // the mouse, already taken
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    const eng::Vec2 p = OutputToDesign(WindowBox(), e.tfinger.x * float(w), e.tfinger.y * float(h));
    const std::pair<int64_t, int64_t> key{int64_t(e.tfinger.touchId), int64_t(e.tfinger.fingerId)};
    auto it = fingers_.find(key);
    if (e.type == SDL_FINGERDOWN) {
        if (it != fingers_.end()) return;
        const int id = next_finger_++;
        if (next_finger_ > 1 << 20) next_finger_ = TouchPoint::kFirstFinger;
        fingers_[key] = {id, p};
        input_.touches.push_back({TouchPhase::Began, p, id});
    } else if (it != fingers_.end()) {
        it->second.last = p;
        if (e.type == SDL_FINGERMOTION) {
            input_.touches.push_back({TouchPhase::Moved, p, it->second.id});
        } else {
            input_.touches.push_back({TouchPhase::Ended, it->second.last, it->second.id});
            fingers_.erase(it);
        }
    }
}

void Window::EndAllTouches() {
    if (pressed_) Release(-1, -1);
    for (const auto& [key, f] : fingers_) input_.touches.push_back({TouchPhase::Ended, f.last, f.id});
    fingers_.clear();
}

// Every point of the window is on the screen: there are no bars.
void Window::Press(float x, float y) {
    if (pressed_) return;
    pressed_ = true;
    last_ = OutputToDesign(WindowBox(), x, y);
    input_.touches.push_back({TouchPhase::Began, last_, TouchPoint::kMouseTouch});
}

void Window::Drag(float x, float y) {
    last_ = OutputToDesign(WindowBox(), x, y);
    input_.touches.push_back({TouchPhase::Moved, last_, TouchPoint::kMouseTouch});
}

// A touch that began always ends; a release outside the window (the
// coordinates are then made up) ends it where it was last seen.
void Window::Release(float x, float y) {
    if (!pressed_) return;
    pressed_ = false;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (x >= 0 && y >= 0 && x <= w && y <= h) last_ = OutputToDesign(WindowBox(), x, y);
    input_.touches.push_back({TouchPhase::Ended, last_, TouchPoint::kMouseTouch});
}

}  // namespace plat
