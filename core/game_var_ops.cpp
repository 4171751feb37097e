/*
 * Lets text commands reach GameVar: operations run through a table of named callables, and fields
 * are read and written through the table of GameVarField rows. GameVarCall finds an Op, checks the
 * argument count, then runs a wrapper that parses the text, calls the function and turns the
 * result back into text. GameVarGet and GameVarSet find a row and visit its typed pointer, so a
 * set changes the live field at once. Failures return false with a message in `error` and leave
 * `value` or the field as it was.
 */
#include "core/game_var_ops.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

#include "core/game_var.h"
#include "core/game_var_fields.h"
#include "core/stat_formulas.h"

namespace {

using G = GameVar;
using Args = std::vector<std::string>;

// The whole text must be one decimal int32. "12abc" stops before the end, "3000000000" is out of
// range, and from_chars takes no leading space or plus sign, so each of these gives nullopt.
std::optional<int32_t> ParseInt(const std::string& s) {
    int32_t v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

std::optional<float> ParseFloat(const std::string& s) {
    float v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars also accepts "inf" and "nan", which the isfinite test turns away.
    if (ec != std::errc() || end != s.data() + s.size() || s.empty() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<bool> ParseBool(const std::string& s) {
    if (s == "true") return true;
    if (s == "false") return false;
    return std::nullopt;
}

std::string FloatText(float v) {
    char buf[32];
    // With no precision given, to_chars writes the shortest text that reads back as the same
    // float, so 0.1f becomes "0.1". That fits well within 32 characters, so `ec` is not checked.
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, end);
}

// A named operation. `run` may index its arguments without checking, because GameVarCall compares
// their number with `arity` first.
struct Op {
    size_t arity;
    // Returns the result text; an empty optional means the argument was bad.
    std::function<std::optional<std::string>(const Args&)> run;
};

Op BigIntOp(BigInt (*f)()) {
    return {0, [f](const Args&) -> std::optional<std::string> { return f().ToString(); }};
}

// For functions that return nothing and leave their result in a static total. The total is
// captured by reference and read after f() has run; a captured copy would keep the value from when
// the table was built.
Op TotalOp(void (*f)(), const BigInt& total) {
    return {0, [f, &total](const Args&) -> std::optional<std::string> {
                f();
                return total.ToString();
            }};
}

// Only the text is checked here. Any int32, negative ones included, is passed on to f.
Op IndexOp(BigInt (*f)(int)) {
    return {1, [f](const Args& a) -> std::optional<std::string> {
                const auto i = ParseInt(a[0]);
                if (!i) return std::nullopt;
                return f(*i).ToString();
            }};
}

Op TextOfBigIntOp(std::string (*f)(const BigInt&)) {
    return {1, [f](const Args& a) -> std::optional<std::string> {
                const auto v = BigInt::ParseBounded(a[0]);
                if (!v) return std::nullopt;
                return f(*v);
            }};
}

// Built once on first use. The map is sorted by name, and GameVarOperations lists the names in
// that order, capitals before lower case.
const std::map<std::string, Op>& Ops() {
    static const std::map<std::string, Op> ops = {
        {"GetGoldText", TextOfBigIntOp(&G::GetGoldText)},
        {"Get_km", TextOfBigIntOp(&G::Get_km)},
        {"Translate", {1, [](const Args& a) -> std::optional<std::string> { return G::Translate(a[0]); }}},
        {"calurate_earn_total_kim", TotalOp(&G::calurate_earn_total_kim, G::TOTAL_EARN_KIM)},
        {"calurate_power_total_kim", TotalOp(&G::calurate_power_total_kim, G::TOTAL_POWER_KIM)},
        {"calurate_ox_total_kim", TotalOp(&G::calurate_ox_total_kim, G::TOTAL_OX_KIM)},
        {"calurate_hp_total_kim", TotalOp(&G::calurate_hp_total_kim, G::TOTAL_HP_KIM)},
        {"calurate_restore_total_kim", TotalOp(&G::calurate_restore_total_kim, G::TOTAL_RESTORE_KIM)},
        {"get_drill_besu", BigIntOp(&G::get_drill_besu)},
        {"get_tugu_besu", IndexOp(&G::get_tugu_besu)},
        {"get_current_tugu_besu", BigIntOp(&G::get_current_tugu_besu)},
        {"get_mask_besu", IndexOp(&G::get_mask_besu)},
        {"get_current_mask_besu", BigIntOp(&G::get_current_mask_besu)},
        {"get_sinbal_besu", IndexOp(&G::get_sinbal_besu)},
        {"get_current_sinbal_besu", BigIntOp(&G::get_current_sinbal_besu)},
        {"GetDawii_power_kim", BigIntOp(&G::GetDawii_power_kim)},
        {"GetDawii_ox_kim", BigIntOp(&G::GetDawii_ox_kim)},
        {"GetDawii_hp_kim", BigIntOp(&G::GetDawii_hp_kim)},
        {"GetDawii_restore_kim", BigIntOp(&G::GetDawii_restore_kim)},
        {"GetHP_somo_amount", {0, [](const Args&) -> std::optional<std::string> {
                                   // Reads the level at the time of the call, not when the table
                                   // is built.
                                   return GetHP_somo_amount(G::KIM_POWER_LV).ToString();
                               }}},
    };
    return ops;
}

std::string ValueText(const GameVarRef& ref) {
    return std::visit(
        [](auto* p) -> std::string {
            using T = std::remove_cv_t<std::remove_pointer_t<decltype(p)>>;
            // T has its const removed, so fixed and writable fields of one type share a branch.
            // The last branch is the string, returned unchanged.
            if constexpr (std::is_same_v<T, BigInt>) return p->ToString();
            else if constexpr (std::is_same_v<T, int32_t>) return std::to_string(*p);
            else if constexpr (std::is_same_v<T, float>) return FloatText(*p);
            else if constexpr (std::is_same_v<T, bool>) return *p ? "true" : "false";
            else return *p;
        },
        ref);
}

// Assigns the parsed text; false when it is not a value of the field's type.
bool Assign(const GameVarRef& ref, const std::string& text) {
    return std::visit(
        [&](auto* p) -> bool {
            using T = std::remove_pointer_t<decltype(p)>;
            std::optional<std::remove_cv_t<T>> v;
            // A const target is refused at compile time, which also keeps the assignment below
            // from being compiled for it.
            if constexpr (std::is_const_v<T>) return false;
            else {
                if constexpr (std::is_same_v<T, BigInt>) v = BigInt::ParseBounded(text);
                else if constexpr (std::is_same_v<T, int32_t>) v = ParseInt(text);
                else if constexpr (std::is_same_v<T, float>) v = ParseFloat(text);
                else if constexpr (std::is_same_v<T, bool>) v = ParseBool(text);
                else v = text;
                // The field is written only after the text has parsed, so a bad value leaves the
                // old one in place. A string field accepts any text.
                if (!v) return false;
                *p = std::move(*v);
                return true;
            }
        },
        ref);
}

}  // namespace

bool GameVarCall(const std::string& op, const std::vector<std::string>& args, std::string& value,
                 std::string& error) {
    const auto it = Ops().find(op);
    if (it == Ops().end()) {
        error = "unknown GameVar operation: " + op;
        return false;
    }
    // Must come before run(), whose wrappers read a[0] directly.
    if (args.size() != it->second.arity) {
        error = op + " takes " + std::to_string(it->second.arity) + " argument(s), got " +
                std::to_string(args.size());
        return false;
    }
    auto result = it->second.run(args);
    if (!result) {
        // args[0] exists here: the operations without arguments always return a text, so only
        // those taking one argument can get this far.
        error = op + ": bad argument \"" + args[0] + "\"";
        return false;
    }
    value = std::move(*result);
    return true;
}

std::vector<std::string> GameVarOperations() {
    std::vector<std::string> names;
    for (const auto& [name, op] : Ops()) names.push_back(name);
    return names;
}

bool GameVarGet(const std::string& field, std::string& value, std::string& error) {
    const GameVarField* f = FindGameVarField(field);
    if (!f) {
        error = "unknown GameVar field: " + field;
        return false;
    }
    // Fixed fields can be read too; only GameVarSet refuses them.
    value = ValueText(f->ref);
    return true;
}

bool GameVarSet(const std::string& field, const std::string& text, std::string& error) {
    const GameVarField* f = FindGameVarField(field);
    if (!f) {
        error = "unknown GameVar field: " + field;
        return false;
    }
    if (f->fixed()) {
        error = field + " is a fixed value and cannot be set";
        return false;
    }
    // A leading minus is not counted, so "-123" has 3 digits. Everything else counts, leading
    // zeros included.
    const size_t digits = text.size() - (text.rfind('-', 0) == 0 ? 1 : 0);
    // Tested before parsing, so that an overlong number gets a message about its length rather
    // than the general one about a bad value.
    if (std::holds_alternative<BigInt*>(f->ref) && digits > kBigIntMaxDigits) {
        error = field + " takes at most " + std::to_string(kBigIntMaxDigits) + " digits; got " +
                std::to_string(digits);
        return false;
    }
    if (!Assign(f->ref, text)) {
        error = field + " is " + GameVarTypeName(f->ref) + "; \"" + text + "\" is not a valid value";
        return false;
    }
    return true;
}

std::string GameVarFieldType(const std::string& field) {
    const GameVarField* f = FindGameVarField(field);
    return f ? GameVarTypeName(f->ref) : "";
}

// Names come in table order: saved fields in save order, then runtime fields, then fixed ones.
std::vector<std::string> GameVarFieldNames() {
    std::vector<std::string> names;
    for (const auto& f : GameVarFields()) names.push_back(f.name);
    return names;
}
