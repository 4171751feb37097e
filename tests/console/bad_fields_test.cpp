// Values of the wrong kind, typed at the console or found in the store, for
// every field of the game state: each is refused or falls back, and nothing
// else moves.
#include <filesystem>
#include <map>

#include "core/game_var_fields.h"
#include "tests/console/console_harness.h"

using console_test::RunScript;
using console_test::ValueOf;
using nlohmann::json;

namespace {

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// Texts that are not a value of each kind: the wrong type, too large, empty.
std::vector<std::string> WrongTexts(const GameVarField& f) {
    const std::string huge(201, '9');
    switch (f.ref.index()) {
        case 0:  // BigInt
            return {"abc", "1.5", "1e5", "0x10", "", "-", "true", "12a", huge, "-" + huge};
        case 1:  // int
            return {"abc", "1.5", "1e3", "", "true", "2147483648", "-2147483649", huge, "0x10"};
        case 2:  // float
            return {"abc", "", "true", "1e39", "-1e39", "nan", "inf", "-inf", "1,5", huge};
        case 3:  // bool
            return {"0", "1", "1.5", "", "yes", "TRUE", "abc", "-1"};
        case 4:  // any text is a text
            return {};
        default:  // fixed tables take nothing
            return {"0", "abc", ""};
    }
}

std::vector<const GameVarField*> Fields(bool saved_only) {
    std::vector<const GameVarField*> out;
    for (const GameVarField& f : GameVarFields())
        if (!f.fixed() && (!saved_only || f.saved())) out.push_back(&f);
    return out;
}

std::string GetAll(const std::vector<const GameVarField*>& fields) {
    std::string s;
    for (const GameVarField* f : fields) s += "get " + f->name + "\n";
    return s;
}

std::filesystem::path Store(const std::string& name) {
    auto p = console_test::TempDir() / name;
    std::filesystem::remove(p);
    return p;
}

std::string PrefsArg(const std::filesystem::path& p) { return "--prefs '" + p.string() + "' --seed 5"; }

}  // namespace

