/*
 * Turns a JSON balance table into an EconomyTable and keeps the one in use for the rest of the
 * game. LoadEconomy checks the name, reads the file and hands the text to ParseEconomy, which
 * passes each top-level object to its own reader. The readers go through Group, which checks type
 * and range and notes which keys were read, so a missing, misspelt or surplus key ends the load
 * with an EconomyError naming it. Economy() fills the shared slot on first use, and InstallEconomy
 * and ResetEconomy replace or empty it. Copying the starting values into GameVar is a separate
 * step, ApplyStartingState, that the caller must take itself.
 */
#include "core/economy.h"

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/game_settings.h"
#include "core/game_var.h"
#include "core/settings.h"
#include "engine/files.h"

using json = nlohmann::json;

namespace {

// The table in use, empty until Economy() loads one or InstallEconomy puts one in. As a local
// static it is built on first call, so it does not depend on the order in which other files'
// globals start.
std::optional<EconomyTable>& Slot() {
    static std::optional<EconomyTable> t;
    return t;
}

constexpr int64_t kMany = int64_t{1} << 53;  // beyond any count the game keeps

// One object of the table, read key by key: every key it has must be read
// (keys starting with "_" are notes), every key read must be there.
class Group {
public:
    // Keeps references to the JSON and the origin text, not copies, so both must outlive the group
    // and each group made from it. The path is empty for the top level only.
    Group(const json& j, std::string path, const std::string& origin) : j_(j), path_(std::move(path)), origin_(origin) {
        if (!j_.is_object()) Fail(path_, "must be an object");
    }

    // Ends the load at the first bad entry; a missing key reads like: hard.json:
    // "dig.rest_seconds" is missing.
    [[noreturn]] void Fail(const std::string& key, const std::string& what) const {
        throw EconomyError(origin_ + ": \"" + key + "\" " + what);
    }
    // Handed on to groups built by hand for array entries, so their errors name the same source.
    const std::string& Origin() const { return origin_; }
    // The full path for messages: "rest_seconds" in the group "dig" gives "dig.rest_seconds",
    // while a key of the top level gets no leading dot.
    std::string Name(const char* key) const { return path_.empty() ? key : path_ + "." + key; }

    // Does not count as reading: a key that is only asked about here is still refused by Done().
    bool Has(const char* key) const { return j_.contains(key); }
    const json& At(const char* key) {
        const auto it = j_.find(key);
        if (it == j_.end()) Fail(Name(key), "is missing");
        // Only the pointer is kept, so the key must live as long as the group; the callers pass
        // string literals.
        read_.push_back(key);
        return *it;
    }
    // Marks the object itself as read in this group. The keys inside are tracked by the new group,
    // which needs its own Done().
    Group Sub(const char* key) { return Group(At(key), Name(key), origin_); }
    // An array of exactly n entries, or of at least one when n is 0.
    const json& List(const char* key, size_t n, const char* what) {
        const json& a = At(key);
        if (!a.is_array() || (n ? a.size() != n : a.empty())) Fail(Name(key), std::string("must list ") + what);
        return a;
    }

