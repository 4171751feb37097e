/*
 * Turns text lines into calls on the game and their results into JSON. Run reads a line, and
 * Execute splits it, finds its entry in the table the constructor filled, checks the argument
 * count and runs the handler. Handlers that need a running game boot it on first use through
 * EnsureBooted, and game time here moves only by the fixed frames they push into app_. Handlers on
 * fields and the store skip the boot, so a script can prepare state first. Bad input ends as an
 * answer with ok false, and reading goes on.
 */
#include "app/console.h"

#include <cmath>
#include <iostream>
#include <limits>
#include <sstream>

#include "app/console_listing.h"
#include "app/console_probe.h"
#include "app/game_app.h"
#include "app/shutdown_signal.h"
#include "core/game_var.h"
#include "core/game_var_fields.h"
#include "core/game_var_ops.h"
#include "engine/browser.h"
#include "engine/messages.h"
#include "engine/raycast.h"
#include "engine/scene.h"

using nlohmann::json;

namespace {

// Wait turns seconds into frames with its own 60.0, and kMaxFrames has a 60 too: change all three
// together or waits drift from game time.
constexpr float kFrame = 1.0f / 60.0f;

json Ok() { return json{{"ok", true}}; }
// Keeps the value key even for a null value, so "nothing there" differs from an answer that has no
// value to give.
json Ok(json value) { return json{{"ok", true}, {"value", std::move(value)}}; }
json Fail(const std::string& error) { return json{{"ok", false}, {"error", error}}; }

// Execute catches this before std::exception, so its text reaches the script as written, without
// the "error: " prefix.
struct BadArgs : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// How much one command may ask for: a day of game time, and taps at one a
// frame for a good half hour. Past that a typo, not a test.
constexpr double kMaxWaitSeconds = 86400;
// Equals 5,184,000, which fits the int that AdvanceFrames takes; a larger bound must still fit.
constexpr long kMaxFrames = 86400L * 60;
constexpr long kMaxTaps = 100000;

// Plain decimal only ("12", "0.25", "-3"): no exponents, hex, inf or nan.
bool IsPlainDecimal(const std::string& s) {
    size_t i = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
    size_t digits = 0, dots = 0;
    for (; i < s.size(); ++i) {
        if (s[i] >= '0' && s[i] <= '9') ++digits;
        else if (s[i] == '.' && ++dots == 1) continue;
        else return false;
    }
    // The digit count turns away a lone sign or dot, while ".5" and "5." pass.
    return digits > 0 && digits <= 32;
}

// Both bounds are inclusive. Every parse failure becomes NAN, so one test below reports them all.
double ParseNumber(const std::string& s, const char* what, double lo, double hi) {
    double v = 0;
    if (IsPlainDecimal(s)) {
        try {
            v = std::stod(s);
        } catch (...) {
            v = NAN;
        }
    } else {
        v = NAN;
    }
    if (!std::isfinite(v)) throw BadArgs(std::string("bad ") + what + ": '" + s + "' is not a plain decimal number");
    // Must follow the isfinite test: NAN compares false with both bounds and would pass here.
    if (v < lo || v > hi)
        throw BadArgs(std::string(what) + " " + s + " is out of range (" + std::to_string(long(lo)) + " to " +
                      std::to_string(long(hi)) + ")");
    return v;
}

// Going through double lets "3.0" count as 3 while "2.5" is refused; the limits used here are
// small enough for double to hold exactly.
long ParseCount(const std::string& s, const char* what, long lo, long hi) {
    const double v = ParseNumber(s, what, double(lo), double(hi));
    if (v != std::floor(v)) throw BadArgs(std::string(what) + " must be a whole number: '" + s + "'");
    return long(v);
}

}  // namespace

// Quotes may open inside a word, so ab"c d"e is the one word abc de. A quote left open runs to the
// end of the line, and outside quotes a backslash is an ordinary character.
std::vector<std::string> SplitCommandLine(const std::string& line) {
    std::vector<std::string> words;
    std::string cur;
    bool in_quotes = false, have = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (in_quotes) {
            if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                cur += line[++i];
            } else if (c == '\\' && i + 1 < line.size() && line[i + 1] == 'n') {
                cur += '\n';
                ++i;
            } else if (c == '"') {
                in_quotes = false;
            } else {
                cur += c;
            }
        } else if (c == '"') {
            // Setting have here makes "" count as an empty word, so a field can be set to empty
            // text.
            in_quotes = have = true;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            // Runs of blanks add no empty words, and treating \r as a blank lets lines with CRLF
            // endings work.
            if (have) words.push_back(cur);
            cur.clear();
            have = false;
        } else {
            cur += c;
            have = true;
        }
    }
    if (have) words.push_back(cur);
    return words;
}

