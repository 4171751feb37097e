#pragma once
// The `date` header in every form HTTP allows, read as universal time:
//   IMF-fixdate  "Sun, 06 Nov 1994 08:49:37 GMT"
//   RFC 850      "Sunday, 06-Nov-94 08:49:37 GMT"
//   asctime      "Sun Nov  6 08:49:37 1994"
// Servers that still send the older "+0900"-style zones (or "UT"/"UTC") in
// the first form are read too and moved to universal time. Anything else is
// refused: a day the month lacks, hours past 23, minutes past 59, seconds
// past 60, a weekday that contradicts the date, unknown names, extra text.
#include <optional>
#include <string_view>

#include "engine/clock.h"

namespace eng {

std::optional<DateTime> ParseAnyHttpDate(std::string_view s);

// The universal-time day of `t` as the number yyyyMMdd.
int DayNumber(const DateTime& t);

}  // namespace eng
