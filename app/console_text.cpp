// The console's commands for the phone's clock and for typing.
#include <algorithm>
#include <memory>

#include "app/console.h"
#include "app/game_app.h"
#include "engine/clock.h"
#include "engine/messages.h"
#include "engine/text_input.h"
#include "engine/time.h"

using nlohmann::json;

namespace {

// The phone's wall clock from a set moment on, running with game time.
class RunningClock : public eng::Clock {
public:
    // Both times are taken together: from_ is the game time at which the clock showed start.
    explicit RunningClock(eng::DateTime start) : start_(start), from_(eng::GameTime()) {}
    eng::DateTime Now() const override {
        // Computed afresh from start_ on each call, so nothing has to tick this clock. With from_
        // at 12 and game time at 72, the start is advanced by 60.
        eng::ManualClock c(start_);
        c.Advance(eng::GameTime() - from_);
        return c.Now();
    }

private:
    eng::DateTime start_;
    double from_;
};

bool ParseClock(const std::string& s, eng::DateTime& t) {
    static const std::string kShape = "dddd-dd-ddTdd:dd:dd";
    if (s.size() != kShape.size()) return false;
    // Digits where the shape has d, the same character elsewhere; num below then never gives stoi
    // anything but digits.
    for (size_t i = 0; i < s.size(); ++i)
        if (kShape[i] == 'd' ? (s[i] < '0' || s[i] > '9') : s[i] != kShape[i]) return false;
    const auto num = [&](size_t at, size_t n) { return std::stoi(s.substr(at, n)); };
    t = {num(0, 4), num(5, 2), num(8, 2), num(11, 2), num(14, 2), num(17, 2)};
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.hour > 23 || t.minute > 59 || t.second > 59) return false;
    // The month's length is the distance from its first day to the next month's, with December
    // reaching into January of the next year. February 2024 gives 29, so 2024-02-30 is refused.
    const long long first = eng::DaysFromCivil(t.year, t.month, 1);
    const long long next = t.month == 12 ? eng::DaysFromCivil(t.year + 1, 1, 1) : eng::DaysFromCivil(t.year, t.month + 1, 1);
    return t.day <= next - first;
}

}  // namespace

void Console::RegisterTextCommands() {
    Add("clock", 1, 1, [](const Args& a) {
        eng::DateTime t;
        if (!ParseClock(a[0], t)) return json{{"ok", false}, {"error", "bad clock '" + a[0] + "': YYYY-MM-DDTHH:MM:SS"}};
        // No boot here: a clock set as the first command is in place when the logo scene loads.
        eng::SetClock(std::make_shared<RunningClock>(t));
        return json{{"ok", true}};
    });
    Add("type", 1, 1, [this](const Args& a) {
        EnsureBooted();
        if (!eng::text_input::Focused()) return json{{"ok", false}, {"error", "no text field has the focus"}};
        eng::text_input::Typed(a[0]);
        // Enter follows the text at once, with no frame between.
        eng::text_input::Enter();
        return json{{"ok", true}};
    });
}

json Console::CallClassWide(const Args& a) {
    const size_t dot = a[0].find('.');
    const std::string name = dot == std::string::npos ? std::string() : a[0].substr(0, dot);
    if (name.empty() || name == "GameVar" || a.size() > 2) return {{"ok", false}, {"error", "unknown operation '" + a[0] + "'"}};
    const auto ops = eng::Messages::ClassWideOperations();
    // Send also takes names of scene objects, so only listed class-wide operations may pass.
    if (std::find(ops.begin(), ops.end(), a[0]) == ops.end())
        return {{"ok", false}, {"error", "unknown operation '" + a[0] + "'"}};
    eng::SendResult r = eng::Messages::Send(name, a[0].substr(dot + 1), a.size() > 1 ? a[1] : std::string());
    if (!r.value) return {{"ok", true}};
    return {{"ok", true}, {"value", *r.value}};
}