Console::Console(GameApp& app) : app_(app) { RegisterCommands(); }

void Console::Add(const std::string& name, size_t min_args, size_t max_args, Handler h) {
    commands_[name] = Command{min_args, max_args, std::move(h)};
}

void Console::RegisterCommands() {
    // Each handler captures this, so a copied Console would go on calling into the one that
    // registered them.
    auto bind = [this](json (Console::*m)(const Args&)) {
        return [this, m](const Args& a) { return (this->*m)(a); };
    };
    Add("wait", 1, 1, bind(&Console::Wait));
    Add("frames", 1, 1, bind(&Console::Frames));
    Add("tap", 0, 1, bind(&Console::Tap));
    Add("press", 1, 1, bind(&Console::Press));
    Add("touch", 2, 2, bind(&Console::TouchAt));
    Add("send", 2, 3, bind(&Console::Send));
    Add("call", 1, 16, bind(&Console::Call));
    Add("get", 1, 1, bind(&Console::Get));
    Add("set", 2, 2, bind(&Console::Set));
    Add("node", 1, 1, bind(&Console::NodeState));
    Add("messages", 0, 0, bind(&Console::Messages));
    Add("sounds", 0, 0, bind(&Console::Sounds));
    Add("links", 0, 0, bind(&Console::Links));
    Add("dialog", 0, 0, bind(&Console::Dialog));
    Add("key", 1, 1, bind(&Console::Key));
    Add("app", 1, 2, bind(&Console::AppNotice));
    Add("save", 0, 0, bind(&Console::Save));
    Add("load", 0, 0, bind(&Console::Load));
    Add("prefs", 1, 1, bind(&Console::Prefs));
    Add("prefs-set", 3, 3, bind(&Console::PrefsSet));
    Add("screenshot", 1, 3, bind(&Console::Screenshot));
    Add("quit", 0, 0, bind(&Console::Quit));
    RegisterTextCommands();
    // Listings do not boot the game: before it they are empty.
    Add("pressables", 0, 0, [this](const Args&) { return Ok(ListPressables(app_.scene())); });
    Add("operations", 0, 0, [this](const Args&) { return Ok(ListOperations(app_.scene())); });
    Add("texts", 0, 0, [this](const Args&) { return Ok(DescribeTexts(app_.scene())); });
}

namespace {

// No command needs more than a few hundred bytes; past this a line is a mistake.
constexpr size_t kMaxLineBytes = 64 * 1024;

// One line without its newline into `line`; false at the end of the input.
// A longer line than the bound is read to its end and dropped: `too_long`.
bool ReadLine(std::istream& in, std::string& line, bool& too_long) {
    line.clear();
    too_long = false;
    // Reading the buffer directly leaves the stream's state alone, which is why the end of input
    // is flagged by hand below.
    std::streambuf* buf = in.rdbuf();
    for (;;) {
        const int c = buf->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            // A last line without a newline still counts as a line.
            return !line.empty() || too_long;
        }
        if (c == '\n') return true;
        // The newline was tested first, so a line of exactly 65536 bytes is accepted and one more
        // byte makes it too long.
        if (line.size() < kMaxLineBytes) {
            line.push_back(char(c));
            continue;
        }
        too_long = true;
        line.clear();
        // Skips the rest without a count limit, so the next read starts on a fresh line and not in
        // the middle of this one.
        in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        return true;
    }
}

}  // namespace

// The stop conditions are tested before each read, so nothing after `quit` is consumed. The exit
// code is 0 even when commands failed: a script has to check the answers.
int Console::Run(std::istream& in, std::ostream& out) {
    std::string line;
    bool too_long = false;
    while (!quit_ && !app_.quit_requested() && !ShutdownSignal() && ReadLine(in, line, too_long)) {
        json answer = too_long ? Fail("line longer than " + std::to_string(kMaxLineBytes) +
                                      " bytes; it was read to its end and ignored")
                               : Execute(line);
        if (answer.is_null()) continue;
        // Invalid UTF-8 is replaced because dump would otherwise throw, and this call is outside
        // Execute's try block.
        out << answer.dump(-1, ' ', false, json::error_handler_t::replace) << '\n';
        // A script on a pipe waits for this answer before it sends the next line.
        out.flush();
    }
    return 0;
}