TEST(BadFields, EveryWrongValueForEveryFieldIsRefusedAndChangesNothing) {
    std::vector<const GameVarField*> all;
    for (const GameVarField& f : GameVarFields()) all.push_back(&f);
    struct Case {
        std::string field, text;
    };
    std::vector<Case> cases;
    for (const GameVarField* f : all)
        for (const std::string& t : WrongTexts(*f)) cases.push_back({f->name, t});
    ASSERT_FALSE(cases.empty());

    // Booted and playing, so that the refusals land on a running game.
    std::string script = "wait 2\npress title_bg\nwait 1\n" + GetAll(all);
    for (const Case& c : cases) script += "set " + c.field + " " + Quoted(c.text) + "\n";
    script += GetAll(all);
    const auto r = RunScript(script);
    const size_t before = 3, bad = before + all.size(), after = bad + cases.size();
    ASSERT_EQ(r.answers.size(), after + all.size()) << r.stderr_text;
    for (size_t i = 0; i < cases.size(); ++i) {
        const json& a = r.answers[bad + i];
        EXPECT_FALSE(a.value("ok", true)) << cases[i].field << " took \"" << cases[i].text.substr(0, 20) << "\"";
        EXPECT_NE(a.value("error", "").find(cases[i].field), std::string::npos) << a.dump().substr(0, 200);
    }
    for (size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(r.answers[after + i], r.answers[before + i]) << all[i]->name << " changed";
}

// Each saved entry rewritten behind the game's back as another kind of
// value, with the same text where the kind allows it (so only the kind is
// wrong): the next launch takes that field's default and keeps the rest.
TEST(BadFields, AStoredEntryOfTheWrongKindFallsBackAndTheRestIsKept) {
    const auto saved = Fields(true);
    const auto fresh = Store("kinds-fresh.sqlite3");
    const auto made = Store("kinds-made.sqlite3");

    // The defaults a first launch comes up with.
    const auto defaults = RunScript("wait 1\n" + GetAll(saved), PrefsArg(fresh));
    ASSERT_EQ(defaults.answers.size(), saved.size() + 1) << defaults.stderr_text;

    // A game that has moved every field off its default, then its raw entries.
    std::string make;
    for (size_t i = 0; i < saved.size(); ++i) {
        const GameVarField* f = saved[i];
        const json d = ValueOf(defaults.answers[1 + i]);
        std::string v;
        switch (f->ref.index()) {
            case 0: v = "7" + d.get<std::string>().substr(d.get<std::string>() == "0" ? 1 : 0); break;
            case 1: v = std::to_string(d.get<int64_t>() + 1); break;
            case 2: v = std::to_string(d.get<double>() + 0.5); break;
            case 3: v = d.get<bool>() ? "false" : "true"; break;
            default: v = Quoted(d.get<std::string>() + "7"); break;
        }
        make += "set " + f->name + " " + v + "\n";
    }
    make += "wait 1\nsave\n";
    for (const GameVarField* f : saved) make += "prefs " + f->save_key + "\n";
    make += "quit\n";
    const auto made_run = RunScript(make, PrefsArg(made));
    ASSERT_EQ(made_run.answers.size(), saved.size() * 2 + 3) << made_run.stderr_text;
    std::vector<json> raw;
    for (size_t i = 0; i < saved.size(); ++i) raw.push_back(ValueOf(made_run.answers[saved.size() + 2 + i]));

    // What a launch on the untouched store reads.
    const auto kept = RunScript("wait 1\n" + GetAll(saved), PrefsArg(made));
    ASSERT_EQ(kept.answers.size(), saved.size() + 1) << kept.stderr_text;

    // The other kinds an entry can be written as, with its own text.
    auto wrong_kinds = [](const json& v) {
        std::vector<std::pair<std::string, std::string>> out;
        const std::string text = v.is_string() ? v.get<std::string>() : v.dump();
        if (!v.is_number_integer()) out.push_back({"int", v.is_number_float() ? std::to_string(int(v.get<double>())) : "7"});
        if (!v.is_number_float()) out.push_back({"float", v.is_number_integer() ? text + ".0" : "7.5"});
        if (!v.is_string()) out.push_back({"string", text});
        return out;
    };

    // Spread over a few launches: each damages every eighth entry in one way.
    constexpr size_t kStride = 8;
    for (size_t kind = 0; kind < 2; ++kind)
        for (size_t start = 0; start < kStride; ++start) {
            const auto store = Store("kinds-" + std::to_string(kind) + "-" + std::to_string(start) + ".sqlite3");
            std::filesystem::copy_file(made, store);
            std::string script;
            std::map<size_t, std::string> damaged;
            for (size_t i = start; i < saved.size(); i += kStride) {
                if (raw[i].is_null()) continue;
                const auto kinds = wrong_kinds(raw[i]);
                if (kind >= kinds.size()) continue;
                script += "prefs-set " + saved[i]->save_key + " " + kinds[kind].first + " " +
                          Quoted(kinds[kind].second) + "\n";
                damaged[i] = kinds[kind].first;
            }
            if (damaged.empty()) continue;
            script += "wait 1\n" + GetAll(saved);
            const auto r = RunScript(script, PrefsArg(store));
            ASSERT_EQ(r.answers.size(), damaged.size() + 1 + saved.size()) << r.stderr_text;
            for (size_t i = 0; i < damaged.size(); ++i) EXPECT_TRUE(r.answers[i].value("ok", false));
            for (size_t i = 0; i < saved.size(); ++i) {
                const json got = ValueOf(r.answers[damaged.size() + 1 + i]);
                const bool hit = damaged.count(i) > 0;
                const json want = ValueOf((hit ? defaults : kept).answers[1 + i]);
                EXPECT_EQ(got, want) << saved[i]->name << (hit ? " stored as " + damaged[i] : " (untouched)");
            }
        }
}
