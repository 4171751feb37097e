#pragma once
// Earnings while away. Every save writes the phone's local time under
// "end_time"; the first start after at least a minute away offers the coins
// the family dug meanwhile: a share of what the automatic pickaxe earns in
// that time, the time counted at most up to a cap. A clock set back pays
// nothing, one set forward pays at most the cap.
//
// The offer holds from the start until it is taken: the saves meanwhile
// keep the old "end_time", so a game killed before taking pays on its next
// start, and the taking saves the coins and the new time together, so a
// game killed after it never pays twice.
#include <optional>
#include <string>

#include "core/big_int.h"
#include "engine/clock.h"

namespace away {

// The plain store entry of the last save's time, "MM/dd/yyyy h:mm:ss tt".
inline constexpr const char* kEndTimeKey = "end_time";

std::string EndTimeText(const eng::DateTime& t);
// The time an "end_time" text names; nothing for any other text.
std::optional<eng::DateTime> ParseEndTime(const std::string& text);
// Seconds from `from` to `to`; negative when `to` is earlier.
long long SecondsBetween(const eng::DateTime& from, const eng::DateTime& to);

// The coins for `seconds` away at `earn` coins an earning tap.
BigInt CoinsFor(const BigInt& earn, long long seconds);

// A fresh start: nothing is known of the time away yet.
void Forget();
// Reads the last save's time once a start, before anything saves anew, and
// decides whether this start pays.
void Arrive();

struct Offer {
    long long away_seconds;  // as the clocks say
    long long paid_seconds;  // the part that pays: at most the cap
    bool capped;
};
// The offer of this start, while it waits to be taken.
std::optional<Offer> Pending();
// The coins the offer pays at today's earnings (before any doubling).
BigInt PendingCoins();
// Pays the offer `times` over (1, or 2 after a video), saves at once and
// ends the offer; false, paying nothing, when no offer waits.
bool Take(int times);

// What a save writes under "end_time" now: the time of the save, or while
// an offer waits, the time the player left.
std::string SaveTimeText();

}  // namespace away
