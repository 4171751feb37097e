// An economy table as a file may hold it: any bytes. It is taken whole or
// refused with one line naming the file; a table it takes has every rule
// the game divides by or counts with in range.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/economy.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const EconomyTable t = ParseEconomy(text, "fuzz", "fuzz.json");
        if (t.dig.health_cost.empty() || t.dig.health_cost.front().from_level != 0) std::abort();
        for (const auto& b : t.dig.health_cost)
            if (b.level_div < 1) std::abort();
        for (int64_t d : t.upgrades.earn_step_divisors)
            if (d < 1) std::abort();
        if (t.dig.oxygen_per_meters < 1 || t.upgrades.growth_every_levels < 1 || t.upgrades.earn_band_levels < 1 ||
            t.water_depth < 1 || t.stars.draw < 1 || t.dig.rest_seconds < 0.001f ||
            t.stars.ruby_in_10 + t.stars.coin_in_10 > 10 || t.videos.rubies[0] > t.videos.rubies[1])
            std::abort();
    } catch (const EconomyError& e) {
        const std::string what = e.what();
        if (what.rfind("fuzz.json: ", 0) != 0 || what.find('\n') != std::string::npos) std::abort();
    }
    return 0;
}
