#pragma once
// A rectangle on the output picture as the console answers it
// ([x0, y0, x1, y1] in pixels), for the tests that check what sits where.
#include <optional>
#include <string>

#include "tests/console/console_harness.h"

namespace play {

struct Box {
    double x0, y0, x1, y1;
    bool Contains(const Box& o) const {
        constexpr double kSlack = 0.5;  // rounding to output pixels
        return o.x0 >= x0 - kSlack && o.y0 >= y0 - kSlack && o.x1 <= x1 + kSlack && o.y1 <= y1 + kSlack;
    }
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

inline std::optional<Box> BoxOf(const nlohmann::json& v) {
    if (!v.is_array() || v.size() != 4) return std::nullopt;
    return Box{v[0].get<double>(), v[1].get<double>(), v[2].get<double>(), v[3].get<double>()};
}

inline std::string Show(const std::optional<Box>& b) {
    if (!b) return "null";
    return "[" + std::to_string(b->x0) + ", " + std::to_string(b->y0) + ", " + std::to_string(b->x1) + ", " +
           std::to_string(b->y1) + "]";
}

}  // namespace play
