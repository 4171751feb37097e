#include "core/away_earnings.h"

#include <algorithm>
#include <cctype>

#include "core/economy.h"
#include "core/game_settings.h"
#include "core/game_var.h"
#include "core/protected_prefs.h"

namespace away {

namespace {

constexpr const char* kPattern = "MM/dd/yyyy h:mm:ss tt";

struct State {
    bool arrived = false;
    std::optional<Offer> offer;
    std::string left_at;  // the "end_time" text of the last save before this start
};

State& Now() {
    static State s;
    return s;
}

// Reads digits at `at` (at least `least`, at most `most`) into `out`.
bool Digits(const std::string& s, size_t& at, size_t least, size_t most, int& out) {
    size_t n = 0;
    out = 0;
    while (at < s.size() && n < most && std::isdigit(static_cast<unsigned char>(s[at]))) {
        out = out * 10 + (s[at++] - '0');
        ++n;
    }
    return n >= least;
}

bool Literal(const std::string& s, size_t& at, const char* text) {
    for (; *text; ++text, ++at)
        if (at >= s.size() || s[at] != *text) return false;
    return true;
}

}  // namespace

std::string EndTimeText(const eng::DateTime& t) {
    // Every save writes the time, many a second: a second reads as it did.
    thread_local eng::DateTime last;
    thread_local std::string text;
    if (text.empty() || !(t == last)) {
        text = eng::FormatDateTime(t, kPattern);
        last = t;
    }
    return text;
}

std::optional<eng::DateTime> ParseEndTime(const std::string& s) {
    eng::DateTime t;
    size_t at = 0;
    int hour12 = 0;
    if (!Digits(s, at, 2, 2, t.month) || !Literal(s, at, "/") || !Digits(s, at, 2, 2, t.day) ||
        !Literal(s, at, "/") || !Digits(s, at, 4, 4, t.year) || !Literal(s, at, " ") ||
        !Digits(s, at, 1, 2, hour12) || !Literal(s, at, ":") || !Digits(s, at, 2, 2, t.minute) ||
        !Literal(s, at, ":") || !Digits(s, at, 2, 2, t.second) || !Literal(s, at, " "))
        return std::nullopt;
    const std::string half = s.substr(at);
    if (half != "AM" && half != "PM") return std::nullopt;
    if (hour12 < 1 || hour12 > 12 || t.minute > 59 || t.second > 59 || t.month < 1 || t.month > 12 || t.day < 1)
        return std::nullopt;
    const long long first = eng::DaysFromCivil(t.year, t.month, 1);
    const long long next =
        t.month == 12 ? eng::DaysFromCivil(t.year + 1, 1, 1) : eng::DaysFromCivil(t.year, t.month + 1, 1);
    if (t.day > next - first) return std::nullopt;
    t.hour = hour12 % 12 + (half == "PM" ? 12 : 0);
    return t;
}

long long SecondsBetween(const eng::DateTime& from, const eng::DateTime& to) {
    const auto seconds = [](const eng::DateTime& t) {
        return eng::DaysFromCivil(t.year, t.month, t.day) * 86400LL + t.hour * 3600LL + t.minute * 60LL + t.second;
    };
    return seconds(to) - seconds(from);
}

// The automatic pickaxe taps every 0.2 s and one tap in taps_per_earning
// earns (an earning tap each 0.4 s in the standard table), so the share pays
// earn x seconds x percent / (20 x taps_per_earning).
BigInt CoinsFor(const BigInt& earn, long long seconds) {
    if (seconds <= 0 || earn <= 0) return BigInt(0);
    const EconomyTable& e = Economy();
    return earn * BigInt(int64_t(seconds)) * BigInt(int64_t(e.away_percent_of_play)) /
           BigInt(int64_t{20} * e.dig.taps_per_earning);
}

void Forget() { Now() = State{}; }

void Arrive() {
    State& s = Now();
    if (s.arrived) return;
    s.arrived = true;
    eng::PrefStore* store = ProtectedPrefs::Store();
    if (!store || !GameSettings().offline_earnings || !GameVar::STORY_SEE) return;
    const auto raw = store->Raw(kEndTimeKey);
    const std::string* text = raw ? std::get_if<std::string>(&*raw) : nullptr;
    const std::optional<eng::DateTime> left = text ? ParseEndTime(*text) : std::nullopt;
    if (!left) return;
    const long long away = SecondsBetween(*left, eng::CurrentClock().Now());
    const EconomyTable& e = Economy();
    if (e.away_percent_of_play == 0) return;          // a table that pays nothing offers nothing
    if (away < e.away_least_minutes * 60LL) return;  // a clock set back lands here too
    const long long cap = e.away_cap_hours * 3600LL;
    s.offer = Offer{away, std::min(away, cap), away > cap};
    s.left_at = *text;
}

std::optional<Offer> Pending() { return Now().offer; }

BigInt PendingCoins() {
    const auto& offer = Now().offer;
    return offer ? CoinsFor(GameVar::TOTAL_EARN_KIM, offer->paid_seconds) : BigInt(0);
}

bool Take(int times) {
    State& s = Now();
    if (!s.offer) return false;
    const BigInt coins = PendingCoins() * BigInt(int64_t(std::max(times, 1)));
    s.offer.reset();
    GameVar::COIN += coins;
    // The coins and the new time land in one save: never one without the other.
    GameVar::Save();
    return true;
}

std::string SaveTimeText() {
    const State& s = Now();
    return s.offer ? s.left_at : EndTimeText(eng::CurrentClock().Now());
}

}  // namespace away