    // Checks a value already fetched, such as an array entry, which has no key of its own; `name`
    // serves the message only. A number written as 3.0 is refused, since the parser holds it as a
    // float.
    int64_t Whole(const json& v, const std::string& name, int64_t lo, int64_t hi = kMany) const {
        // An unsigned number past INT64_MAX would turn negative in the signed read, so it is
        // compared with hi as unsigned too. The default hi, kMany, stands for "no limit worth
        // naming", and the message then gives the lower bound alone.
        if (!v.is_number_integer() || v.get<int64_t>() < lo || v.get<int64_t>() > hi ||
            (v.is_number_unsigned() && v.get<uint64_t>() > uint64_t(hi)))
            Fail(name, hi == kMany ? "must be a whole number from " + std::to_string(lo)
                                   : "must be a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
        return v.get<int64_t>();
    }
    int64_t Whole(const char* key, int64_t lo, int64_t hi = kMany) { return Whole(At(key), Name(key), lo, hi); }
    // The default limit of 1000000000 is below INT32_MAX (2147483647), so the cast loses nothing;
    // a caller's own hi must stay within an int as well.
    int Int(const char* key, int64_t lo, int64_t hi = 1000000000) { return int(Whole(key, lo, hi)); }
    int Percent(const char* key) { return Int(key, 0, 100); }
    // Allows the full range up to INT64_MAX instead of stopping at kMany, as the value goes into a
    // BigInt. The unsigned test comes before the signed read, so 18446744073709551615 is refused
    // and not taken for -1.
    BigInt Big(const char* key, int64_t lo) {
        const json& v = At(key);
        if (!v.is_number_integer() || (v.is_number_unsigned() && v.get<uint64_t>() > uint64_t(INT64_MAX)) ||
            v.get<int64_t>() < lo)
            Fail(Name(key), "must be a whole number from " + std::to_string(lo));
        return BigInt(v.get<int64_t>());
    }
    // A number above 0 (or from 0 when zero is allowed), at most hi.
    float Real(const json& v, const std::string& name, bool zero_ok, double hi = 1e9) const {
        // The limits are tested on the double, before it narrows to float. The message mentions hi
        // only when the caller set one below the default.
        if (!v.is_number() || v.get<double>() > hi || v.get<double>() < 0 || (!zero_ok && v.get<double>() == 0))
            Fail(name, std::string("must be a number ") + (zero_ok ? "from 0" : "above 0") +
                           (hi < 1e9 ? " to " + json(hi).dump() : ""));
        return float(v.get<double>());
    }
    float Real(const char* key, bool zero_ok, double hi = 1e9) { return Real(At(key), Name(key), zero_ok, hi); }
    // A timer's period: too short a one would run away with every frame.
    float Seconds(const char* key) {
        const json& v = At(key);
        if (!v.is_number() || v.get<double>() < 0.001 || v.get<double>() > 1e9)
            Fail(Name(key), "must be a number of seconds from 0.001");
        return float(v.get<double>());
    }

    // Every key of the object has been read.
    void Done() const {
        // Call it after the last read of the group: whatever has not been fetched through At() by
        // then counts as unknown. This is what catches an extra key that no reader asks for.
        for (const auto& [key, v] : j_.items()) {
            if (!key.empty() && key[0] == '_') continue;
            bool known = false;
            // Compares the texts, not the pointers, because `key` is a std::string.
            for (const char* r : read_) known = known || key == r;
            if (!known) Fail(Name(key.c_str()), "is not a key of the table");
        }
    }

private:
    // Points into the document ParseEconomy holds for the whole load.
    const json& j_;
    std::string path_;
    const std::string& origin_;
    std::vector<const char*> read_;
};

// Fills a fixed array from a list of exactly N numbers, naming a bad entry by its place, as in
// "upgrades.earn_price.factors[2]". The cast to T checks nothing, so hi must be a value T can
// hold.
template <typename T, size_t N>
void Wholes(Group& g, const char* key, std::array<T, N>& out, int64_t lo, int64_t hi, const char* what) {
    const json& a = g.List(key, N, what);
    for (size_t i = 0; i < N; ++i) out[i] = T(g.Whole(a[i], g.Name(key) + "[" + std::to_string(i) + "]", lo, hi));
}

// Takes the group by value, as the other section readers do, so a caller can pass Sub() straight
// in and the read marks end with the call.
EconomyTable::StartStat ReadStartStat(Group g) {
    EconomyTable::StartStat s;
    s.level = g.Big("level", 0);
    s.base = g.Big("base", 0);
    s.price = g.Big("price", 0);
    g.Done();
    return s;
}

// Only fills the table; the values reach the player's state through ApplyStartingState. Both gauge
// steps must be above 0, so that a tap always adds something, and at most 1.
void ReadStart(Group g, EconomyTable& t) {
    auto& s = t.start;
    s.rubies = g.Int("rubies", 0);
    s.red_balls = g.Int("red_balls", 0);
    s.black_balls = g.Int("black_balls", 0);
    s.earn = ReadStartStat(g.Sub("earn"));
    s.power = ReadStartStat(g.Sub("power"));
    s.oxygen = ReadStartStat(g.Sub("oxygen"));
    s.health = ReadStartStat(g.Sub("health"));
    s.recovery = ReadStartStat(g.Sub("recovery"));
    s.ancient_rate = g.Real("ancient_rate", true, 100);
    s.drill_gauge_step = g.Real("drill_gauge_step", false, 1);
    s.lightning_gauge_step = g.Real("lightning_gauge_step", false, 1);
    s.lucky_wait_seconds = g.Int("lucky_wait_seconds", 0);
    g.Done();
}

void ReadDig(Group g, EconomyTable& t) {
    auto& d = t.dig;
    d.block_energy = g.Whole("block_energy", 1, 1000000000);
    d.taps_per_earning = g.Int("taps_per_earning", 1, 1000);
    d.rest_seconds = g.Seconds("rest_seconds");
    const json& bands = g.List("health_cost", 0, "bands of {from_level, level_div, base, per_level}");
    // The rising check below looks at the last band stored, so the list must hold nothing but
    // bands from this table.
    d.health_cost.clear();
    for (size_t i = 0; i < bands.size(); ++i) {
        EconomyTable::HealthBand h;
        // Array entries have no key, so Sub() cannot reach them; the group is built here with the
        // index in its path, such as "dig.health_cost[1]".
        Group band(bands[i], g.Name("health_cost") + "[" + std::to_string(i) + "]", g.Origin());
        h.from_level = band.Whole("from_level", 0);
        h.level_div = band.Whole("level_div", 1);
        h.base = band.Whole("base", 0);
        h.per_level = band.Whole("per_level", 0, 1000000000);
        band.Done();
        // Starting at 0 and rising strictly, the bands cover each level from 0 up without overlap.
        // Starts of 0, 50, 50 fail at the third band.
        if (i == 0 && h.from_level != 0) band.Fail(band.Name("from_level"), "must be 0 in the first band");
        if (i > 0 && h.from_level <= d.health_cost.back().from_level)
            band.Fail(band.Name("from_level"), "must rise from band to band");
        d.health_cost.push_back(h);
    }
    d.recovery_every_seconds = g.Seconds("recovery_every_seconds");
    d.oxygen_every_seconds = g.Seconds("oxygen_every_seconds");
    Group ox = g.Sub("oxygen_use");
    d.oxygen_per_meters = ox.Whole("per_meters", 1);
    d.oxygen_max = ox.Whole("max", 1);
    ox.Done();
    g.Done();
}

// The drains must be above 0, or a gauge would not empty; the starting fill may be 0.
void ReadGauges(Group g, EconomyTable& t) {
    auto& x = t.gauges;
    x.drill_drain = g.Real("drill_drain", false, 1);
    x.lightning_drain = g.Real("lightning_drain", false, 1);
    x.drain_every_seconds = g.Seconds("drain_every_seconds");
    x.lightning_start_fill = g.Real("lightning_start_fill", true, 1);
    g.Done();
}

// A multiplier in tenths: 10 leaves a total as it is; 0 is allowed (it empties it).
int64_t Tenths(Group& g, const char* key) { return g.Whole(key, 0, 1000000); }

using S = EconomyTable::Stats;
// Ties a JSON key to the Stats member it fills, so a group of multipliers can be written as a list
// of pairs.
struct Factor {
    const char* key;
    int64_t S::*field;
};

// A group of multipliers, each read into its field.
void Factors(Group g, S& s, std::initializer_list<Factor> fs) {
    // For {"pill", &S::pill} this sets s.pill. The values stay in tenths: 15 means 1.5 times.
    for (const Factor& f : fs) s.*f.field = Tenths(g, f.key);
    g.Done();
}

// The same key can stand in several groups with a different field behind each: "package_1" fills
// earn_package_1, ox_package_1 or hp_package_1, depending on the group it is in.
void ReadStats(Group g, EconomyTable& t) {
    S& s = t.stats;
    Factors(g.Sub("earn"), s,
            {{"red_ball", &S::red_ball}, {"black_ball", &S::black_ball}, {"board", &S::board}, {"dish", &S::dish},
             {"table", &S::table}, {"ot", &S::ot}, {"package_1", &S::earn_package_1}, {"package_2", &S::earn_package_2}});
    Factors(g.Sub("power"), s, {{"pill", &S::pill}, {"lightning", &S::lightning}});
    Factors(g.Sub("oxygen"), s,
            {{"ox_tong", &S::ox_tong}, {"wife", &S::wife}, {"son", &S::son}, {"daughter", &S::daughter},
             {"package_1", &S::ox_package_1}, {"package_2", &S::ox_package_2}});
    Factors(g.Sub("health"), s,
            {{"box", &S::box}, {"ball", &S::ball}, {"package_1", &S::hp_package_1}, {"package_2", &S::hp_package_2}});
    Factors(g.Sub("recovery"), s, {{"block", &S::block}, {"gabage", &S::gabage}});
    Group pick = g.Sub("pickaxe");
    s.pickaxe_step = Tenths(pick, "step");
    s.pickaxe_late_step = Tenths(pick, "late_step");
    s.pickaxe_late_from = pick.Int("late_from", 2, 48);
    pick.Done();
    Group eq = g.Sub("equipment");
    s.equipment_base = Tenths(eq, "base");
    s.equipment_per_level = Tenths(eq, "per_level");
    s.equipment_max_level = eq.Int("max_level", 1, 1000000);
    eq.Done();
    Group drill = g.Sub("drill");
    s.drill_first = Tenths(drill, "first");
    s.drill_base = Tenths(drill, "base");
    s.drill_per_stage = Tenths(drill, "per_stage");
    s.drill_max_stage = drill.Int("max_stage", 1, 16);  // the drill has 16 stage parts
    drill.Done();
    g.Done();
}

// Each of the four price growths has this shape. A weight of 0 is allowed, but per_levels starts
// at 1.
EconomyTable::Growth ReadGrowth(Group g) {
    EconomyTable::Growth r;
    r.per_levels = g.Whole("per_levels", 1);
    r.weight = g.Whole("weight", 0, 1000000);
    g.Done();
    return r;
}

// Each nested object is closed with its own Done() before the next one opens, so a stray key is
// reported under the object it stands in.
void ReadUpgrades(Group g, EconomyTable& t) {
    auto& u = t.upgrades;
    Group ep = g.Sub("earn_price");
    u.earn_band_levels = ep.Whole("band_levels", 1);
    Wholes(ep, "factors", u.earn_price_factors, 0, 1000000, "4 factors, one per band of levels");
    ep.Done();
    Group es = g.Sub("earn_step");
    // The floor of 1 keeps a zero out of the divisors.
    Wholes(es, "divisors", u.earn_step_divisors, 1, kMany, "7 divisors of the earn level");
    u.earn_step_plus = es.Whole("plus", 0);
    es.Done();
    Group sp = g.Sub("step_per_levels");
    u.power_step_per = sp.Whole("power", 1);
    u.ox_step_per = sp.Whole("oxygen", 1);
    u.hp_step_per = sp.Whole("health", 1);
    u.restore_step_per = sp.Whole("recovery", 1);
    sp.Done();
    Group pg = g.Sub("price_growth");
    u.growth_every_levels = pg.Whole("every_levels", 1);
    u.power_growth = ReadGrowth(pg.Sub("power"));
    u.ox_growth = ReadGrowth(pg.Sub("oxygen"));
    u.hp_growth = ReadGrowth(pg.Sub("health"));
    u.restore_growth = ReadGrowth(pg.Sub("recovery"));
    pg.Done();
    u.power_health_margin = g.Whole("power_health_margin", 0);
    u.oxygen_max_level = g.Whole("oxygen_max_level", 1);
    u.ruby_price = g.Whole("ruby_price", 0);
    Group ar = g.Sub("ancient_rate");
    u.ancient_step = ar.Real("step", false, 100);
    u.ancient_max = ar.Real("max", false, 100);
    ar.Done();
    Group gf = g.Sub("gauge_fill");
    u.gauge_step = gf.Real("step", false, 1);
    u.gauge_min_taps = gf.Int("min_taps", 1);
    gf.Done();
    g.Done();
}

void ReadWorld(Group g, EconomyTable& t) {
    const json& stones = g.List("tombstone_depths", 3, "3 depths, one per buried tombstone");
    for (size_t i = 0; i < 3; ++i)
        t.tombstone_depths[i] = BigInt(g.Whole(stones[i], g.Name("tombstone_depths") + "[" + std::to_string(i) + "]", 1));
    t.tombstone_hits = g.Int("tombstone_hits", 1, 1000000);
    t.water_depth = g.Big("water_depth", 1);
    t.oil_depth = g.Big("oil_depth", 1);
    g.Done();
}

void ReadBreakthrough(Group g, EconomyTable& t) {
    Wholes(g, "depths", t.breakthrough_depths, 1, kMany, "10 depths, one per breakthrough");
    t.breakthrough_rubies = g.Int("rubies", 0);
    t.breakthrough_video_rubies = g.Int("video_rubies", 0);
    g.Done();
}

// Reads a list of N gates whose second key differs from list to list ("boxes" or "pieces"); the
// caller names it in `need`, and it lands in the same field either way.
template <size_t N>
void Gates(Group& g, const char* key, const char* need, std::array<EconomyTable::Gate, N>& out, const char* what) {
    const json& a = g.List(key, N, what);
    for (size_t i = 0; i < N; ++i) {
        Group e(a[i], g.Name(key) + "[" + std::to_string(i) + "]", g.Origin());
        out[i].from_pickaxe = e.Int("from_pickaxe", 0, 48);
        out[i].need = e.Int(need, 0);
        e.Done();
    }
}

void ReadEgg(Group g, EconomyTable& t) {
    auto& e = t.egg;
    e.seconds = g.Seconds("seconds");
    e.pill_seconds = g.Int("pill_seconds", 1, 1000000);
    Wholes(g, "muscle_sets_from_pickaxe", e.muscle_from, 0, 48, "3 pickaxes, one per muscle set");
    Gates(g, "boxes_needed", "boxes", e.boxes, "2 gates of {from_pickaxe, boxes}");
    Gates(g, "drill_pieces_needed", "pieces", e.drill_pieces, "5 gates of {from_pickaxe, pieces}");
    // Gates() sets no tight upper limit on the need, so the limit of 19 pieces is checked in a
    // second pass.
    for (const auto& gate : e.drill_pieces)
        if (gate.need > 19) g.Fail(g.Name("drill_pieces_needed"), "must ask for at most 19 pieces");
    const json& eggs = g.List("egg_strength", t.egg_strength.size(), "48 strengths, one for each pickaxe 0 to 47");
    // The strengths for pickaxes 0 and 1 may be 0; from pickaxe 2 on they must be at least 1.
    for (size_t k = 0; k < eggs.size(); ++k)
        t.egg_strength[k] = BigInt(g.Whole(eggs[k], g.Name("egg_strength") + "[" + std::to_string(k) + "]", k >= 2 ? 1 : 0));
    g.Done();
}

void ReadStore(Group g, EconomyTable& t) {
    using P = EconomyTable::Prices;
    // One row per price: a new price needs its field in Prices, a row here and the key in each
    // table, since a missing key stops the load.
    const std::pair<const char*, BigInt P::*> prices[] = {
        {"health", &P::health}, {"health_gray", &P::health_gray}, {"health_red", &P::health_red},
        {"ox_tong", &P::ox_tong}, {"skill", &P::skill},           {"bed", &P::bed},
        {"chair", &P::chair},     {"desk", &P::desk},             {"board", &P::board},
        {"dish", &P::dish},       {"table", &P::table},           {"ot", &P::ot},
        {"box", &P::box},         {"ball", &P::ball},             {"block", &P::block},
        {"gabage", &P::gabage}};
    Group p = g.Sub("prices");
    for (const auto& [key, field] : prices) t.prices.*field = p.Big(key, 0);
    p.Done();
    auto& s = t.store;
    s.pill_rubies = g.Int("pill_rubies", 0);
    s.auto_pickaxe_rubies = g.Int("auto_pickaxe_rubies", 0);
    s.auto_open_rubies = g.Int("auto_open_rubies", 0);
    s.red_balls_per_black_ball = g.Int("red_balls_per_black_ball", 1);
    s.lightning_boxes = g.Int("lightning_boxes", 0);
    g.Done();
}

void ReadBoxes(Group g, EconomyTable& t) {
    auto& b = t.boxes;
    Group c = g.Sub("chance_percent");
    b.chance_normal = c.Percent("normal");
    b.chance_raised = c.Percent("raised");
    c.Done();
    Group r = g.Sub("rubies");
    b.rubies_box = r.Int("box", 0);
    b.rubies_raised = r.Int("raised", 0);
    Wholes(r, "star_switches", b.rubies_star_switch, 0, 1000000000, "3 costs, one per star switch");
    r.Done();
    // The place in the list is the number of switches that are on, so the order of the four
    // numbers matters.
    Wholes(g, "star_chance_percent", b.star_chance, 0, 100, "4 chances (no switch on, then 1, 2, 3 switches)");
    b.ruby_in_10 = g.Int("ruby_in_10", 0, 10);
    b.coin_taps = g.Whole("coin_taps", 0, 1000000000);
    g.Done();
}

void ReadStars(Group g, EconomyTable& t) {
    auto& s = t.stars;
    s.draw = g.Int("draw", 1);
    s.six_draws = g.Int("six_draws", 1);
    s.ruby_in_10 = g.Int("ruby_in_10", 0, 10);
    // Must follow the read of ruby_in_10, which sets its limit: with 3 rubies in 10, coins can
    // take at most 7, so the two shares never add up to more than 10.
    s.coin_in_10 = g.Int("coin_in_10", 0, 10 - s.ruby_in_10);
    s.rubies = g.Int("rubies", 0);
    s.coin_taps = g.Whole("coin_taps", 0, 1000000000);
    s.red_balls = g.Int("red_balls", 0);
    g.Done();
}

void ReadLucky(Group g, EconomyTable& t) {
    auto& l = t.lucky;
    l.every_seconds = g.Int("every_seconds", 1);
    const json& wheel = g.List("wheel", l.wheel.size(), "10 places, each \"red\", \"ruby\" or \"black\"");
    for (size_t i = 0; i < wheel.size(); ++i) {
        const json& w = wheel[i];
        // An entry that is not a string becomes an empty one, which matches no prize and is
        // refused below with the same message as an unknown word.
        const std::string s = w.is_string() ? w.get<std::string>() : "";
        // 0 is no prize's number, so it can mark a word that was not recognised.
        l.wheel[i] = s == "red" ? 1 : s == "black" ? 3 : s == "ruby" ? 4 : 0;
        if (!l.wheel[i]) g.Fail(g.Name("wheel") + "[" + std::to_string(i) + "]", "must be \"red\", \"ruby\" or \"black\"");
    }
    l.rubies = g.Int("rubies", 0);
    l.red_balls = g.Int("red_balls", 0);
    l.black_balls = g.Int("black_balls", 0);
    l.video_rubies = g.Int("video_rubies", 0);
    l.video_red_balls = g.Int("video_red_balls", 0);
    g.Done();
}

// Reads a from-to pair. Equal ends are accepted, so 5 and 5 give a fixed amount.
void Range(Group& g, const char* key, std::array<int, 2>& out) {
    Wholes(g, key, out, 0, 1000000000, "2 numbers, from and to");
    if (out[0] > out[1]) g.Fail(g.Name(key), "must not go from more to less");
}

void ReadMissions(Group g, EconomyTable& t) {
    const json& rows = g.List("rewards", t.mission_rewards.size(), "5 rewards, one per mission row");
    for (size_t i = 0; i < rows.size(); ++i) {
        Group r(rows[i], g.Name("rewards") + "[" + std::to_string(i) + "]", g.Origin());
        auto& m = t.mission_rewards[i];
        m.red_balls = r.Has("red_balls");
        // The two answers are equal when both keys are there and when neither is, so this one test
        // refuses both cases and lets through only a reward with exactly one of them.
        if (m.red_balls == r.Has("rubies")) r.Fail(r.Name("red_balls"), "or \"rubies\": a reward is one of them");
        m.amount = r.Int(m.red_balls ? "red_balls" : "rubies", 0);
        r.Done();
    }
    g.Done();
}

// The earnings while away: the share of the automatic pickaxe's coins, the
// cap and the least time away; a year of hours keeps every time away within
// a second count's reach.
void ReadAway(Group g, EconomyTable& t) {
    // 0 is a valid setting: away::Arrive then makes no offer at all.
    t.away_percent_of_play = g.Percent("percent_of_play");
    // The limit is 8784 hours, or 31622400 seconds.
    t.away_cap_hours = g.Int("cap_hours", 0, 24 * 366);
    // With at least one minute required, the comparison in away::Arrive also turns down a time
    // away of zero or less, as after a clock set back.
    t.away_least_minutes = g.Int("least_minutes", 1);
    g.Done();
}

// Takes four small top-level sections at once. Each is its own group, so each has its own Done(),
// including the two objects inside "coupons".
void ReadRewards(Group videos, Group balls, Group daily, Group coupons, EconomyTable& t) {
    auto& v = t.videos;
    v.auto_pickaxe_seconds = videos.Int("auto_pickaxe_seconds", 1);
    v.auto_open_seconds = videos.Int("auto_open_seconds", 1);
    v.ruby_generator_seconds = videos.Int("ruby_generator_seconds", 1);
    v.ruby_every_seconds = videos.Seconds("ruby_every_seconds");
    Range(videos, "red_balls", v.red_balls);
    Range(videos, "rubies", v.rubies);
    videos.Done();
    t.ball_boost_seconds = balls.Int("boost_seconds", 1);
    balls.Done();
    Wholes(daily, "rubies", t.daily_rubies, 0, 1000000000, "9 rewards, one per claim");
    daily.Done();
    Group w = coupons.Sub("welcome");
    t.coupons.welcome_red_balls = w.Int("red_balls", 0);
    t.coupons.welcome_rubies = w.Int("rubies", 0);
    w.Done();
    Group d = coupons.Sub("day");
    t.coupons.day_rubies = d.Int("rubies", 0);
    t.coupons.day_red_balls = d.Int("red_balls", 0);
    t.coupons.day_black_balls = d.Int("black_balls", 0);
    t.coupons.day_coins = d.Big("coins", 0);
    d.Done();
    coupons.Done();
}

}  // namespace

// With neither dots nor slashes allowed, a name stays one plain file name and cannot lead out of
// the economy folder. Capitals are refused too, and so is an empty name.
bool EconomyNameValid(const std::string& name) {
    if (name.empty() || name.size() > 40) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

// A TOSEONG_ASSETS that is set and not empty goes before the folder fixed at build time, so "hard"
// becomes economy/hard.json under one or the other. The name is not checked here; LoadEconomy does
// that first.
std::string EconomyPath(const std::string& name) {
    const char* dir = std::getenv("TOSEONG_ASSETS");
    return (std::filesystem::path(dir && *dir ? dir : TOSEONG_ASSET_DIR) / "economy" / (name + ".json")).string();
}

EconomyTable ParseEconomy(const std::string& text, const std::string& name, const std::string& origin) {
    // With exceptions switched off, bad JSON comes back as a discarded value and can be reported
    // as an EconomyError like the other faults.
    const json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) throw EconomyError(origin + ": not valid JSON");
    // Tested before the top group is made, since Group would report it under an empty key name.
    if (!j.is_object()) throw EconomyError(origin + ": top level must be an object");
    Group top(j, "", origin);
    // Filled as a local and returned only once every section has passed, so a table that fails
    // halfway never replaces the one in use.
    EconomyTable t;
    t.name = name;
    ReadStart(top.Sub("start"), t);
    ReadDig(top.Sub("dig"), t);
    ReadGauges(top.Sub("gauges"), t);
    ReadStats(top.Sub("stats"), t);
    ReadUpgrades(top.Sub("upgrades"), t);
    ReadWorld(top.Sub("world"), t);
    ReadBreakthrough(top.Sub("breakthrough"), t);
    ReadEgg(top.Sub("egg"), t);
    ReadStore(top.Sub("store"), t);
    ReadBoxes(top.Sub("boxes"), t);
    ReadStars(top.Sub("stars"), t);
    ReadLucky(top.Sub("lucky"), t);
    ReadMissions(top.Sub("missions"), t);
    ReadAway(top.Sub("away_earnings"), t);
    // C++ leaves open in which order these four sections are fetched. That affects only which one
    // is named first if several are missing.
    ReadRewards(top.Sub("videos"), top.Sub("balls"), top.Sub("daily"), top.Sub("coupons"), t);
    // Refuses a top-level section that no reader above has asked for.
    top.Done();
    return t;
}

EconomyTable LoadEconomy(const std::string& name) {
    if (!EconomyNameValid(name))
        throw EconomyError("economy \"" + name + "\": a table's name is a word of a-z, 0-9 and _");
    const std::string path = EconomyPath(name);
    const std::optional<std::string> text = eng::files::Read(path);
    if (!text) throw EconomyError(path + ": no such economy table");
    return ParseEconomy(*text, name, path);
}

// Loads the table named in the settings on the first call only; a later change of that name has no
// effect until ResetEconomy. If the load throws, the slot stays empty and the next call tries
// again. Do not keep the reference across InstallEconomy or ResetEconomy, which change or destroy
// what it refers to.
const EconomyTable& Economy() {
    if (!Slot()) Slot() = LoadEconomy(GameSettings().economy);
    return *Slot();
}

// Takes the table as it is, without checking it; while it is in place, Economy() reads no file.
// GameVar is left alone.
void InstallEconomy(EconomyTable t) { Slot() = std::move(t); }
// Empties the slot, so the next Economy() loads afresh from the settings.
void ResetEconomy() { Slot().reset(); }

// Overwrites the player's balances, stat levels and gauge steps with the table's starting values,
// so it belongs to a new game and not to one in progress. It works on the table it is given, which
// need not be the installed one, and does not save.
void ApplyStartingState(const EconomyTable& t) {
    using G = GameVar;
    const auto& s = t.start;
    G::GOLD = BigInt(s.rubies);
    G::RED_BALL = s.red_balls;
    G::BLACK_BALL = s.black_balls;
    // Each row pairs a starting stat with the three variables it sets. Their order must be level,
    // base, price, as the loop below fills them by position.
    const std::pair<const EconomyTable::StartStat*, std::array<BigInt*, 3>> stats[] = {
        {&s.earn, {&G::KIM_EARN_LV, &G::BASE_EARN_KIM, &G::temp_upgrade_price_earn_kim}},
        {&s.power, {&G::KIM_POWER_LV, &G::BASE_POWER_KIM, &G::temp_upgrade_price_power_kim}},
        {&s.oxygen, {&G::KIM_OX_LV, &G::BASE_OX_KIM, &G::temp_upgrade_price_ox_kim}},
        {&s.health, {&G::KIM_HP_LV, &G::BASE_HP_KIM, &G::temp_upgrade_price_hp_kim}},
        {&s.recovery, {&G::KIM_RESTORE_LV, &G::BASE_RESTORE_KIM, &G::temp_upgrade_price_restore_kim}},
    };
    for (const auto& [from, to] : stats) {
        *to[0] = from->level;
        *to[1] = from->base;
        *to[2] = from->price;
    }
    G::current_hp = s.health.base;  // a fresh miner is rested
    G::ancient_rate = s.ancient_rate;
    G::DRILL_PLUS_PER_TAP = s.drill_gauge_step;
    G::SKILL_PLUS_PER_TAP = s.lightning_gauge_step;
    G::free_gacha_time = s.lucky_wait_seconds;
}

// Writes tenths as a short decimal: 15 gives "1.5", 20 gives "2" and 5 gives "0.5". Expects a
// number from 0 up, since a negative remainder would put its sign after the point.
std::string FactorText(int64_t tenths) {
    const std::string whole = std::to_string(tenths / 10);
    return tenths % 10 ? whole + "." + std::to_string(tenths % 10) : whole;
}

// Turns seconds into tenths of a minute, cut and not rounded: 90 gives 15 and so "1.5", 100 gives
// 16 and so "1.6". Widening before the multiplication keeps large int values from overflowing.
std::string MinutesText(int seconds) { return FactorText(int64_t{seconds} * 10 / 60); }