json Console::Execute(const std::string& line) {
    Args words = SplitCommandLine(line);
    // A line starting with "" has an empty first word, whose [0] reads as the null character; it
    // goes on to be an unknown command.
    if (words.empty() || words[0][0] == '#') return json();
    auto it = commands_.find(words[0]);
    if (it == commands_.end()) return Fail("unknown command '" + words[0] + "'");
    Args args(words.begin() + 1, words.end());
    const Command& c = it->second;
    // Handlers index their arguments without checking, relying on this test and the limits given
    // to Add.
    if (args.size() < c.min_args || args.size() > c.max_args)
        return Fail("wrong number of arguments for '" + words[0] + "'");
    try {
        return c.run(args);
    } catch (const BadArgs& e) {
        return Fail(e.what());
    } catch (const std::exception& e) {
        return Fail(std::string("error: ") + e.what());
    }
}

void Console::EnsureBooted() {
    if (booted_) return;
    // Set before Boot runs, so a Boot that throws is not tried a second time.
    booted_ = true;
    app_.Boot();
}

void Console::AdvanceFrames(int frames) {
    // Boots even for zero frames, so `wait 0` starts the game without advancing it.
    EnsureBooted();
    // A signal to end stops a long wait at the next frame.
    for (int i = 0; i < frames && !app_.quit_requested() && !ShutdownSignal(); ++i)
        app_.Frame(kFrame, FrameInput{});
}

json Console::Wait(const Args& a) {
    const double s = ParseNumber(a[0], "seconds", 0, kMaxWaitSeconds);
    // Rounds to the nearest frame: 0.01 s is 0.6 and gives one frame, 0.008 s is 0.48 and gives
    // none.
    AdvanceFrames(int(std::lround(s * 60.0)));
    return Ok();
}

json Console::Frames(const Args& a) {
    AdvanceFrames(int(ParseCount(a[0], "frame count", 0, kMaxFrames)));
    return Ok();
}

json Console::Tap(const Args& a) {
    const long n = a.empty() ? 1 : ParseCount(a[0], "tap count", 1, kMaxTaps);
    EnsureBooted();
    // Finger down and up share one frame, so 60 taps take one second of game time.
    for (long i = 0; i < n; ++i) app_.Frame(kFrame, TapFrame(GameApp::DigFieldPoint()));
    return Ok();
}

json Console::PressAt(eng::Vec2 point) {
    // What the finger lands on is what takes the press: a covering object
    // takes it, a hidden one is never hit. Its name is read now: the press
    // may change the scene, or load another one, under it.
    json hit = nullptr;
    if (eng::Scene* s = app_.scene())
        if (eng::RayHit h = eng::Raycast(*s, point)) hit = h.node->name;
    app_.Frame(kFrame, PressFrame(point));
    // The finger lifts on the next frame, as a real press would.
    app_.Frame(kFrame, LiftFrame(point));
    // A press that lands on nothing is still ok, with hit null. Two frames have passed by now.
    return json{{"ok", true}, {"hit", hit}};
}

json Console::Press(const Args& a) {
    EnsureBooted();
    // The name only picks the point. If something covers the object, the answer is still ok, and
    // hit names what took the press.
    auto point = app_.ScreenPointOf(a[0]);
    if (!point) return Fail("unknown object '" + a[0] + "'");
    return PressAt(*point);
}

json Console::TouchAt(const Args& a) {
    // Parsed before the boot, so a bad coordinate does not start the game.
    const double x = ParseNumber(a[0], "x", 0, eng::kDesignWidth);
    const double y = ParseNumber(a[1], "y", 0, eng::kDesignHeight);
    EnsureBooted();
    return PressAt({float(x), float(y)});
}

json Console::Send(const Args& a) {
    EnsureBooted();
    eng::SendResult r = eng::Messages::Send(a[0], a[1], a.size() > 2 ? a[2] : std::string());
    if (!r.found_target) return Fail("unknown object '" + a[0] + "'");
    if (!r.found_op) return Fail("unknown operation '" + a[1] + "' on '" + a[0] + "'");
    if (r.value) return Ok(*r.value);
    return Ok();
}

