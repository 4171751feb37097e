#pragma once
// The automation console: one command per line in, one JSON object per line
// out. It drives the same GameApp as the window, with a manual clock.
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/node.h"

class GameApp;

class Console {
public:
    explicit Console(GameApp& app);

    // Reads until end of input or `quit`. Returns the process exit code.
    int Run(std::istream& in, std::ostream& out);

    // One line in, one answer out; empty json for lines that are skipped.
    nlohmann::json Execute(const std::string& line);
    bool quit_requested() const { return quit_; }

private:
    using Args = std::vector<std::string>;
    using Handler = std::function<nlohmann::json(const Args&)>;
    void Add(const std::string& name, size_t min_args, size_t max_args, Handler h);
    void RegisterCommands();
    void RegisterTextCommands();  // clock, type (console_text.cpp)

    // Boots the game the first time time advances.
    void EnsureBooted();
    void AdvanceFrames(int frames);

    nlohmann::json Wait(const Args& a);
    nlohmann::json Frames(const Args& a);
    nlohmann::json Tap(const Args& a);
    nlohmann::json Press(const Args& a);
    nlohmann::json TouchAt(const Args& a);
    nlohmann::json ScreenShape(const Args& a);
    nlohmann::json Drag(const Args& a);
    nlohmann::json PressAt(eng::Vec2 screen_point);
    nlohmann::json Send(const Args& a);
    nlohmann::json Call(const Args& a);
    nlohmann::json CallClassWide(const Args& a);  // other class-wide operations (console_text.cpp)
    nlohmann::json Get(const Args& a);
    nlohmann::json Set(const Args& a);
    nlohmann::json NodeState(const Args& a);
    nlohmann::json Messages(const Args& a);
    nlohmann::json Sounds(const Args& a);
    nlohmann::json Links(const Args& a);
    nlohmann::json Dialog(const Args& a);
    nlohmann::json Key(const Args& a);
    nlohmann::json AppNotice(const Args& a);
    nlohmann::json Save(const Args& a);
    nlohmann::json Load(const Args& a);
    nlohmann::json Prefs(const Args& a);
    nlohmann::json PrefsSet(const Args& a);
    nlohmann::json Screenshot(const Args& a);
    nlohmann::json Quit(const Args& a);

    struct Command {
        size_t min_args, max_args;
        Handler run;
    };
    GameApp& app_;
    std::map<std::string, Command> commands_;
    bool booted_ = false;
    bool quit_ = false;
    int shot_w_ = 640, shot_h_ = 960;  // the window's pixels (`screen`)
};

// Splits a command line into words; double quotes group words and "\"" escapes.
std::vector<std::string> SplitCommandLine(const std::string& line);
