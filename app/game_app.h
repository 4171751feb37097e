#pragma once
// The running game: the services a machine lends it, the scenes, and one
// frame of the loop. The window and the console both drive this class; only
// the clock and the source of input differ.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/recording_audio.h"
#include "engine/input.h"
#include "engine/prefs.h"
#include "engine/scene.h"

namespace eng {
class Clock;
}

// What one frame of input holds, from the window or from the console.
struct FrameInput {
    std::vector<eng::Touch> touches;
    bool back = false;       // the back key is held during this frame
};

struct AppServices {
    eng::PrefStore* store = nullptr;
    eng::AudioDevice* audio = nullptr;
    eng::Clock* clock = nullptr;
    uint64_t seed = 0;
    eng::RecordingAudio* recorder = nullptr;  // what was asked of the audio, for the console
};

class GameApp {
public:
    explicit GameApp(AppServices services);
    ~GameApp();

    // Opens the logo scene; the loop takes it from there.
    void Boot();
    bool booted() const { return booted_; }

    // One frame of real_dt seconds with this frame's input.
    void Frame(float real_dt, const FrameInput& input);

    // Application notices from the platform.
    void OnPause(bool paused);
    void OnFocus(bool focused);
    void OnQuit();
    bool quit_requested() const { return quit_requested_; }
    void RequestQuit() { quit_requested_ = true; }

    eng::Scene* scene() const;
    eng::PrefStore& store() const { return *services_.store; }
    eng::AudioDevice& audio() const { return *services_.audio; }
    eng::RecordingAudio* recorder() const { return services_.recorder; }

    // Where a tap on the digging field lands, in screen design pixels.
    static eng::Vec2 DigFieldPoint();
    // The screen point of a named node, for presses; nullopt when unknown.
    std::optional<eng::Vec2> ScreenPointOf(const std::string& name) const;
    std::optional<eng::Vec2> ScreenPointOf(const eng::Node& node) const;

private:
    AppServices services_;
    bool booted_ = false;
    bool quit_requested_ = false;
};