json Console::Call(const Args& a) {
    const std::string prefix = "GameVar.";
    // A starts-with test: "GameVar.X" goes on as X with the remaining words as its arguments, and
    // other names go to CallClassWide.
    if (a[0].rfind(prefix, 0) != 0) return CallClassWide(a);
    std::string value, error;
    Args rest(a.begin() + 1, a.end());
    if (!GameVarCall(a[0].substr(prefix.size()), rest, value, error)) return Fail(error);
    return Ok(value);
}

json Console::Get(const Args& a) {
    std::string value, error;
    if (!GameVarGet(a[0], value, error)) return Fail(error);
    return Ok(FieldJson(a[0], value));
}

json Console::Set(const Args& a) {
    std::string error;
    if (!GameVarSet(a[0], a[1], error)) return Fail(error);
    // Before boot the game will load the store over this field; writing the
    // one entry lets the prepared state survive that load.
    if (!booted_)
        if (const GameVarField* f = FindGameVarField(a[0])) SaveGameVarField(*f);
    return Ok();
}

json Console::NodeState(const Args& a) {
    eng::Scene* scene = app_.scene();
    eng::Node* n = scene ? scene->Find(a[0]) : nullptr;
    if (!n) return Fail("unknown object '" + a[0] + "'");
    json j = DescribeNode(*n);
    // The node's properties stand beside ok at the top level, not under value as in most answers.
    j["ok"] = true;
    return j;
}

json Console::Messages(const Args&) { return Ok(TakeSaidMessages()); }

json Console::Sounds(const Args&) { return Ok(TakeSoundsPlayed(app_)); }

// Headless, links go to the recording browser: what was opened since the last ask.
json Console::Links(const Args&) {
    json opened = eng::DefaultBrowser().opened;
    eng::DefaultBrowser().opened.clear();
    return Ok(std::move(opened));
}

json Console::Dialog(const Args&) { return Ok(DescribeDialog(app_.scene())); }

json Console::Key(const Args& a) {
    if (a[0] != "back") return Fail("unknown key '" + a[0] + "'");
    EnsureBooted();
    FrameInput f;
    f.back = true;
    app_.Frame(kFrame, f);
    return Ok();
}

json Console::AppNotice(const Args& a) {
    EnsureBooted();
    const std::string& what = a[0];
    // The counts are checked per notice because only focus takes a second word; `pause 1` is
    // refused.
    if (what == "pause" && a.size() == 1) {
        app_.OnPause(true);
    } else if (what == "resume" && a.size() == 1) {
        app_.OnPause(false);
    } else if (what == "focus" && a.size() == 2 && (a[1] == "0" || a[1] == "1")) {
        app_.OnFocus(a[1] == "1");
    } else if (what == "quit" && a.size() == 1) {
        app_.OnQuit();
    } else {
        return Fail("unknown application notice '" + what + "'");
    }
    return Ok();
}

json Console::Save(const Args&) {
    if (!GameVar::Save()) return Fail("progress could not be saved");
    return Ok();
}

json Console::Load(const Args&) {
    if (!GameVar::Load()) return Fail("the store could not be read");
    return Ok();
}

// A missing key answers ok with a null value.
json Console::Prefs(const Args& a) { return Ok(RawPref(app_.store(), a[0])); }

json Console::PrefsSet(const Args& a) {
    std::string error;
    if (!SetRawPref(app_.store(), a[0], a[1], a[2], error)) return Fail(error);
    return Ok();
}

json Console::Screenshot(const Args& a) {
    // An optional output size in pixels shows the design space letterboxed into a phone's shape.
    if (a.size() == 2) return Fail("screenshot takes FILE or FILE WIDTH HEIGHT");
    const int w = a.size() == 3 ? int(ParseCount(a[1], "width", 1, 4096)) : 640;
    const int h = a.size() == 3 ? int(ParseCount(a[2], "height", 1, 4096)) : 960;
    std::string error;
    if (!TakeScreenshot(app_, a[0], error, w, h)) return Fail(error);
    return Ok();
}

json Console::Quit(const Args&) {
    // Run sees the flag before its next read, so this answer is still written.
    quit_ = true;
    return Ok();
}
